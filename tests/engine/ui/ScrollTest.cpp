#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "UIFrames.h"
#include "UITestNodes.h"
#include "engine/core/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A 400 x 300 scroll view in the middle of a 750 x 1500 screen (its top edge at y = 900), with
// content 1000 high hanging from its top.
class ScrollTest : public ::testing::Test {
  protected:
    ScrollTest() {
        Screen::Set(750, 1500);
        Input::Reset();
        UISystem::Instance().Reset();
        Node* canvas = MakeCanvas(scene, "Canvas");
        view = MakeRect(scene, "Scroll", canvas,
                        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 300}});
        view->AddComponent<ui::Image>();
        view->AddComponent<RectMask>();
        scroll = view->AddComponent<ScrollRect>();
        content = MakeRect(scene, "Content", view, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000}});
        scroll->SetContent(RectOf(content));
    }
    ~ScrollTest() override { Input::Reset(); }

    float Offset() { return RectOf(content)->AnchoredPosition().y; }
    // Press, move in even steps one frame apart, and optionally let go.
    void Drag(Vec2 from, Vec2 to, int steps, bool release = true) {
        UIFrame(scene, [&] { Input::FeedMouseDown(from); });
        for (int i = 1; i <= steps; ++i) {
            Vec2 at = from + (to - from) * (static_cast<float>(i) / steps);
            UIFrame(scene, [&] { Input::FeedMouseMove(at); });
        }
        if (release) UIFrame(scene, [&] { Input::FeedMouseUp(to); });
    }
    void Wait(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f)
            UIFrame(scene);
    }

    Scene scene;
    Node* view;
    ScrollRect* scroll;
    Node* content;
};

}  // namespace

TEST_F(ScrollTest, ContentFollowsTheFingerThenGlidesToAStop) {
    Drag({375, 700}, {375, 800}, 5, false);
    EXPECT_NEAR(Offset(), 100, 1e-3);
    UIFrame(scene, [&] { Input::FeedMouseUp(Vec2(375, 800)); });
    float released = Offset();
    UIFrame(scene);
    EXPECT_GT(Offset(), released);  // still moving after the flick
    Wait(5);
    float stopped = Offset();
    EXPECT_EQ(scroll->Velocity(), Vec2(0.0f));
    Wait(0.5f);
    EXPECT_EQ(Offset(), stopped);
    EXPECT_GT(stopped, 110);
    EXPECT_LE(stopped, 700);
}

TEST_F(ScrollTest, PastTheEndsItStretchesAndSpringsBack) {
    Drag({375, 850}, {375, 650}, 10, false);  // pulling the top down
    EXPECT_LT(Offset(), 0);
    EXPECT_GT(Offset(), -200);  // moves less than the finger
    UIFrame(scene, [&] { Input::FeedMouseUp(Vec2(375, 650)); });
    Wait(1.5f);
    EXPECT_NEAR(Offset(), 0, 0.5);

    scroll->movementType = ScrollRect::MovementType::Clamped;
    Drag({375, 850}, {375, 650}, 10);
    EXPECT_NEAR(Offset(), 0, 1e-3);
    Drag({375, 650}, {375, 1450}, 10);  // far past the other end
    EXPECT_NEAR(Offset(), 700, 1e-3);
}

TEST_F(ScrollTest, DraggingAButtonScrollsInsteadOfClicking) {
    Node* row = MakeRect(scene, "Row", content, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}});
    row->AddComponent<ui::Image>();
    int clicks = 0;
    row->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    Drag({375, 860}, {375, 862}, 2);  // a small wobble is still a tap
    EXPECT_EQ(clicks, 1);
    Drag({375, 860}, {375, 960}, 4);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(Offset(), 50);
}

TEST_F(ScrollTest, NormalizedPositionRunsFromTheTopToTheBottom) {
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1, 1e-5);
    scroll->SetNormalizedPosition(Vec2(0, 0));
    EXPECT_NEAR(Offset(), 700, 1e-3);
    scroll->SetNormalizedPosition(Vec2(0, 0.5f));
    EXPECT_NEAR(Offset(), 350, 1e-3);
    scroll->ScrollToTop();
    EXPECT_NEAR(Offset(), 0, 1e-3);
}

// The view shows 300 of the content from the offset down; a row hangs `top` below the content's
// top. The content moves the least way that shows the row whole, within the content's ends.
TEST_F(ScrollTest, ScrollIntoViewMovesTheLeastWayThatShowsTheRow) {
    struct Case {
        float top, height, offset, expected;
    };
    const Case cases[] = {
        {500, 100, 0, 300},    // below: its bottom at the view's bottom
        {100, 100, 400, 100},  // above: its top at the view's top
        {100, 100, 50, 50},    // in view already
        {200, 400, 0, 200},    // taller than the view: its top at the view's top
        {950, 100, 0, 700},    // past the content's end: the end at the view's bottom
    };
    Node* row = MakeRect(scene, "Row", content, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}});
    for (const Case& c : cases) {
        RectOf(row)->SetAnchoredPosition(Vec2(0, -c.top));
        RectOf(row)->sizeDelta = Vec2(0, c.height);
        RectOf(content)->SetAnchoredPosition(Vec2(0, c.offset));
        UISystem::Instance().Update(false);
        scroll->ScrollIntoView(*RectOf(row));
        EXPECT_NEAR(Offset(), c.expected, 1e-2) << "a row at " << c.top << " from " << c.offset;
    }
}

TEST_F(ScrollTest, ARecyclingListKeepsOnlyTheRowsInSight) {
    auto* list = view->AddComponent<RecyclingList>();
    list->rowHeight = 100;
    int made = 0;
    list->SetRowFactory([&](Node* parent) {
        ++made;
        return MakeRect(scene, "Row", parent, {});
    });
    std::vector<int> filled;
    list->SetRowCallback([&](Node* row, int position) {
        EXPECT_TRUE(row->ActiveSelf());
        filled.push_back(position);
    });
    auto shown = [&] {
        std::vector<int> indexes;
        for (auto [row, index] : list->ShownRows()) {
            EXPECT_FLOAT_EQ(RectOf(row)->AnchoredPosition().y, -100.0f * index);
            indexes.push_back(index);
        }
        return indexes;
    };

    list->SetTotalCount(50);
    EXPECT_EQ(made, 4);  // three rows fill the view, one more for the row entering it
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(filled, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FLOAT_EQ(RectOf(content)->Size().y, 5000);

    filled.clear();
    RectOf(content)->SetAnchoredPosition(Vec2(0, 250));
    UIFrame(scene);
    EXPECT_EQ(shown(), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(filled, (std::vector<int>{5, 6}));  // rows 3 and 4 kept their data
    EXPECT_EQ(made, 4);

    filled.clear();
    list->RefreshCells();
    EXPECT_EQ(filled, (std::vector<int>{3, 4, 5, 6}));

    // Fewer rows than the view holds: the list springs back and hides the spare rows.
    list->SetTotalCount(2);
    Wait(1.5f);
    EXPECT_EQ(shown(), (std::vector<int>{0, 1}));

    list->SetTotalCount(50);
    RectOf(content)->SetAnchoredPosition(Vec2(0, 2000));
    filled.clear();
    list->RefillCells();
    EXPECT_NEAR(Offset(), 0, 1e-3);
    EXPECT_EQ(filled, (std::vector<int>{1, 2, 3, 4}));
}
