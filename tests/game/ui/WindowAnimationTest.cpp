/*
 * Steps windows through their opening and closing animations and compares the node's local y,
 * local scale and canvas group opacity with the expected values. The window manager starts each
 * animation, the fixture advances frames of 1/60 s, and the hook log shows when OnOpen and OnClose
 * ran. With an animation those two hooks belong to its end, while the starting values are in place
 * as soon as the open call returns. The later tests interrupt one animation with the opposite call
 * and check which hooks still arrive.
 */
#include <gtest/gtest.h>

#include <functional>

#include "WindowFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using Hooks = std::vector<std::string>;

class WindowAnimationTest : public WindowFixture {
  protected:
    // The CanvasGroup must sit on the window's own node, since the lookup result is dereferenced
    // directly.
    static float Alpha(BaseWindow& window) {
        return window.GetNode().GetComponent<engine::ui::CanvasGroup>()->GetAlpha();
    }
    static float ScaleOf(BaseWindow& window) { return window.GetNode().LocalScale().x; }
    static float Y(BaseWindow& window) { return window.GetNode().LocalPosition().y; }
    // Entries read "OnOpen shown" or "OnOpen hidden", so the added space makes the whole hook name
    // match. InitCtrl is logged without such a suffix and would count as 0 here.
    int Count(const std::string& window, const std::string& hook) {
        Hooks hooks = HooksOf(window);
        return static_cast<int>(std::count_if(hooks.begin(), hooks.end(), [&](const auto& entry) {
            return entry.starts_with(hook + " ");
        }));
    }
};

}  // namespace

// SlideWindow comes from (0, -900, 0) to (0, 0, 0) in 0.3 s, with the default easing.
TEST_F(WindowAnimationTest, APositionWindowSlidesInFromItsDefaultPlaceAndBack) {
    SlideWindow& window = SlideWindow::Instance();
    Windows().OpenWindow<SlideWindow>();
    EXPECT_FLOAT_EQ(Y(window), -900);
    EXPECT_TRUE(window.GetNode().ActiveSelf());
    RunSeconds(0.15f);
    // Nine of the 18 frames have run, so the time fraction is 0.5. The easing turns it into the
    // share of the 900 units covered; a linear slide would stand at -450. The tolerance of one
    // unit absorbs the rounding of summed frame times.
    EXPECT_NEAR(Y(window), -900 + 900 * engine::Evaluate(engine::kDefaultEase, 0.5f), 1.0f);
    EXPECT_EQ(Count("SlideWindow", "OnOpen"), 0);
    RunSeconds(0.15f);
    EXPECT_FLOAT_EQ(Y(window), 0);
    EXPECT_EQ(Count("SlideWindow", "OnOpen"), 1);

    Windows().CloseWindow<SlideWindow>();
    // The closing slide starts from the open place, so the call itself must not move the window.
    EXPECT_FLOAT_EQ(Y(window), 0);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(Y(window), -900);
    EXPECT_FALSE(window.GetNode().ActiveSelf());
    EXPECT_EQ(Count("SlideWindow", "OnClose"), 1);
}

TEST_F(WindowAnimationTest, ScaleAndFadeWindowsGrowAndShrinkAndFadeInAndOut) {
    struct Case {
        const char* window;
        bool scales, fades;
    };
    // PopWindow combines both effects, which shows that scale and fade can run on one window
    // together.
    const Case cases[] = {
        {"ScaleWindow", true, false}, {"FadeWindow", false, true}, {"PopWindow", true, true}};
    for (const auto& c : cases) {
        BaseWindow& window = *Windows().GetWindow(c.window);
        Windows().OpenWindow(c.window);
        // No frame has run yet: the open call itself must put the animated value at 0, or the
        // window would flash at full size. A value the window does not animate stays at 1.
        EXPECT_FLOAT_EQ(ScaleOf(window), c.scales ? 0 : 1) << c.window;
        EXPECT_FLOAT_EQ(Alpha(window), c.fades ? 0 : 1) << c.window;
        RunSeconds(0.3f);
        EXPECT_FLOAT_EQ(ScaleOf(window), 1) << c.window;
        EXPECT_FLOAT_EQ(Alpha(window), 1) << c.window;
        EXPECT_EQ(Count(c.window, "OnOpen"), 1) << c.window;

        Windows().CloseWindow(c.window);
        RunSeconds(0.15f);
        // Halfway through closing the node must still be active, or the animation could not be
        // seen.
        EXPECT_TRUE(window.GetNode().ActiveSelf()) << c.window;
        RunSeconds(0.15f);
        EXPECT_FLOAT_EQ(ScaleOf(window), c.scales ? 0 : 1) << c.window;
        EXPECT_FLOAT_EQ(Alpha(window), c.fades ? 0 : 1) << c.window;
        EXPECT_FALSE(window.GetNode().ActiveSelf()) << c.window;
        EXPECT_EQ(Count(c.window, "OnClose"), 1) << c.window;

        // The next opening starts from the full size and opacity again.
        Windows().OpenWindow(c.window);
        RunSeconds(0.3f);
        EXPECT_FLOAT_EQ(ScaleOf(window), 1) << c.window;
        EXPECT_FLOAT_EQ(Alpha(window), 1) << c.window;
    }
}

