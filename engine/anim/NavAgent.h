#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// A walker on the deck plane: it goes straight to its destination at `speed`, keeping its
// height, and faces the way it walks. Disabling it (the component) drops its destination;
// `isStopped` holds it in place and keeps the destination.
class NavAgent : public Component {
  public:
    float speed = 3.5f;  // world units per second; may change mid-walk
    bool isStopped = false;

    // False, with a warning, while the agent is disabled.
    bool SetDestination(const Vec3& destination);
    const Vec3& Destination() const { return destination_; }
    // A destination is set and not reached yet.
    bool HasPath() const { return hasPath_; }
    // Straight distance on the plane to the destination (0 without one).
    float RemainingDistance() const;
    // World velocity of the last step.
    const Vec3& Velocity() const { return velocity_; }

    static void StepAll(float seconds);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Advance(float seconds);

    Vec3 destination_{0.0f};
    Vec3 velocity_{0.0f};
    bool hasPath_ = false;
    bool registered_ = false;
};

}  // namespace engine
