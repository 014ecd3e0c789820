// The deck window and its two panels through the player's taps: what shows before and after the
// first income, the buttons of the bars, the boost timers, the aircraft change, the new-line
// button, the plane-change tip, the guide's hand and the badges.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "economy/BoostMul.h"
#include "economy/LandStripInfo.h"
#include "engine/ui/CanvasGroup.h"
#include "rewards/ADMgr.h"
#include "rewards/GuideMgr.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"
#include "support/MessageLog.h"
#include "ui/BattleWindow.h"
#include "ui/TopDataWindow.h"

namespace {

constexpr const char* kBottomButtons[] = {"Bottom/btnShop", "Bottom/btnMisson", "Bottom/btnUpgrade",
                                          "Bottom/btnAchievement"};

class DeckWindowTest : public HudFixture {
  protected:
    bool Shown(const char* path) { return IsShownAt(Deck(), path); }
    void Earn() {
        UnlockStrip(0);
        Settle();
    }
};

// The boost manager's stand-in: a fixed total.
class FixedBoost : public BoostMul {
  public:
    explicit FixedBoost(double total) : total_(total) { Provide(); }
    double GetTotalMul() const override { return total_; }

  private:
    double total_;
};

}  // namespace

// Before the world earns anything the play buttons stay away; the first income shows them. The
// fight button waits for a second strip.
TEST_F(DeckWindowTest, ThePlayButtonsShowWithTheFirstIncome) {
    for (const char* path : kBottomButtons)
        EXPECT_FALSE(Shown(path)) << path;
    EXPECT_FALSE(Shown("Right/btnDouble"));
    EXPECT_FALSE(Shown("Right/btnSpin"));
    EXPECT_FALSE(Shown("CounterPanel"));

    Earn();
    for (const char* path : kBottomButtons)
        EXPECT_TRUE(Shown(path)) << path;
    EXPECT_TRUE(Shown("Right/btnDouble"));
    EXPECT_TRUE(Shown("Right/btnSpin"));
    EXPECT_TRUE(Shown("CounterPanel"));
    EXPECT_TRUE(Shown("CounterPanel/btnMap"));
    EXPECT_FALSE(Shown("btnBattle")) << "one strip";

    UnlockStrip(1);
    Send::SendMsg(SendType::RefreshWorld);
    Settle();
    EXPECT_TRUE(Shown("btnBattle"));
}

// Every button of the deck window opens its window through the framework by name (the shop,
// missions, research, achievements, worlds, spin wheel and flying reward are other features);
// each tap clicks and is felt.
TEST_F(DeckWindowTest, EveryButtonOpensItsWindow) {
    Earn();
    const std::pair<const char*, const char*> buttons[] = {
        {"Bottom/btnShop", "ShopWindow"},       {"Bottom/btnMisson", "MissionWindow"},
        {"Bottom/btnUpgrade", "UpgradeWindow"}, {"Bottom/btnAchievement", "AchievementWindow"},
        {"CounterPanel/btnMap", "WorldWindow"}, {"Right/btnSpin", "SpinWindow"},
        {"Right/btnDouble", "FlyRewardWindow"},
    };
    int taps = 0;
    for (const auto& [path, window] : buttons) {
        engine::LogCapture log;
        Tap(Deck(), path);
        ++taps;
        EXPECT_TRUE(OpenedOrMissing(log, window)) << path;
        EXPECT_EQ(Plays("click"), taps) << path;
        EXPECT_EQ(Haptics(), taps) << path;
        WindowMgr::Instance().CloseWindow(window);
        Settle();
    }
}

