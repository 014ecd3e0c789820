#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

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
