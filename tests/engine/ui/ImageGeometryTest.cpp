/*
 * Checks the quads that filled and sliced images are made of, without a scene or a screen. Each
 * test passes a rectangle, the picture's uv corners and the fill or border settings, then looks at
 * the quads appended to a vector. Corner 0 is the low one and corner 2 the high one where
 * positions are compared. Summed area serves as the general check that quads neither overlap nor
 * leave gaps.
 */
#include "engine/ui/ImageGeometry.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;

namespace {

// Spans x 10 to 210 and y 20 to 120, with its centre at (110, 70).
const Vec4 kRect(10, 20, 200, 100);        // x, y, width, height
const Vec4 kUv(0.25f, 0.5f, 0.75f, 0.0f);  // left, bottom, right, top (v grows down the atlas)
const Vec4 kWhite(1.0f);

}  // namespace

TEST(ImageGeometry, LinearFillsShowTheirShareFromTheirOrigin) {
    struct Case {
        FillMethod method;
        FillOrigin origin;
        Vec2 low, high;  // expected corners
        Vec2 uvLow, uvHigh;
    };
    // A quarter of 200 is 50, so filling from the left ends at x 60 and from the right starts at
    // 160. A quarter of 100 is 25, giving y 45 from the bottom and 95 from the top. The uv is cut
    // by the same share: 0.25 + 0.5 x 0.25 = 0.375.
    const Case cases[] = {
        {FillMethod::Horizontal,
         FillOrigin::Left,
         {10, 20},
         {60, 120},
         {0.25f, 0.5f},
         {0.375f, 0.0f}},
        {FillMethod::Horizontal,
         FillOrigin::Right,
         {160, 20},
         {210, 120},
         {0.625f, 0.5f},
         {0.75f, 0.0f}},
        {FillMethod::Vertical,
         FillOrigin::Bottom,
         {10, 20},
         {210, 45},
         {0.25f, 0.5f},
         {0.75f, 0.375f}},
        {FillMethod::Vertical,
         FillOrigin::Top,
         {10, 95},
         {210, 120},
         {0.25f, 0.125f},
         {0.75f, 0.0f}},
    };
    for (const auto& c : cases) {
        std::vector<UIQuad> quads;
        AddFilledQuads(kRect, kUv, c.method, c.origin, true, 0.25f, kWhite, 3, quads);
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(quads[0].position[0], c.low);
        EXPECT_EQ(quads[0].position[2], c.high);
        EXPECT_NEAR(quads[0].uv[0].x, c.uvLow.x, 1e-6);
        EXPECT_NEAR(quads[0].uv[0].y, c.uvLow.y, 1e-6);
        EXPECT_NEAR(quads[0].uv[2].x, c.uvHigh.x, 1e-6);
        EXPECT_NEAR(quads[0].uv[2].y, c.uvHigh.y, 1e-6);
        // The texture number passed in is carried by the quad.
        EXPECT_EQ(quads[0].texture, 3);
    }
}

// The sweep covers its share of the rectangle exactly at each eighth (corners and edge
// middles), and never more as it grows.
TEST(ImageGeometry, RadialFillSweepsItsShare) {
    const float total = kRect.z * kRect.w;
    // Lines from the centre to the corners and edge middles cut the rectangle into eight triangles
    // of equal area, 2500 of 20000 each. The sweep therefore has to follow the rectangle's shape:
    // a true 45 degree turn from the top would cover only 1250 here.
    const float eighths[] = {0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 1.0f};
    for (FillOrigin origin :
         {FillOrigin::Bottom, FillOrigin::Right, FillOrigin::Top, FillOrigin::Left})
        for (bool clockwise : {true, false})
            for (float amount : eighths) {
                std::vector<UIQuad> quads;
                AddFilledQuads(kRect, kUv, FillMethod::Radial360, origin, clockwise, amount, kWhite,
                               0, quads);
                // The tolerance grows with the total, which leaves room for float error in the
                // summed triangles.
                EXPECT_NEAR(QuadArea(quads), amount * total, total * 1e-4) << amount;
                for (const auto& quad : quads)
                    for (Vec2 corner : quad.position) {
                        EXPECT_GE(corner.x, kRect.x - 1e-3f);
                        EXPECT_LE(corner.y, kRect.y + kRect.w + 1e-3f);
                    }
            }
    std::vector<UIQuad> none;
    // Nothing to show means no quads, not quads without area.
    AddFilledQuads(kRect, kUv, FillMethod::Radial360, FillOrigin::Top, true, 0.0f, kWhite, 0, none);
    EXPECT_TRUE(none.empty());
    float previous = 0;
    // Between the eighths the exact area is not checked, only that it does not shrink from one
    // step to the next.
    for (int step = 1; step <= 100; ++step) {
        std::vector<UIQuad> quads;
        AddFilledQuads(kRect, kUv, FillMethod::Radial360, FillOrigin::Top, true, step / 100.0f,
                       kWhite, 0, quads);
        EXPECT_GE(QuadArea(quads), previous);
        previous = QuadArea(quads);
    }
}

