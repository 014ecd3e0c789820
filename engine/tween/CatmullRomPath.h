#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A smooth curve through every point (uniform Catmull-Rom), walked at constant speed: each
// segment is measured in `resolution` straight pieces, and positions are found by distance.
class CatmullRomPath {
  public:
    explicit CatmullRomPath(std::vector<Vec3> points, int resolution = 10);

    int SegmentCount() const {
        return points_.size() < 2 ? 0 : static_cast<int>(points_.size()) - 1;
    }
    // Measured length (sum of the straight pieces).
    float Length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }
    // The curve on segment `segment` (from point `segment` to the next) at u in [0, 1].
    Vec3 Evaluate(int segment, float u) const;
    // Position and unit direction of travel at a fraction of the length in [0, 1].
    Vec3 PointAt(float fraction) const;
    Vec3 DirectionAt(float fraction) const;

  private:
    struct Place {
        int segment;
        float u;
    };
    Place Locate(float fraction) const;
    // The four control points of a segment; the ends are mirrored so the curve starts and ends
    // heading at its neighbours.
    void Controls(int segment, Vec3& p0, Vec3& p1, Vec3& p2, Vec3& p3) const;

    std::vector<Vec3> points_;
    int resolution_;
    std::vector<float> cumulative_;  // length at each piece boundary, SegmentCount × resolution + 1
};

}  // namespace engine