TEST_F(DeckWindowTest, TheBoostTimersShowWhileTheirBoostRuns) {
    Earn();
    EXPECT_FALSE(Shown("CounterPanel/ADRewardTime/timeView_speed"));
    Send::SendMsg(SendType::UseAD, Args::Of(ADType::Speed, true));
    Send::SendMsg(SendType::RefreshADCounter, Args::Of(ADType::Speed, 125.7f));
    Send::SendMsg(SendType::UseAD, Args::Of(ADType::DoubleGain, true));
    Send::SendMsg(SendType::RefreshADCounter, Args::Of(ADType::DoubleGain, 0.0f));
    Settle();
    EXPECT_TRUE(Shown("CounterPanel/ADRewardTime/timeView_speed"));
    EXPECT_EQ(TextAt(Deck(), "CounterPanel/ADRewardTime/timeView_speed/txt"), "02:05");
    EXPECT_TRUE(Shown("CounterPanel/ADRewardTime/timeView_income"));
    EXPECT_EQ(TextAt(Deck(), "CounterPanel/ADRewardTime/timeView_income/txt"), "00:00");
    EXPECT_FALSE(Shown("Right/btnDouble")) << "no double income while it runs";

    Send::SendMsg(SendType::UseAD, Args::Of(ADType::DoubleGain, false));
    Settle();
    EXPECT_FALSE(Shown("CounterPanel/ADRewardTime/timeView_income"));
    EXPECT_TRUE(Shown("Right/btnDouble"));
    Send::SendMsg(SendType::RefreshWorld);
    Settle();
    EXPECT_FALSE(Shown("CounterPanel/ADRewardTime/timeView_speed"));
}

// The aircraft-change button hides both windows and sends the boat in.
TEST_F(DeckWindowTest, TheAircraftChangeButtonHidesTheHudAndCallsTheBoat) {
    Earn();
    Send::SendMsg(SendType::EnableChangeBtn);
    Settle();
    ASSERT_TRUE(Shown("CounterPanel/ChangePlane"));
    MessageLog log({SendType::EnterBoat});
    Tap(Deck(), "CounterPanel/ChangePlane/btnChange");
    EXPECT_EQ(log.Count(SendType::EnterBoat), 1);
    EXPECT_FALSE(Deck().GetNode().ActiveSelf());
    EXPECT_FALSE(TopBar().GetNode().ActiveSelf());
    EXPECT_FALSE(NodeOf(Deck(), "CounterPanel/ChangePlane")->ActiveSelf());
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("BattleWindow")) << "hidden, not closed";
    Deck().EnableWindow(true);
    TopBar().EnableWindow(true);
    Send::SendMsg(SendType::EnableChangeBtn);
    Send::SendMsg(SendType::RefreshWorld);
    Settle();
    EXPECT_FALSE(Shown("CounterPanel/ChangePlane")) << "a world change takes the offer away";
}

// The camera drives the new-line button; its tap sends the camera to the next line to buy. The
// guide keeps it away.
TEST_F(DeckWindowTest, TheNewLineButtonLooksAtTheNextLineToBuy) {
    Earn();
    Send::SendMsg(SendType::EnableNewBtn, Args::Of(true));
    Settle();
    ASSERT_TRUE(Shown("btnNew"));
    MessageLog log({SendType::LookAtLine});
    Tap(Deck(), "btnNew");
    EXPECT_EQ(log.Count(SendType::LookAtLine), 1);
    Send::SendMsg(SendType::EnableNewBtn, Args::Of(false));
    Settle();
    EXPECT_FALSE(Shown("btnNew"));
    GuideMgr::Instance().SetIsGuide(true);
    Send::SendMsg(SendType::EnableNewBtn, Args::Of(true));
    Settle();
    EXPECT_FALSE(Shown("btnNew"));
}

// While the camera may not show the plane-change tip, it follows EnableNextTip alone.
TEST_F(DeckWindowTest, ThePlaneChangeTipAndTheGuidesHandAnswerTheirMessages) {
    EXPECT_FALSE(Deck().CheckNextTipEnable());
    Send::SendMsg(SendType::EnableNextTip, Args::Of(true));
    Settle();
    EXPECT_TRUE(Shown("nextTip"));
    EXPECT_EQ(TextAt(Deck(), "nextTip/txt"), "A new plane is waiting!");
    Send::SendMsg(SendType::EnableNextTip, Args::Of(false));
    EXPECT_FALSE(Deck().CheckNextTipEnable()) << "hidden as soon as it starts to shrink";
    Settle();
    EXPECT_FALSE(NodeOf(Deck(), "nextTip")->ActiveSelf());

    Send::SendMsg(SendType::SetCanEnableNextTip, Args::Of(true));
    EXPECT_TRUE(Deck().canEnableTip);
    EXPECT_TRUE(Deck().CheckNextTipEnable());
    Send::SendMsg(SendType::SetCanEnableNextTip, Args::Of(false));
    EXPECT_FALSE(Deck().canEnableTip);
    EXPECT_FALSE(Deck().CheckNextTipEnable());

    GuideMgr::Instance().SetIsGuide(true);
    GuideMgr::Instance().SetGuideNum(9);
    Send::SendMsg(SendType::SetGuide, Args::Of(GuideType::NormalGuide));
    EXPECT_TRUE(Deck().CheckHand());
    Send::SendMsg(SendType::DisableHand);
    EXPECT_FALSE(Deck().CheckHand());
}

