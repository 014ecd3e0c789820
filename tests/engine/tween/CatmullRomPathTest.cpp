/*
 * Builds Catmull-Rom paths from point lists and checks the two ways of reading them: Evaluate
 * takes a segment and a parameter within it, while PointAt and DirectionAt take a fraction of the
 * whole length. The tests cover passing through the points, even speed, straight lines and inputs
 * with no usable length.
 */
#include "engine/tween/CatmullRomPath.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::CatmullRomPath;
using engine::Vec3;

namespace {

const std::vector<Vec3> kZigZag{{0, 0, 0}, {2, 3, 0}, {4, -1, 1}, {6, 2, 0}, {8, 0, -2}};

// Brute force over 4001 samples, both ends included. The result can miss the true minimum by a
// fraction of the sample spacing, so callers need a tolerance.
float Nearest(const CatmullRomPath& path, const Vec3& point) {
    float best = 1e9f;
    for (int i = 0; i <= 4000; ++i)
        best = std::min(best, glm::length(path.PointAt(i / 4000.0f) - point));
    return best;
}

}  // namespace

TEST(CatmullRomPath, PassesThroughEveryPointAndEndsOnTheLast) {
    CatmullRomPath path(kZigZag, 10);
    ASSERT_EQ(path.SegmentCount(), 4);
    for (int segment = 0; segment < 4; ++segment) {
        EXPECT_LT(glm::length(path.Evaluate(segment, 0) - kZigZag[segment]), 1e-5f);
        EXPECT_LT(glm::length(path.Evaluate(segment, 1) - kZigZag[segment + 1]), 1e-5f);
    }
    // Walking by distance visits them too.
    for (const Vec3& point : kZigZag)
        EXPECT_LT(Nearest(path, point), 0.02f);
    // Exact equality on purpose: the ends must be the given points, not values close to them.
    EXPECT_EQ(path.PointAt(0), kZigZag.front());
    EXPECT_EQ(path.PointAt(1), kZigZag.back());
}

TEST(CatmullRomPath, WalksAtConstantSpeed) {
    CatmullRomPath path(kZigZag, 10);
    // Equal fractions cover equal distances along the curve (measured finely here).
    const int steps = 40;
    // One entry for each fortieth of the path, measured as 20 short chords; a single chord would
    // cut the bends and read too short.
    std::vector<float> spans;
    for (int i = 0; i < steps; ++i) {
        float along = 0;
        Vec3 previous = path.PointAt(static_cast<float>(i) / steps);
        for (int j = 1; j <= 20; ++j) {
            Vec3 next = path.PointAt((i + j / 20.0f) / steps);
            along += glm::length(next - previous);
            previous = next;
        }
        spans.push_back(along);
    }
    for (float span : spans)
        EXPECT_NEAR(span, path.Length() / steps, path.Length() / steps * 0.05f);
}

TEST(CatmullRomPath, StraightLinesStayStraight) {
    CatmullRomPath path({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, 10);
    EXPECT_NEAR(path.Length(), 10.0f, 1e-4f);
    EXPECT_LT(glm::length(path.PointAt(0.5f) - Vec3(5, 0, 0)), 1e-4f);
    EXPECT_LT(glm::length(path.PointAt(0.25f) - Vec3(2.5f, 0, 0)), 1e-3f);
    EXPECT_LT(glm::length(path.DirectionAt(0.3f) - Vec3(1, 0, 0)), 1e-4f);
}

TEST(CatmullRomPath, DegeneratePathsGiveFiniteAnswers) {
    // No points, one point, two coincident points, and repeated points at both ends: zero-length
    // segments where a division by length would give NaN.
    const std::vector<std::vector<Vec3>> cases{
        {}, {{1, 2, 3}}, {{1, 1, 1}, {1, 1, 1}}, {{0, 0, 0}, {0, 0, 0}, {3, 0, 0}, {3, 0, 0}}};
    for (const auto& points : cases) {
        CatmullRomPath path(points, 0);
        for (float f : {0.0f, 0.3f, 1.0f}) {
            Vec3 p = path.PointAt(f), d = path.DirectionAt(f);
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_TRUE(std::isfinite(p[axis]));
                EXPECT_TRUE(std::isfinite(d[axis]));
            }
        }
        // back() on an empty list is undefined, so that case is only checked for finite values.
        if (!points.empty()) {
            EXPECT_EQ(path.PointAt(1), points.back());
        }
    }
}