// Clockwise from the top, a quarter is the top-right quarter of the rectangle.
TEST(ImageGeometry, RadialFillGoesTheWayItIsTold) {
    std::vector<UIQuad> clockwise, counter;
    AddFilledQuads(kRect, kUv, FillMethod::Radial360, FillOrigin::Top, true, 0.25f, kWhite, 0,
                   clockwise);
    AddFilledQuads(kRect, kUv, FillMethod::Radial360, FillOrigin::Top, false, 0.25f, kWhite, 0,
                   counter);
    // 110 is the centre line, so the clockwise quarter must stay on its right and the other one on
    // its left.
    for (const auto& quad : clockwise)
        for (Vec2 corner : quad.position)
            EXPECT_GE(corner.x, 110 - 1e-3f);
    for (const auto& quad : counter)
        for (Vec2 corner : quad.position)
            EXPECT_LE(corner.x, 110 + 1e-3f);
}

TEST(ImageGeometry, SlicedCornersKeepTheirSize) {
    std::vector<UIQuad> quads;
    // A 64-unit sprite with 16-unit borders on a 200 x 100 rectangle.
    AddSlicedQuads(kRect, Vec4(0, 1, 1, 0), Vec2(64), Vec4(16), 1.0f, kWhite, 1, quads);
    ASSERT_EQ(quads.size(), 9u);
    // The quads run from bottom left to top right, so number 0 and number 8 are opposite corners.
    EXPECT_EQ(quads[0].position[0], Vec2(10, 20));
    EXPECT_EQ(quads[0].position[2], Vec2(26, 36));
    // 16 of 64 units is a quarter of the picture: u goes from 0 to 0.25, and v, which is 1 at the
    // bottom, falls to 0.75.
    EXPECT_NEAR(quads[0].uv[2].x, 0.25f, 1e-6);
    EXPECT_NEAR(quads[0].uv[2].y, 0.75f, 1e-6);
    EXPECT_EQ(quads[8].position[2], Vec2(210, 120));
    EXPECT_NEAR(QuadArea(quads), 200 * 100, 1e-2);

    // Doubled borders on a rectangle too small for them: they shrink to meet in the middle.
    std::vector<UIQuad> small;
    // Doubled, each border is 32 wide, and two of them do not fit in 40, so both become 20. The
    // height of 100 has room for 64, so there they stay 32.
    AddSlicedQuads(Vec4(0, 0, 40, 100), Vec4(0, 1, 1, 0), Vec2(64), Vec4(16), 2.0f, kWhite, 1,
                   small);
    // Two columns by three rows; a column without width adds no quads.
    EXPECT_EQ(small.size(), 6u);  // no middle column
    EXPECT_EQ(small[0].position[2], Vec2(20, 32));
    EXPECT_NEAR(QuadArea(small), 40 * 100, 1e-2);
}

TEST(ImageGeometry, ClippingKeepsUvOnThePicture) {
    std::vector<UIQuad> quads;
    AddSlicedQuads(kRect, Vec4(0, 1, 1, 0), Vec2(64), Vec4(16), 1.0f, kWhite, 1, quads);
    // Given as position and size, so what is left ends at x 60.
    ClipQuads(quads, 0, Vec4(10, 20, 50, 100));  // a quarter of the width
    EXPECT_NEAR(QuadArea(quads), 50 * 100, 1e-2);
    for (const auto& quad : quads) {
        EXPECT_LE(quad.position[2].x, 60 + 1e-4f);
        // The middle column is stretched: 34 of its 168 units cover uv 0.25 .. 0.2976.
        if (quad.position[0].x > 20) {
            EXPECT_NEAR(quad.uv[2].x, 0.25f + 0.5f * 34.0f / 168.0f, 1e-5);
        }
    }
    // Far from what is left: quads wholly outside are removed, not kept with no area.
    ClipQuads(quads, 0, Vec4(500, 500, 10, 10));
    EXPECT_TRUE(quads.empty());
}