// The guide's last step shows the play buttons that the guide kept away.
TEST_F(DeckWindowTest, TheGuidesLastStepShowsThePlayButtons) {
    GuideMgr::Instance().SetIsGuide(true);
    Earn();
    EXPECT_FALSE(Shown("Bottom/btnShop"));
    GuideMgr::Instance().SetGuideNum(GuideMgr::MAX_GUIDE);
    Send::SendMsg(SendType::SetGuide, Args::Of(GuideType::NormalGuide));
    Settle();
    for (const char* path : kBottomButtons)
        EXPECT_TRUE(Shown(path)) << path;
    EXPECT_TRUE(Shown("Right/btnDouble"));
    EXPECT_TRUE(Shown("Right/btnSpin"));
    EXPECT_TRUE(Shown("CounterPanel"));
    EXPECT_FALSE(Shown("btnBattle"));
}

// A badge shows its count above 0 and goes away at 0.
TEST_F(DeckWindowTest, TheAchievementBadgeCountsWhatIsReady) {
    Earn();
    int ready = 3;
    Deck().bottomPanel.achievementCount = [&ready] { return ready; };
    Send::SendMsg(SendType::AchievementCanComplete);
    Settle();
    EXPECT_TRUE(Shown("Bottom/btnAchievement/tip"));
    EXPECT_EQ(TextAt(Deck(), "Bottom/btnAchievement/tip/Text"), "3");
    ready = 0;
    Send::SendMsg(SendType::AchievementProfitChange);
    Settle();
    EXPECT_FALSE(NodeOf(Deck(), "Bottom/btnAchievement/tip")->ActiveSelf());
    EXPECT_EQ(TextAt(Deck(), "Bottom/btnMisson/tip/Text"), "1")
        << "the first strip finishes the first mission";
    Deck().bottomPanel.achievementCount = nullptr;
}

// The boost text shows the total of the running boosts and goes away without one; the window
// hides while the world is stopped.
TEST_F(DeckWindowTest, TheBoostTotalAndTheStoppedWorld) {
    EXPECT_FALSE(Shown("BoostMul"));
    {
        FixedBoost boost(7);
        Send::SendMsg(SendType::TotalBoostMulChange);
        Settle();
        EXPECT_TRUE(Shown("BoostMul"));
        EXPECT_EQ(TextAt(Deck(), "BoostMul/txt"), "x7");
    }
    Send::SendMsg(SendType::TotalBoostMulChange);
    Settle();
    EXPECT_FALSE(NodeOf(Deck(), "BoostMul")->ActiveSelf());

    Send::SendMsg(SendType::StopWorld, Args::Of(true));
    Settle();
    EXPECT_FALSE(Deck().GetNode().ActiveSelf());
    Send::SendMsg(SendType::StopWorld, Args::Of(false));
    EXPECT_TRUE(Deck().GetNode().ActiveSelf());
    Settle();
    EXPECT_FLOAT_EQ(Deck().GetNode().GetComponent<engine::ui::CanvasGroup>()->GetAlpha(), 1.0f);
}

// The places that the tips, the CEO and the flying reward fill in: there, and hidden but for the
// CEO button, which the left panel shows while it runs.
TEST_F(DeckWindowTest, TheLayoutCarriesThePlacesOfTheLaterPanels) {
    for (const char* path :
         {"CounterPanel/Tip/tip", "CounterPanel/CEO/Ceo00/BtnCeo", "FlyReward/Button/fly/Bonus_1",
          "FlyReward/Button/fly/Bonus_2", "FlyReward/Button/fly/Bonus_3"})
        EXPECT_NE(NodeOf(Deck(), path), nullptr) << path;
    EXPECT_FALSE(NodeOf(Deck(), "CounterPanel/Tip/tip")->ActiveSelf());
    EXPECT_TRUE(NodeOf(Deck(), "CounterPanel/CEO")->ActiveSelf());
    EXPECT_FALSE(NodeOf(Deck(), "FlyReward")->ActiveSelf());
    Send::SendMsg(SendType::ResetFinishInit);
    EXPECT_FALSE(NodeOf(Deck(), "FlyReward")->ActiveSelf());
}
