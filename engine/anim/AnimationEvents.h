#pragma once
#include <string_view>

namespace engine {

// Implemented by components that answer the timed events of an animation (the animator calls
// every listener on its node).
class AnimationEventListener {
  public:
    virtual ~AnimationEventListener() = default;
    virtual void OnAnimationEvent(std::string_view eventName) = 0;
};

}  // namespace engine
