/*
 * Follows windows from their making to their closing or destruction, and checks the manager's
 * bookkeeping on the way. A window is made on first request and stays hidden until it is opened;
 * opening puts it in the open list and at the front of its layer's canvas, and closing takes it
 * out of the list at once. The hook log confirms the order of the steps and whether the node was
 * visible at each. Groups, the open count and the reuse of a mask after destruction are checked
 * through the same manager.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "ui/MaskItemView.h"
#include "ui/MsgTipWindow.h"
#include "ui/UIRootTwoD.h"

namespace {

using Hooks = std::vector<std::string>;
using Names = std::vector<std::string>;

class WindowLifeCycleTest : public WindowFixture {};

}  // namespace

TEST_F(WindowLifeCycleTest, TheHooksRunInSlotOrderOverAWindowsLife) {
    // Asking for the instance is enough to make the window, which is why InitCtrl is already
    // logged before anything is opened.
    PlainWindow& window = PlainWindow::Instance();
    // Made hidden, named after its layout, under the canvas of its layer; not opened.
    EXPECT_EQ(window.GetNode().Name(), "Win_PlainWindow");
    EXPECT_FALSE(window.GetNode().ActiveSelf());
    EXPECT_EQ(window.GetNode().Parent(), &UIRootTwoD::Instance().normalCanvas->GetNode());
    EXPECT_EQ(HooksOf("PlainWindow"), Hooks{"InitCtrl"});

    Windows().OpenWindow<PlainWindow>();
    EXPECT_TRUE(window.HasOpen());
    EXPECT_EQ(Windows().OpenList(), Names{"PlainWindow"});
    Windows().CloseWindow<PlainWindow>();
    EXPECT_FALSE(window.HasOpen());
    EXPECT_FALSE(window.GetNode().ActiveSelf());
    EXPECT_TRUE(Windows().OpenList().empty());
    // The suffixes fix the moment the node changes: it is shown between InitMsg and OnOpen, and
    // hidden only after OnClose has logged. Messages are connected before the window is visible
    // and cleared before OnPreClose.
    EXPECT_EQ(HooksOf("PlainWindow"),
              (Hooks{"InitCtrl", "OnPreOpen hidden", "InitMsg hidden", "OnOpen shown",
                     "ClearMsg shown", "OnPreClose shown", "OnClose shown"}));
    // The accessor and the manager hand out the one window.
    EXPECT_EQ(Windows().GetWindow("PlainWindow"), &window);
}

TEST_F(WindowLifeCycleTest, OpeningAnOpenWindowAgainChangesNothing) {
    for (const char* name : {"PlainWindow", "SlideWindow"}) {
        // Cleared before the window of this round is first made, so that its InitCtrl is still
        // part of the expected list.
        HookLog().clear();
        Windows().OpenWindow(name);
        RunSeconds(0.1f);  // the slide is still under way
        // PlainWindow has already had its OnOpen here, SlideWindow has not, so both stages of an
        // open window are covered.
        Windows().OpenWindow(name);
        // Longer than a whole slide, so an animation restarted by the second call would have
        // logged a second OnOpen by now.
        RunSeconds(0.5f);
        EXPECT_EQ(HooksOf(name),
                  (Hooks{"InitCtrl", "OnPreOpen hidden", "InitMsg hidden", "OnOpen shown"}))
            << name;
    }
    EXPECT_EQ(Windows().OpenList(), (Names{"PlainWindow", "SlideWindow"}));
}

TEST_F(WindowLifeCycleTest, ClosingAWindowNeverOpenedMakesItHiddenAndRunsNoHook) {
    // Another open window shows that closing an unopened one leaves the list alone.
    Windows().OpenWindow<PopWindow>();
    // Closing by name looks the window up, and the lookup makes it. That accounts for the InitCtrl
    // entry below, with no closing hook after it.
    Windows().CloseWindow("PlainWindow");
    ASSERT_NE(Windows().GetWindow("PlainWindow"), nullptr);
    EXPECT_FALSE(Windows().GetWindow("PlainWindow")->GetNode().ActiveSelf());
    EXPECT_EQ(Windows().OpenList(), Names{"PopWindow"});
    EXPECT_EQ(HooksOf("PlainWindow"), Hooks{"InitCtrl"});
}

TEST_F(WindowLifeCycleTest, WindowsStandInTheCanvasOfTheirLayerTheLastOpenedOnTop) {
    UIRootTwoD& root = UIRootTwoD::Instance();
    using engine::ui::CanvasLayer;
    EXPECT_EQ(root.normalCanvas->layer, CanvasLayer::Normal);
    EXPECT_EQ(root.modalCanvas->layer, CanvasLayer::Modal);
    EXPECT_EQ(root.tipCanvas->layer, CanvasLayer::Tips);
    EXPECT_EQ(root.systemCanvas->layer, CanvasLayer::System);

    struct Case {
        const char* window;
        engine::ui::Canvas* canvas;
    };
    const Case cases[] = {{"PlainWindow", root.normalCanvas},
                          {"MaskedWindow", root.modalCanvas},
                          {"FadeWindow", root.tipCanvas},
                          {"PopWindow", root.systemCanvas}};
    for (const auto& c : cases) {
        Windows().OpenWindow(c.window);
        EXPECT_EQ(Windows().GetWindow(c.window)->GetNode().Parent(), &c.canvas->GetNode())
            << c.window;
    }

    engine::Node& normal = root.normalCanvas->GetNode();
    Windows().OpenWindow<ScaleWindow>();
    // Later siblings are drawn over earlier ones, so the last child is the window on top.
    // PlainWindow, opened earlier in the same canvas, is now below.
    EXPECT_EQ(normal.LastChild(), &ScaleWindow::Instance().GetNode());
    // Opened again, a window comes to the front of its layer.
    Windows().CloseWindow<PlainWindow>();
    Windows().OpenWindow<PlainWindow>();
    EXPECT_EQ(normal.LastChild(), &PlainWindow::Instance().GetNode());
}

TEST_F(WindowLifeCycleTest, ClosingAGroupClosesEachOfItsWindowsWhileTheListShrinks) {
    // Plain, Scale and Fade are in group 1, Pop in group 2.
    for (const char* name : {"PlainWindow", "PopWindow", "ScaleWindow", "FadeWindow"})
        Windows().OpenWindow(name);
    // Each closing shortens the open list, so a plain forward walk by index would skip entries.
    // From Plain, Pop, Scale, Fade it would remove Plain at 0, then Scale at 1 in the shortened
    // list, and end with Fade still open.
    Windows().CloseGroupWindow(1);
    EXPECT_EQ(Windows().OpenList(), Names{"PopWindow"});
    // Scale and Fade have closing animations, yet HasOpen is false at once, without a frame being
    // run.
    for (const char* name : {"PlainWindow", "ScaleWindow", "FadeWindow"})
        EXPECT_FALSE(Windows().GetWindow(name)->HasOpen()) << name;
    Windows().CloseGroupWindow(2);
    EXPECT_TRUE(Windows().OpenList().empty());
}

TEST_F(WindowLifeCycleTest, TheOpenCountLeavesOutTheMessageBar) {
    struct Case {
        Names open;
        int count;
    };
    const Case cases[] = {{{}, 0},
                          {{"MsgTipWindow"}, 0},
                          {{"PlainWindow"}, 1},
                          {{"MsgTipWindow", "PlainWindow", "PopWindow"}, 2}};
    for (const auto& c : cases) {
        // Walks a copy of the names, because each closing changes the list held by the manager.
        for (const auto& name : Names(Windows().OpenList()))
            Windows().CloseWindow(name);
        for (const auto& name : c.open)
            Windows().OpenWindow(name);
        // The last case has three windows open, and leaving out MsgTipWindow gives 2.
        EXPECT_EQ(Windows().GetOpenCountWithoutTip(), c.count) << c.open.size();
    }
}

TEST_F(WindowLifeCycleTest, AWindowObjectDestroyedIsForgottenAndMadeAnew) {
    Windows().OpenWindow<MaskedWindow>();
    MaskedWindow* first = &MaskedWindow::Instance();
    first->GetNode().Destroy();
    // The list is corrected by the destruction itself, before the next frame and without a call to
    // close the window.
    EXPECT_TRUE(Windows().OpenList().empty());
    // The mask must be released as well, or it would stay reserved for a window that is gone.
    EXPECT_EQ(Windows().MaskItemViewList()[0]->State, UIMaskState::None);
    RunFrames(1);
    // From here on the old pointer in first must not be used; the accessor returns the new window.
    Windows().OpenWindow<MaskedWindow>();
    EXPECT_TRUE(MaskedWindow::Instance().HasOpen());
    EXPECT_EQ(Windows().OpenList(), Names{"MaskedWindow"});
    // The released mask was taken again. A size of 2 would mean that each destroyed window costs
    // the pool an entry.
    EXPECT_EQ(Windows().MaskItemViewList().size(), 1u);
}
