#pragma once
#include <cstdint>

namespace engine {

class Collider;

// Told of a completed tap on its node's collider: pressed and released on the same collider.
class ColliderTapListener {
  public:
    virtual ~ColliderTapListener() = default;
    virtual void OnColliderTap() = 0;
};

// Turns the primary pointer into collider taps through the main camera. A press or release over
// the interface reaches no collider. Run once a frame after the input is read.
class ColliderTaps {
  public:
    static void Step();
    static void Reset();
    // The collider under the press still held, or nullptr.
    static Collider* Pressed();
};

}  // namespace engine
