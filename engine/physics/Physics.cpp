/*
 * Keeps the list of enabled colliders and answers ray and overlap queries over it. Once per step
 * it also compares bodies with triggers and sends notices for the difference from the previous
 * step. Colliders add and remove themselves, and the list holds plain pointers without owning
 * them. Listeners may switch colliders off in the middle of a step, so the overlap list is updated
 * first and registration is checked before each notice.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/scene/NotifyListeners.h"

namespace engine {
namespace {

struct Pair {
    Collider* body;
    Collider* trigger;
    // Sorts by body, then trigger. The order is that of addresses, so notices follow no scene
    // order.
    friend bool operator<(const Pair& a, const Pair& b) {
        return std::pair(a.body, a.trigger) < std::pair(b.body, b.trigger);
    }
};

struct State {
    std::vector<Collider*> colliders;
    // The pairs found by the last StepTriggers, less those whose collider has since been switched
    // off.
    std::vector<Pair> overlapping;  // sorted
};

State& S() {
    // Built on first use, so a collider can register however early it is enabled.
    static State state;
    return state;
}

bool OnLayer(const Collider& collider, std::uint32_t mask) {
    int layer = collider.GetNode().Layer();
    // The range check comes first because shifting by a negative count or by 32 and more is
    // undefined. Mask 5 lets through layers 0 and 2.
    return layer >= 0 && layer < 32 && (mask & (1u << layer));
}

// A collider's shape in world space, worked out once per check.
struct WorldShape {
    bool sphere = true;
    Vec3 center{0.0f};
    float radius = 0;  // the sphere's, or the box's bounding sphere
    OrientedBox box;
};

WorldShape ShapeOf(const Collider& collider) {
    WorldShape shape;
    if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        shape.center = sphere->WorldCenter();
        shape.radius = sphere->WorldRadius();
    } else if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        shape.sphere = false;
        shape.box = box->WorldBox();
        shape.center = shape.box.center;
        // Half the box's diagonal: half extents (1, 2, 2) give 3.
        shape.radius = glm::length(shape.box.halfExtents);
    }
    return shape;
}

bool SphereOverlapsBox(const Vec3& center, float radius, const OrientedBox& box) {
    Vec3 offset = center - box.center;
    Vec3 closest = box.center;
    for (int axis = 0; axis < 3; ++axis) {
        // Clamping the centre's offset along each box axis finds the point of the box closest to
        // it. If the centre is inside, that point is the centre itself and the gap is zero.
        float along = std::clamp(glm::dot(offset, box.axes[axis]), -box.halfExtents[axis],
                                 box.halfExtents[axis]);
        closest += box.axes[axis] * along;
    }
    Vec3 gap = center - closest;
    return glm::dot(gap, gap) < radius * radius;
}

// Separating axis test: the 3 + 3 face axes and the 9 edge-pair axes.
bool BoxesOverlap(const OrientedBox& a, const OrientedBox& b) {
    float r[3][3], absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // The dot products express b's axes in a's frame, so the tests below need no further
            // rotation.
            r[i][j] = glm::dot(a.axes[i], b.axes[j]);
            absR[i][j] = std::abs(r[i][j]) + 1e-6f;  // parallel edges give a near-zero cross axis
        }
    Vec3 offset = b.center - a.center;
    float t[3] = {glm::dot(offset, a.axes[0]), glm::dot(offset, a.axes[1]),
                  glm::dot(offset, a.axes[2])};
    const Vec3& ea = a.halfExtents;
    const Vec3& eb = b.halfExtents;
    // Face axes of a: the boxes are apart if the centre distance exceeds both reaches. For
    // unrotated boxes with half extents 1 and 2, that is beyond about 3.
    for (int i = 0; i < 3; ++i) {
        float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::abs(t[i]) > ea[i] + rb) return false;
    }
    // The same for b's face axes, with the offset turned into b's frame.
    for (int j = 0; j < 3; ++j) {
        float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        float along = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::abs(along) > ra + eb[j]) return false;
    }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // The axis here is the cross product of edge i of a and edge j of b. It is
            // perpendicular to both, so only the other two edges of each box add to its reach.
            int i1 = (i + 1) % 3, i2 = (i + 2) % 3, j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            if (std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
        }
    return true;
}

bool ShapesOverlap(const WorldShape& a, const WorldShape& b) {
    Vec3 between = a.center - b.center;
    float reach = a.radius + b.radius;
    // This cheap test rules out distant pairs before the costly ones. For two spheres it is
    // already the exact answer, and spheres that just touch do not overlap.
    if (glm::dot(between, between) >= reach * reach) return false;  // bounding spheres apart
    if (a.sphere && b.sphere) return true;
    if (a.sphere) return SphereOverlapsBox(a.center, a.radius, b.box);
    if (b.sphere) return SphereOverlapsBox(b.center, b.radius, a.box);
    return BoxesOverlap(a.box, b.box);
}

template <typename Notice>
void Tell(Collider& about, Collider& other, Notice notice) {
    NotifyListeners<TriggerListener>(about.GetNode(), [&](TriggerListener& listener) {
        // A listener may switch either collider off: the pair is over then.
        if (about.IsRegistered() && other.IsRegistered()) notice(listener, other);
    });
}

}  // namespace

void Physics::Register(Collider& collider) {
    S().colliders.push_back(&collider);
}

void Physics::Unregister(Collider& collider) {
    State& state = S();
    std::erase(state.colliders, &collider);
    // Dropping the pairs leaves no stale pointers, and also means that a collider switched off
    // causes no exit notice. If it is enabled again inside the trigger, it enters anew.
    std::erase_if(state.overlapping, [&](const Pair& pair) {
        return pair.body == &collider || pair.trigger == &collider;
    });
}

const std::vector<Collider*>& Physics::Colliders() {
    return S().colliders;
}

void Physics::Reset() {
    // The colliders stay registered, so pairs that still overlap get a new enter notice at the
    // next step.
    S().overlapping.clear();
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask,
                      bool hitTriggers) {
    // A direction of almost no length cannot be normalized. With a unit direction the distances
    // come out in world units.
    if (glm::dot(ray.direction, ray.direction) < 1e-12f) return false;
    Ray unit{ray.origin, glm::normalize(ray.direction)};
    bool found = false;
    float nearest = maxDistance;
    for (Collider* collider : S().colliders) {
        if ((!hitTriggers && collider->isTrigger) || !OnLayer(*collider, layerMask)) continue;
        float distance = 0;
        // Passing the nearest distance so far as the limit lets shapes reject farther hits early.
        // On a tie the collider registered first wins, and !found admits a first hit exactly at
        // maxDistance.
        if (collider->Raycast(unit, nearest, distance) && (!found || distance < nearest)) {
            found = true;
            nearest = distance;
            hit.collider = collider;
        }
    }
    // On a miss, the caller's hit is left as it was.
    if (found) {
        hit.distance = nearest;
        hit.point = unit.At(nearest);
    }
    return found;
}

bool Physics::Overlaps(const Collider& a, const Collider& b) {
    return ShapesOverlap(ShapeOf(a), ShapeOf(b));
}

void Physics::StepTriggers() {
    State& state = S();
    // Shapes are worked out once per collider here, not once per pair.
    std::vector<std::pair<Collider*, WorldShape>> bodies, triggers;
    for (Collider* collider : state.colliders) {
        // A collider marked as both body and trigger counts only as a body.
        if (collider->body)
            bodies.emplace_back(collider, ShapeOf(*collider));
        else if (collider->isTrigger)
            triggers.emplace_back(collider, ShapeOf(*collider));
    }
    std::vector<Pair> now;
    for (const auto& [body, bodyShape] : bodies)
        for (const auto& [trigger, triggerShape] : triggers)
            if (&body->GetNode() != &trigger->GetNode() && ShapesOverlap(bodyShape, triggerShape))
                now.push_back({body, trigger});
    // set_difference needs both lists sorted by the same rule.
    std::sort(now.begin(), now.end());
    // If A and B overlapped last time and B and C do now, C has entered and A has left; B is in
    // neither list and gets no notice.
    std::vector<Pair> entered, left;
    std::set_difference(now.begin(), now.end(), state.overlapping.begin(), state.overlapping.end(),
                        std::back_inserter(entered));
    std::set_difference(state.overlapping.begin(), state.overlapping.end(), now.begin(), now.end(),
                        std::back_inserter(left));
    // Stored before any notice goes out, so that a collider switched off by a listener has its
    // pairs removed from the new list.
    state.overlapping = std::move(now);
    // Listeners may switch colliders off (which drops their pairs): check before each notice.
    auto stillPaired = [](const Pair& pair) {
        return pair.body->IsRegistered() && pair.trigger->IsRegistered();
    };
    // Exits are sent before enters, so a body going straight from one trigger to another leaves
    // the first before it enters the second.
    for (const Pair& pair : left) {
        if (!stillPaired(pair)) continue;
        Tell(*pair.body, *pair.trigger,
             [](TriggerListener& l, Collider& o) { l.OnTriggerExit(o); });
        Tell(*pair.trigger, *pair.body,
             [](TriggerListener& l, Collider& o) { l.OnTriggerExit(o); });
    }
    for (const Pair& pair : entered) {
        // An earlier notice in this step may have ended the pair; Tell checks again before each
        // listener.
        if (!stillPaired(pair)) continue;
        Tell(*pair.body, *pair.trigger,
             [](TriggerListener& l, Collider& o) { l.OnTriggerEnter(o); });
        Tell(*pair.trigger, *pair.body,
             [](TriggerListener& l, Collider& o) { l.OnTriggerEnter(o); });
    }
}

}  // namespace engine
