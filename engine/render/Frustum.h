#pragma once
#include <array>

#include "engine/core/Math.h"

namespace engine {

// The six planes of a view-projection's clip volume, normals pointing inwards.
class Frustum {
  public:
    explicit Frustum(const Mat4& viewProjection);
    // False only when the sphere lies wholly outside one plane.
    bool Intersects(const Vec3& center, float radius) const {
        for (const Vec4& plane : planes_)
            if (glm::dot(Vec3(plane), center) + plane.w < -radius) return false;
        return true;
    }

  private:
    std::array<Vec4, 6> planes_;
};

}  // namespace engine
