/*
 * Checks how anchors, pivot, position and size turn into a rectangle, and that the anchored
 * position and the node's local position remain two views of one place. Most tests hang a child
 * under a 400 x 200 parent, change one side of that relation and read the other. No update pass is
 * run in between, so the values have to be right as soon as they are asked for. The last test
 * covers how the screen's size sets that of a canvas.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "UITestNodes.h"
#include "engine/core/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/UISystem.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A 400 x 200 parent with its pivot at its centre, under a screen canvas.
class RectTransformTest : public ::testing::Test {
  protected:
    // Both anchors of the parent are the same point, so its size does not depend on the screen
    // size another test may have left behind.
    RectTransformTest() {
        canvas = MakeCanvas(scene, "Canvas");
        parent = MakeRect(scene, "Parent", canvas,
                          {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200}});
    }
    Scene scene;
    Node* canvas;
    Node* parent;
};

}  // namespace

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangle) {
    struct Case {
        const char* name;
        RectDescription desc;
        Vec2 size;
        Vec2 localPosition;  // of the pivot, from the parent's centre
    };
    // Expected values come from the parent's half size, 200 x 100. The top-right case gives 200 -
    // 5 = 195 and 100 - 5 = 95. Where anchors are apart, the size is added to the span between
    // them: with margins, 400 - 40 = 360 and 200 - 20 = 180.
    const Case cases[] = {
        {"centred",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 30}},
         {50, 30},
         {10, 20}},
        {"bottom-left corner", {{0, 0}, {0, 0}, {0, 0}, {5, 5}, {50, 30}}, {50, 30}, {-195, -95}},
        {"top-right, pivot top-right",
         {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 30}},
         {50, 30},
         {195, 95}},
        {"stretched", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, {400, 200}, {0, 0}},
        {"stretched with margins",
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}},
         {360, 180},
         {0, 0}},
        {"top strip", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 60}}, {400, 60}, {0, 90}},
        {"left half, pivot left",
         {{0, 0}, {0.5f, 1}, {0, 0.5f}, {0, 0}, {0, 0}},
         {200, 200},
         {-200, 0}},
    };
    for (const auto& c : cases) {
        Node* child = MakeRect(scene, c.name, parent, c.desc);
        EXPECT_EQ(RectOf(child)->Size(), c.size) << c.name;
        EXPECT_EQ(Vec2(child->LocalPosition()), c.localPosition) << c.name;
        EXPECT_EQ(RectOf(child)->AnchoredPosition(), c.desc.position) << c.name;
        // The rectangle is measured from the pivot, so a centred 50 x 30 child has its low corner
        // at (-25, -15).
        Vec4 local = RectOf(child)->LocalRect();
        EXPECT_EQ(Vec2(local.x, local.y), -c.desc.pivot * c.size) << c.name;
    }
}

// Anchored to the parent's top-right corner: when the parent grows, the child moves with the
// corner; the local position and the anchored position stay one.
TEST_F(RectTransformTest, KeepsItsAnchoredPositionWhenTheParentResizes) {
    Node* child =
        MakeRect(scene, "Child", parent, {{1, 1}, {1, 1}, {0.5f, 0.5f}, {-30, -20}, {40, 40}});
    // The corner is at (200, 100), which gives 200 - 30 and 100 - 20. After the resize it is at
    // (300, 150), which gives 270 and 130.
    EXPECT_EQ(Vec2(child->LocalPosition()), Vec2(170, 80));
    RectOf(parent)->sizeDelta = Vec2(600, 300);
    EXPECT_EQ(RectOf(child)->AnchoredPosition(), Vec2(-30, -20));
    EXPECT_EQ(Vec2(child->LocalPosition()), Vec2(270, 130));

    // Now the other way round: a local position at the parent's centre reads as minus the corner's
    // own offset.
    child->SetLocalPosition(Vec3(0, 0, 0));
    EXPECT_EQ(RectOf(child)->AnchoredPosition(), Vec2(-300, -150));
    RectOf(child)->SetAnchoredPosition(Vec2(-1, -2));
    EXPECT_EQ(Vec2(child->LocalPosition()), Vec2(299, 148));

    // Changing anchors keeps the anchored position too.
    RectOf(child)->SetAnchors(Vec2(0), Vec2(0), Vec2(0.5f));
    // The anchor is now the bottom-left corner at (-300, -150), so the same anchored position
    // lands at (-301, -152).
    EXPECT_EQ(RectOf(child)->AnchoredPosition(), Vec2(-1, -2));
    EXPECT_EQ(Vec2(child->LocalPosition()), Vec2(-301, -152));
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAndStretch) {
    Node* child =
        MakeRect(scene, "Child", parent, {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    // Axis 0 is the width and 1 the height. The anchors span 200 x 200, so sizes of 150 and 50 are
    // stored as differences of -50 and -150.
    RectOf(child)->SetSizeWithCurrentAnchors(0, 150);
    RectOf(child)->SetSizeWithCurrentAnchors(1, 50);
    EXPECT_EQ(RectOf(child)->Size(), Vec2(150, 50));
    EXPECT_EQ(RectOf(child)->sizeDelta, Vec2(-50, -150));
    RectOf(child)->Stretch();
    EXPECT_EQ(RectOf(child)->Size(), Vec2(400, 200));
    EXPECT_EQ(Vec2(child->LocalPosition()), Vec2(0, 0));
}

// A window made away from any canvas keeps its anchored position once it is put under one.
TEST_F(RectTransformTest, KeepsItsAnchoredPositionWhenMovedUnderACanvas) {
    // Without a parent there is no corner to measure from yet. Under the parent the bottom-right
    // corner is (200, -100), and adding (-10, 10) gives (190, -90).
    Node* window =
        MakeRect(scene, "Window", nullptr, {{1, 0}, {1, 0}, {1, 0}, {-10, 10}, {100, 50}});
    window->SetParent(parent, false);
    EXPECT_EQ(RectOf(window)->AnchoredPosition(), Vec2(-10, 10));
    EXPECT_EQ(Vec2(window->LocalPosition()), Vec2(190, -90));
}

TEST(Canvas, ScreenCanvasesAre750UnitsWide) {
    struct Case {
        int width, height;
        Vec2 size;
        float scale;
    };
    // The scale is the width over 750 and the height is divided by it: 1080 / 750 = 1.44 and 1920
    // / 1.44 = 1333.33.
    const Case cases[] = {{750, 1624, {750, 1624}, 1.0f},
                          {1500, 3248, {750, 1624}, 2.0f},
                          {1080, 1920, {750, 1333.3334f}, 1.44f},
                          {1920, 1080, {750, 421.875f}, 2.56f}};
    for (const auto& c : cases) {
        Screen::Set(c.width, c.height);
        EXPECT_NEAR(Canvas::ScreenSize().x, c.size.x, 1e-3);
        EXPECT_NEAR(Canvas::ScreenSize().y, c.size.y, 1e-3);
        EXPECT_NEAR(Canvas::ScreenScale(), c.scale, 1e-5);
    }
    // The canvas is made while the last case, 1920 x 1080, is still set, so a stretched child is
    // 1080 / 2.56 = 421.875 high.
    Scene scene;
    Node* canvas = MakeCanvas(scene, "Canvas");
    Node* full = MakeRect(scene, "Full", canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    EXPECT_NEAR(RectOf(full)->Size().y, 421.875f, 1e-3);
}
