#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "economy/GuideSteps.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "rewards/GuideMgr.h"
#include "support/TapHelper.h"
#include "ui/GuideWindow.h"
#include "ui/NewPlaneWindow.h"
#include "ui/WindowMgr.h"

namespace {

class GuideTest : public HudFixture {
  protected:
    GuideTest() : HudFixture(false) {}

    int Step() const { return GuideMgr::Instance().GuideNum(); }
    bool GuideOpen() const { return WindowMgr::Instance().IsOpen("GuideWindow"); }
    void TapScreenMiddle() {
        TapAt(GetEngine(), engine::Vec2(static_cast<float>(engine::Screen::Width()) / 2,
                                        static_cast<float>(engine::Screen::Height()) / 2));
    }
};

}  // namespace

// A first game from its first frame to the guide's end, by the taps the hand asks for: every
// step is reached in order, each announced by the guide's sound, none given up, and the deck is
// left with the guide finished and its window gone.
TEST_F(GuideTest, AFreshGameIsWalkedThroughEveryStepByTaps) {
    engine::LogCapture log;
    ASSERT_TRUE(GuideOpen());
    std::vector<int> seen = {Step()};
    ClearSounds();
    int guideSounds = 0;
    for (int frame = 0; frame < 60 * 90 && GuideMgr::Instance().IsGuide(); ++frame) {
        GuideWindow& window = GuideWindow::Instance();
        if (Step() == GuideStep::ZoomBack) {
            TapScreenMiddle();
        } else if (GuideOpen() && window.Target() && !window.Blocking() &&
                   TapNode(GetEngine(), *window.Target())) {
            RunFrames(1);
        } else {
            RunFrames(1);
        }
        guideSounds += Plays("guide");
        ClearSounds();
        if (Step() != seen.back()) seen.push_back(Step());
    }
    std::vector<int> all;
    for (int step = GuideStep::BuyStrip; step <= GuideStep::Done; ++step)
        all.push_back(step);
    EXPECT_EQ(seen, all);
    EXPECT_FALSE(GuideMgr::Instance().IsGuide());
    EXPECT_FALSE(GuideOpen());
    // At least every step that shows the hand is heard.
    EXPECT_GE(guideSounds, 6);
    EXPECT_FALSE(log.Contains("the guide moves on"));
}

// A restart resumes at the last camera step before the one it interrupted; past the sheet it ends
// the guide.
TEST_F(GuideTest, ARestartMidGuideResumesAtTheLastCameraStep) {
    struct Case {
        int saved, resumed;
        bool running;
    };
    const Case cases[] = {
        {GuideStep::BuyStrip, GuideStep::BuyStrip, true},
        {GuideStep::NewPlaneOK, GuideStep::LookAtFlyway, true},
        {GuideStep::BuyFlyway, GuideStep::LookAtFlyway, true},
        {GuideStep::LookAtWorkers, GuideStep::LookAtWorkers, true},
        {GuideStep::SheetSlide, GuideStep::LookAtWorkers, true},
        {GuideStep::HireWorker, GuideStep::LookAtWorkers, true},
        {GuideStep::CloseSheet, GuideStep::Done, false},
        {GuideStep::ZoomBack, GuideStep::Done, false},
    };
    for (const Case& c : cases) {
        GuideMgr::Instance().SetIsGuide(true);
        GuideMgr::Instance().SetGuideNum(c.saved);
        GuideMgr::Instance().SetBattleGuideNum(2);
        RestartGame();
        EXPECT_EQ(Step(), c.resumed) << "saved at " << c.saved;
        EXPECT_EQ(GuideMgr::Instance().IsGuide(), c.running) << "saved at " << c.saved;
        EXPECT_EQ(GuideOpen(), c.running) << "saved at " << c.saved;
        EXPECT_EQ(GuideMgr::Instance().BattleGuideNum(), 0);
    }
    // A finished guide stays finished.
    RestartGame();
    EXPECT_FALSE(GuideMgr::Instance().IsGuide());
    EXPECT_FALSE(GuideOpen());
}

// A step whose window never opened is logged once and left, so the guide never hangs.
TEST_F(GuideTest, AStepWhoseWindowIsNotOpenIsLoggedAndLeft) {
    engine::LogCapture log;
    GuideMgr::Instance().SetGuideNum(GuideStep::NewPlaneOK);
    GuideMgr::Instance().CheckGuide();
    ASSERT_FALSE(WindowMgr::Instance().IsOpen("NewPlaneWindow"));
    Settle(GuideWindow::kGiveUpSeconds + 0.3f);
    EXPECT_GT(Step(), GuideStep::NewPlaneOK);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "GuideWindow: guide step 0 waits for"));
}

// A tap beside the new-plane window while it still pops up never leaves a closed window and a
// step that waits for it: either the tap was the window's OK and the guide went on, or the window
// is still there with the hand on its OK, which works.
TEST_F(GuideTest, ATapDuringTheNewPlanePopUpLeavesNothingDead) {
    GuideWindow& window = GuideWindow::Instance();
    // The camera brings the first strip's plate into view.
    Settle(1.0f);
    ASSERT_NE(window.Target(), nullptr);
    ASSERT_TRUE(TapNode(GetEngine(), *window.Target()));
    ASSERT_EQ(Step(), GuideStep::NewPlaneOK);
    TapAt(GetEngine(), engine::Vec2(4.0f, 4.0f));
    Settle(0.5f);
    if (WindowMgr::Instance().IsOpen("NewPlaneWindow")) {
        EXPECT_EQ(Step(), GuideStep::NewPlaneOK);
        ASSERT_EQ(window.Target(), NewPlaneWindow::Instance().GetBtnPoint());
        TapOn(window.Target());
    }
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("NewPlaneWindow"));
    EXPECT_GE(Step(), GuideStep::LookAtFlyway);
    // The camera step moves on by itself, and the flyway's plate takes the next tap.
    Settle(4.0f);
    ASSERT_EQ(Step(), GuideStep::BuyFlyway);
    ASSERT_NE(window.Target(), nullptr);
    ASSERT_TRUE(TapNode(GetEngine(), *window.Target()));
    Settle(0.2f);
    EXPECT_GT(Step(), GuideStep::BuyFlyway);
}

// A world reset ends a running guide at once, its window with it, and keeps the step.
TEST_F(GuideTest, AWorldResetEndsTheGuideAndKeepsItsStep) {
    GuideMgr::Instance().SetGuideNum(GuideStep::BuyFlyway);
    GuideMgr::Instance().ResetAll();
    Settle(0.5f);
    EXPECT_FALSE(GuideMgr::Instance().IsGuide());
    EXPECT_EQ(Step(), GuideStep::BuyFlyway);
    EXPECT_FALSE(GuideOpen());
    RestartGame();
    EXPECT_FALSE(GuideOpen());
}
