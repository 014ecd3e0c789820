/*
 * Builds transforms, converts between Euler angles and quaternions, and eases values towards a
 * target. QuatFromEuler and EulerFromQuat share one rotation order and must change together.
 * SmoothDamp keeps its state in the caller's velocity.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    // fmod keeps the sign, so -90 becomes 270. A tiny negative angle can round up to exactly 360
    // here, which the next line turns into 0.
    if (wrapped < 0) wrapped += 360.0f;
    if (wrapped >= 360.0f) wrapped -= 360.0f;
    return wrapped;
}

}  // namespace

Mat4 TransformOf(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    Mat4 transform = glm::mat4_cast(rotation);
    // Scaling the rotation's columns equals multiplying by a scale matrix on the right.
    for (int axis = 0; axis < 3; ++axis)
        transform[axis] *= scale[axis];
    transform[3] = Vec4(position, 1.0f);
    return transform;
}

Quat QuatFromEuler(const Vec3& degrees) {
    Vec3 r = glm::radians(degrees);
    Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
    Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
    Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
    return qy * qx * qz;
}

Vec3 EulerFromQuat(const Quat& rotation) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // m[column][row]; the rotation is Ry * Rx * Rz.
    float sinX = -m[2][1];
    float x, y, z;
    // Near a pitch of 90 degrees up or down, y and z turn about the same axis, so z is set to 0
    // and y takes the whole turn.
    if (std::fabs(sinX) > 0.99999f) {
        x = sinX > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    } else {
        x = std::asin(sinX);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x): for x = 1 it gives about 0.368.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaTime;
    // `temp` must be computed from the old velocity before this line replaces it.
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime,
                float deltaTime) {
    Vec3 result;
    for (int axis = 0; axis < 3; ++axis)
        result[axis] =
            SmoothDamp(current[axis], target[axis], velocity[axis], smoothTime, deltaTime);
    return result;
}

}  // namespace engine