TEST_F(WindowAnimationTest, WindowAnimationsPlayWhileTheGameIsPaused) {
    // With a time scale of 0 scaled time stands still, so these animations finish only if they
    // advance on unscaled time.
    engine::Time::SetTimeScale(0);
    PopWindow& window = PopWindow::Instance();
    Windows().OpenWindow<PopWindow>();
    RunSeconds(0.3f);
    EXPECT_EQ(Count("PopWindow", "OnOpen"), 1);
    EXPECT_FLOAT_EQ(ScaleOf(window), 1);
    Windows().CloseWindow<PopWindow>();
    RunSeconds(0.3f);
    EXPECT_FALSE(window.GetNode().ActiveSelf());
}

TEST_F(WindowAnimationTest, CustomAnimationsAreLoggedAndActLikeNone) {
    engine::LogCapture log;
    Windows().OpenWindow<CustomWindow>();
    // No frame is run in this test: without an animation OnOpen and the hiding of the node happen
    // inside the open and close calls.
    EXPECT_EQ(Count("CustomWindow", "OnOpen"), 1);
    Windows().CloseWindow<CustomWindow>();
    EXPECT_FALSE(CustomWindow::Instance().GetNode().ActiveSelf());
    int logged = 0;
    // Each comparison adds 0 or 1. The expected total of 2 is one error for the opening and one
    // for the closing.
    for (const auto& entry : log.Entries())
        logged += entry.level == engine::LogLevel::Error && entry.message == "未实现";
    EXPECT_EQ(logged, 2);
}

TEST_F(WindowAnimationTest, OpeningDuringTheClosingAnimationStopsItAndOpensAgain) {
    SlideWindow& window = SlideWindow::Instance();
    Windows().OpenWindow<SlideWindow>();
    RunSeconds(0.3f);
    Windows().CloseWindow<SlideWindow>();
    RunSeconds(0.15f);
    Windows().OpenWindow<SlideWindow>();
    // The second opening starts over from the default place and does not continue from where the
    // closing slide had got to.
    EXPECT_FLOAT_EQ(Y(window), -900);
    // Half a second outlasts both the 0.3 s opening and the 0.15 s left of the closing, so a
    // closing animation still running would have hidden the window and logged OnClose by now.
    RunSeconds(0.5f);
    EXPECT_TRUE(window.HasOpen());
    EXPECT_TRUE(window.GetNode().ActiveSelf());
    EXPECT_FLOAT_EQ(Y(window), 0);
    EXPECT_EQ(Windows().OpenList(), std::vector<std::string>{"SlideWindow"});
    EXPECT_EQ(Count("SlideWindow", "OnClose"), 0);
    EXPECT_EQ(Count("SlideWindow", "OnOpen"), 2);
}

TEST_F(WindowAnimationTest, ClosingDuringTheOpeningAnimationSkipsOnOpen) {
    SlideWindow& window = SlideWindow::Instance();
    Windows().OpenWindow<SlideWindow>();
    // Six of the 18 opening frames, so the window is still on its way in.
    RunSeconds(0.1f);
    Windows().CloseWindow<SlideWindow>();
    RunSeconds(0.5f);
    EXPECT_FALSE(window.GetNode().ActiveSelf());
    EXPECT_FLOAT_EQ(Y(window), -900);
    EXPECT_EQ(Count("SlideWindow", "OnOpen"), 0);
    // OnClose runs although OnOpen never did, so code in OnClose cannot rely on OnOpen having run
    // first.
    EXPECT_EQ(Count("SlideWindow", "OnClose"), 1);
}
