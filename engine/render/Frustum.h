#pragma once
#include <array>

#include "engine/core/Math.h"

namespace engine {

// The six planes of a view-projection's clip volume, normals pointing inwards.
class Frustum {
  public:
    explicit Frustum(const Mat4& viewProjection);
    // False only when the sphere lies wholly outside one plane. Every plane is tested, without
    // branches: the planes' parts side by side let the compiler test several at once.
    bool Intersects(const Vec3& center, float radius) const {
        bool inside = true;
        for (std::size_t i = 0; i < kPlanes; ++i)
            inside &= x_[i] * center.x + y_[i] * center.y + z_[i] * center.z + w_[i] >= -radius;
        return inside;
    }

  private:
    static constexpr std::size_t kPlanes = 6;
    // Plane i is x_[i] x + y_[i] y + z_[i] z + w_[i] = 0.
    std::array<float, kPlanes> x_, y_, z_, w_;
};

}  // namespace engine
