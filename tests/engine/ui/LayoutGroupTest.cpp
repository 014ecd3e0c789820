/*
 * Checks where column, row and grid groups put their children, and how the group's own size
 * follows its content. Each test adds one kind of layout to the shared 300 x 400 group, adds
 * children, runs a UISystem update and reads the corners back with y pointing down. Fields changed
 * after an update are followed by another one before positions are read again.
 */
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include <vector>

#include "UITestNodes.h"
#include "engine/core/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/UISystem.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A 300 x 400 group, pivot at its top-left corner so that child positions read as offsets from it.
class LayoutGroupTest : public ::testing::Test {
  protected:
    LayoutGroupTest() {
        Screen::Set(750, 1500);
        canvas = MakeCanvas(scene, "Canvas");
        group = MakeRect(scene, "Group", canvas,
                         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {300, 400}});
    }
    // Children are kept in the order they are made, hidden ones included, so an index into the
    // list counts them too.
    Node* Child(Vec2 size) {
        Node* child = MakeRect(scene, "Child", group,
                               {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size});
        children.push_back(child);
        return child;
    }
    // Top-left corner of a child from the group's top-left corner (y down).
    Vec2 TopLeft(Node* child) {
        // Steps from the pivot to the corner, then flips y. A 100 x 50 child with its pivot at
        // (60, -55) has its corner at (10, -30), which reads as (10, 30).
        Vec2 size = RectOf(child)->Size(), pivot = RectOf(child)->pivot;
        Vec2 corner =
            Vec2(child->LocalPosition()) + Vec2(-pivot.x * size.x, (1 - pivot.y) * size.y);
        return Vec2(corner.x, -corner.y);
    }
    void LayOut() { UISystem::Instance().Update(false); }

    Scene scene;
    Node* canvas;
    Node* group;
    std::vector<Node*> children;
};

}  // namespace

TEST_F(LayoutGroupTest, AColumnStacksChildrenWithPaddingAndSpacing) {
    auto* column = group->AddComponent<VerticalLayoutGroup>();
    column->padding = Vec4(10, 20, 30, 40);  // left, right, top, bottom
    column->spacing = 5;
    Child({100, 50});
    Child({80, 60});
    Node* hidden = Child({80, 999});
    hidden->SetActive(false);
    Child({120, 70});
    LayOut();
    // Tops add up from the padding: 30, then 30 + 50 + 5 = 85, then 85 + 60 + 5 = 150.
    EXPECT_EQ(TopLeft(children[0]), Vec2(10, 30));
    EXPECT_EQ(TopLeft(children[1]), Vec2(10, 85));
    EXPECT_EQ(TopLeft(children[3]), Vec2(10, 150));  // the hidden one takes no room

    column->childAlignment = TextAnchor::MiddleCenter;
    column->controlChildCrossSize = true;
    LayOut();
    // Content 190 high in 330 of room: 70 above it. Widths fill the 270 between the paddings.
    EXPECT_EQ(TopLeft(children[0]), Vec2(10, 100));
    // Only the width is taken over, 300 - 10 - 20 = 270; the height of 70 stays the child's own.
    EXPECT_EQ(RectOf(children[3])->Size(), Vec2(270, 70));
}

TEST_F(LayoutGroupTest, ARowAndFittingTheContent) {
    auto* row = group->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 10;
    row->childAlignment = TextAnchor::LowerRight;
    row->fitContent = true;
    Child({50, 100});
    Child({70, 200});
    LayOut();
    // The group shrinks to 50 + 10 + 70 = 130 wide but stays 400 high. Lower alignment therefore
    // puts the tops at 400 - 100 = 300 and 400 - 200 = 200.
    EXPECT_FLOAT_EQ(RectOf(group)->Size().x, 130);
    EXPECT_EQ(TopLeft(children[0]), Vec2(0, 300));
    EXPECT_EQ(TopLeft(children[1]), Vec2(60, 200));
}

TEST_F(LayoutGroupTest, AGridFillsRowsAndGrowsToFit) {
    auto* grid = group->AddComponent<GridLayoutGroup>();
    grid->cellSize = Vec2(85, 50);
    grid->spacing = Vec2(15, 10);
    grid->padding = Vec4(5, 5, 5, 5);
    grid->fitContent = true;
    for (int i = 0; i < 7; ++i)
        Child({1, 1});
    LayOut();
    // 290 of width holds three 85-wide cells 15 apart.
    EXPECT_EQ(grid->ColumnCount(300, 7), 3);
    // Columns start 85 + 15 = 100 apart and rows 50 + 10 = 60 apart, so the seventh child opens
    // the third row at 5 + 2 * 60 = 125. The cell size replaces the children's own 1 x 1.
    EXPECT_EQ(TopLeft(children[0]), Vec2(5, 5));
    EXPECT_EQ(TopLeft(children[2]), Vec2(205, 5));
    EXPECT_EQ(TopLeft(children[6]), Vec2(5, 125));
    EXPECT_EQ(RectOf(children[6])->Size(), Vec2(85, 50));
    EXPECT_FLOAT_EQ(RectOf(group)->Size().y, 5 + 3 * 50 + 2 * 10 + 5);

    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // With two columns the fourth child is second in the second row, at (5 + 100, 5 + 60), and
    // seven children need four rows.
    grid->constraintCount = 2;
    LayOut();
    EXPECT_EQ(TopLeft(children[3]), Vec2(105, 65));
    EXPECT_FLOAT_EQ(RectOf(group)->Size().y, 5 + 4 * 50 + 3 * 10 + 5);
}
