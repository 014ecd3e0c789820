#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// a * b for transforms (bottom rows 0, 0, 0, 1): what the full product gives, without its
// products by zero.
inline Mat4 AffineProduct(const Mat4& a, const Mat4& b) {
    Mat4 product;
    for (int column = 0; column < 3; ++column)
        product[column] = a[0] * b[column].x + a[1] * b[column].y + a[2] * b[column].z;
    product[3] = a[0] * b[3].x + a[1] * b[3].y + a[2] * b[3].z + a[3];
    return product;
}

// Translation, then rotation, then scale, as one transform (what translate * rotate * scale
// gives).
Mat4 TransformOf(const Vec3& position, const Quat& rotation, const Vec3& scale);

// Rotation from Euler angles in degrees, applied z, then x, then y (the deck's convention:
// yaw about the up axis last).
Quat QuatFromEuler(const Vec3& degrees);
// Euler angles in degrees, each in [0, 360), that give back `rotation`.
Vec3 EulerFromQuat(const Quat& rotation);

// Critically damped approach of `target` that keeps `velocity` between calls and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
// The same on each axis.
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime,
                float deltaTime);

}  // namespace engine
