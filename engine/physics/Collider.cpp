/*
 * Keeps colliders listed with Physics while they are enabled, and works out their world shapes and
 * ray hits. Centre, size and radius are local values, converted through the node on each call, so
 * a moved node needs no update here. Both ray tests expect a direction of unit length, which
 * Physics::Raycast provides, and write the distance only on a hit.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {
// Starts at 1, so serial 0 means a collider that was never enabled.
std::uint64_t nextSerial = 1;
}

void Collider::OnEnable() {
    // A repeated enable would put the collider in the Physics list twice.
    if (registered_) return;
    registered_ = true;
    serial_ = nextSerial++;
    Physics::Register(*this);
}

void Collider::OnDisable() {
    if (!registered_) return;
    registered_ = false;
    Physics::Unregister(*this);
}

Vec3 SphereCollider::WorldCenter() const {
    return GetNode().TransformPoint(center);
}

float SphereCollider::WorldRadius() const {
    // Mirrored nodes have negative scale, hence the absolute values. Radius 0.5 under scale (1,
    // -3, 2) gives 1.5.
    Vec3 scale = glm::abs(GetNode().LossyScale());
    return std::abs(radius) * std::max({scale.x, scale.y, scale.z});
}

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, float& distance) const {
    Vec3 offset = ray.origin - WorldCenter();
    float r = WorldRadius();
    // Solves the quadratic for the nearer crossing. From 5 units in front of a unit sphere, along
    // is -5, outside is 24 and the discriminant is 1, so t = 5 - 1 = 4.
    float along = glm::dot(offset, ray.direction);
    float outside = glm::dot(offset, offset) - r * r;
    if (outside <= 0 || along > 0) return false;  // starts inside, or points away
    float discriminant = along * along - outside;
    if (discriminant < 0) return false;
    float t = -along - std::sqrt(discriminant);
    if (t > maxDistance) return false;
    distance = t;
    return true;
}

OrientedBox BoxCollider::WorldBox() const {
    const Node& node = GetNode();
    OrientedBox box;
    box.center = node.TransformPoint(center);
    Quat rotation = node.Rotation();
    Vec3 scale = glm::abs(node.LossyScale());
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 unit(0.0f);
        unit[axis] = 1;
        box.axes[axis] = rotation * unit;
        box.halfExtents[axis] = std::abs(size[axis]) * scale[axis] * 0.5f;
    }
    return box;
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, float& distance) const {
    OrientedBox box = WorldBox();
    Vec3 toCenter = box.center - ray.origin;
    float enter = -std::numeric_limits<float>::infinity(),
          leave = std::numeric_limits<float>::infinity();
    // Each axis bounds a slab between two faces, and the ray is in the box where all three
    // intervals overlap. With the centre 5 ahead and half extent 1, the crossings are 4 and 6.
    for (int axis = 0; axis < 3; ++axis) {
        float e = glm::dot(box.axes[axis], toCenter), f = glm::dot(box.axes[axis], ray.direction);
        float h = box.halfExtents[axis];
        // A ray almost parallel to the faces would divide by nearly zero.
        if (std::abs(f) > 1e-8f) {
            float t1 = (e + h) / f, t2 = (e - h) / f;
            if (t1 > t2) std::swap(t1, t2);
            enter = std::max(enter, t1);
            leave = std::min(leave, t2);
            if (enter > leave || leave < 0) return false;
        } else if (-e - h > 0 || -e + h < 0) {
            return false;  // parallel to the slab and outside it
        }
    }
    if (enter < 0 || enter > maxDistance) return false;  // starts inside, or too far
    distance = enter;
    return true;
}

}  // namespace engine
