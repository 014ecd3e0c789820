#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/scene/Component.h"

namespace engine {

// A shape on a node for taps and triggers; no dynamics. Only colliders on active nodes, enabled,
// take part. A trigger (`isTrigger`) reports bodies that enter it; a body (`body`) is a moving
// collider checked against the triggers every frame.
class Collider : public Component {
  public:
    bool isTrigger = false;
    bool body = false;
    Vec3 center{0.0f};  // local

    // Distance along the ray to the shape's surface, when the ray hits it from outside within
    // `maxDistance`.
    virtual bool Raycast(const Ray& ray, float maxDistance, float& distance) const = 0;
    bool IsRegistered() const { return registered_; }
    // Changes every time the collider is enabled, so an old reference can be told from a new one.
    std::uint64_t Serial() const { return serial_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool registered_ = false;
    std::uint64_t serial_ = 0;
};

// A box in world space: centre, unit axes and half extents along them.
struct OrientedBox {
    Vec3 center{0.0f};
    Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vec3 halfExtents{0.5f};
};

class SphereCollider : public Collider {
  public:
    float radius = 0.5f;  // local: the world radius grows with the largest scale axis

    Vec3 WorldCenter() const;
    float WorldRadius() const;
    bool Raycast(const Ray& ray, float maxDistance, float& distance) const override;
};

class BoxCollider : public Collider {
  public:
    Vec3 size{1.0f};  // local

    OrientedBox WorldBox() const;
    bool Raycast(const Ray& ray, float maxDistance, float& distance) const override;
};

}  // namespace engine
