#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Ray.h"

namespace engine {

class Collider;

// Told when a body enters or leaves a trigger; on components of both nodes, each told the other
// collider (tag tests: other.GetNode().CompareTag("Enemy")).
class TriggerListener {
  public:
    virtual ~TriggerListener() = default;
    virtual void OnTriggerEnter(Collider& other) = 0;
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

struct RaycastHit {
    Collider* collider = nullptr;
    float distance = 0;
    Vec3 point{0.0f};
};

// Queries over the colliders that take part (enabled, on active nodes) and the per-frame
// trigger overlaps.
class Physics {
  public:
    static constexpr std::uint32_t kAllLayers = 0xffffffffu;

    // The nearest collider the ray hits from outside, on a layer in `layerMask`.
    static bool Raycast(const Ray& ray, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        std::uint32_t layerMask = kAllLayers, bool hitTriggers = true);
    static bool Overlaps(const Collider& a, const Collider& b);
    // Compares every body with every trigger (not on the same node); a pair that starts to
    // overlap gets one enter notice, a pair that stops gets an exit notice.
    static void StepTriggers();
    static const std::vector<Collider*>& Colliders();
    // Forgets the overlaps (a new engine).
    static void Reset();

    // Kept up by the colliders themselves.
    static void Register(Collider& collider);
    static void Unregister(Collider& collider);
};

}  // namespace engine
