#include "engine/render/Frustum.h"

namespace engine {

Frustum::Frustum(const Mat4& m) {
    // Rows of the matrix (glm stores columns): clip-space tests -w <= x, y, z <= w.
    auto row = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    const std::array<Vec4, kPlanes> planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (std::size_t i = 0; i < kPlanes; ++i) {
        Vec4 plane = planes[i];
        float length = glm::length(Vec3(plane));
        if (length > 0) plane /= length;
        x_[i] = plane.x;
        y_[i] = plane.y;
        z_[i] = plane.z;
        w_[i] = plane.w;
    }
}

}  // namespace engine
