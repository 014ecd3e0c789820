#include "engine/render/Frustum.h"

namespace engine {

Frustum::Frustum(const Mat4& m) {
    // Rows of the matrix (glm stores columns): clip-space tests -w <= x, y, z <= w.
    auto row = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    planes_ = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (Vec4& plane : planes_) {
        float length = glm::length(Vec3(plane));
        if (length > 0) plane /= length;
    }
}

}  // namespace engine
