// A prestige step from the prestige button of a strip's level panel through the prestige window:
// what the window shows, the advertisement that is not ready, the reward path, a reward that
// comes late, and why a strip never takes two steps in a row.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "economy/LandStripInfo.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderTaps.h"
#include "engine/services/AdService.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/LandStripView.h"
#include "scene/LandView.h"
#include "scene/WorldView.h"
#include "scene/WorldViewMgr.h"
#include "support/DeckCamera.h"
#include "support/MessageLog.h"
#include "support/TapHelper.h"
#include "ui/MsgTipWindow.h"
#include "ui/PopInOut.h"
#include "ui/ResetFloorWindow.h"

namespace {

class PrestigeWindowTest : public HudFixture {
  protected:
    ResetFloorWindow& Window() { return ResetFloorWindow::Instance(); }
    engine::Node* Panel(int strip, const char* child) {
        LandStripView* view = WorldViewMgr::Instance().View().Land().GetLandByIndex(strip);
        engine::Node* node =
            view ? view->ItemGO()->Find(std::string("landingStrip/productLineUI/") + child)
                 : nullptr;
        EXPECT_NE(node, nullptr) << child;
        return node;
    }
    // Strip `index` bought and brought to level 25 with `steps` prestige steps taken.
    LandStripInfo& AtTheTop(int index, int steps = 0) {
        LandStripInfo& strip = UnlockStrip(index);
        strip.SetPrestigeLv(steps);
        strip.SetLevel(LineInfo::MAX_LEVEL);
        strip.RefreshData();
        if (strip.refreshAction) strip.refreshAction();
        Settle();
        return strip;
    }
    // A tap on what the player sees of the strip's prestige button.
    void TapPrestige(int strip) {
        engine::Node* button = Panel(strip, "btnPrestige");
        ASSERT_TRUE(PopInOut::IsShown(button));
        LookAtNode(button);
        RunFrames(2);
        ASSERT_TRUE(TapNode(GetEngine(), *button));
        Settle();
    }
    std::string Shown(const char* path) { return TextAt(Window(), path); }
};

}  // namespace

TEST_F(PrestigeWindowTest, TheStripsPrestigeButtonOpensTheWindowOnItsNextStage) {
    AtTheTop(1);
    TapPrestige(1);
    ASSERT_TRUE(WindowMgr::Instance().IsOpen("ResetFloorWindow"));
    EXPECT_EQ(Plays("click"), 1);
    EXPECT_EQ(Haptics(), 1);
    EXPECT_EQ(Shown("Root/BG/txtCurStage"), "Stage 0 - 1");
    EXPECT_EQ(Shown("Root/BG/BG/txtNextStage"), "Stage 1");
    EXPECT_EQ(Shown("Root/BG/BG/txtProfit"), "Profit + 300%");
    auto* icon = NodeOf(Window(), "Root/BG/BG/imgIcon")->GetComponent<engine::ui::Image>();
    EXPECT_EQ(icon->GetSprite()->path, "Atlas/UI/rank/ranking1");
    Tap(Window(), "Root/btnClose");
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("ResetFloorWindow"));
}

// The next step is the strip's last: strip 0 takes one step, strip 1 two.
TEST_F(PrestigeWindowTest, TheCurrentStageEndsInMaxBeforeTheLastStep) {
    AtTheTop(0);
    TapPrestige(0);
    EXPECT_EQ(Shown("Root/BG/txtCurStage"), "Stage 0 - MAX");
    Tap(Window(), "Root/btnClose");
    AtTheTop(1, 1);
    TapPrestige(1);
    EXPECT_EQ(Shown("Root/BG/txtCurStage"), "Stage 1 - MAX");
    EXPECT_EQ(Shown("Root/BG/BG/txtNextStage"), "Stage 2");
    EXPECT_EQ(Shown("Root/BG/BG/txtProfit"), "Profit + 1500%");
}

// With no advertisement ready: its message, and the strip stays as it was.
TEST_F(PrestigeWindowTest, TheAdvertisementThatIsNotReadyShowsItsMessage) {
    engine::LocalAds().SetReady(false);
    LandStripInfo& strip = AtTheTop(1);
    TapPrestige(1);
    Tap(Window(), "Root/BG/Buttons/btnAD");
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("MsgTipWindow"));
    EXPECT_EQ(MsgTipWindow::Instance().TipText(), "Please wait, AD not ready");
    EXPECT_EQ(strip.PrestigeLv(), 0);
    EXPECT_EQ(strip.Level(), LineInfo::MAX_LEVEL);
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("ResetFloorWindow"));
}

// The reward steps the strip and closes the window; the level panel shows level 1 and lets the
// prestige button go at once, not at the next gold change; the same reward again changes
// nothing.
TEST_F(PrestigeWindowTest, TheRewardTakesOneStepAndTheLevelPanelFollowsAtOnce) {
    LandStripInfo& strip = AtTheTop(1);
    TapPrestige(1);
    MessageLog log({SendType::FloorPrestigeUpgrade, SendType::GoldChange});
    auto reward = Window().RewardOfShownLine();
    Window().SuccessAD();
    EXPECT_EQ(strip.PrestigeLv(), 1);
    EXPECT_EQ(strip.Level(), 1);
    EXPECT_EQ(log.Count(SendType::FloorPrestigeUpgrade), 1);
    EXPECT_EQ(log.Count(SendType::GoldChange), 0);
    EXPECT_FALSE(PopInOut::IsShown(Panel(1, "btnPrestige")));
    EXPECT_EQ(Panel(1, "txtLevel")->GetComponent<engine::ui::Text>()->GetText(), "Lv 1");
    EXPECT_TRUE(Panel(1, "imgRank")->ActiveSelf());
    Settle();
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("ResetFloorWindow"));
    EXPECT_FALSE(Panel(1, "btnPrestige")->ActiveSelf());

    engine::LogCapture warnings;
    reward();
    Window().SuccessAD();
    EXPECT_EQ(strip.PrestigeLv(), 1) << "no second step from level 1";
    EXPECT_TRUE(warnings.Contains(engine::LogLevel::Warning,
                                  "ResetFloorWindow: strip 2 of world 1 is not at its last level "
                                  "below its last step; the reward changes nothing"));
}

// An advertisement that ends after the window was closed (its button, a tap beside it) still
// steps the strip it was asked for, and only that one.
TEST_F(PrestigeWindowTest, ALateRewardStepsTheStripItWasAskedFor) {
    LandStripInfo& first = AtTheTop(1);
    TapPrestige(1);
    auto reward = Window().RewardOfShownLine();
    TapAt(GetEngine(), engine::Vec2(20, 20));  // beside the panel
    Settle();
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("ResetFloorWindow"));
    LandStripInfo& second = AtTheTop(2);
    TapPrestige(2);
    reward();
    EXPECT_EQ(first.PrestigeLv(), 1);
    EXPECT_EQ(second.PrestigeLv(), 0);
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("ResetFloorWindow")) << "it shows another strip";
    EXPECT_EQ(Shown("Root/BG/txtCurStage"), "Stage 0 - 1");
}

// Whole percents only, rounded: a computed factor that is a hair off still reads as it should.
TEST(PrestigeProfitText, ShowsWholePercents) {
    const std::pair<double, const char*> cases[] = {{3, "300%"},         {3.0000001, "300%"},
                                                    {2.9999999, "300%"}, {15, "1500%"},
                                                    {1023, "102300%"},   {0, "0%"}};
    for (const auto& [factor, text] : cases)
        EXPECT_EQ(ResetFloorWindow::ProfitText(factor), text) << factor;
}

// The landing area over the strips is a place, not a button: a tap on it opens nothing, sounds
// nothing and changes nothing; the strips' own buttons on it answer as ever.
TEST_F(PrestigeWindowTest, ATapOnTheLandingAreaDoesNothing) {
    LandStripInfo& strip = AtTheTop(1);
    engine::Node* area =
        WorldViewMgr::Instance().View().ItemGO()->Find("aircraft/LandingStrip/LandArea");
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(area->ActiveInHierarchy());
    LookAtNode(area);
    RunFrames(2);
    ClearSounds();
    MessageLog log({SendType::SetUpgrade, SendType::GoldChange});
    engine::Vec2 point;
    ASSERT_TRUE(ScreenPointOf(*area, point));
    engine::Input::FeedMouseDown(point);
    RunFrames(1);
    ASSERT_NE(engine::ColliderTaps::Pressed(), nullptr) << "the press is on no collider";
    EXPECT_EQ(&engine::ColliderTaps::Pressed()->GetNode(), area);
    engine::Input::FeedMouseUp(point);
    Settle();
    EXPECT_EQ(WindowMgr::Instance().OpenList(),
              (std::vector<std::string>{"BattleWindow", "TopDataWindow"}));
    EXPECT_EQ(Plays("click"), 0);
    EXPECT_EQ(log.Count(SendType::SetUpgrade), 0);
    EXPECT_EQ(strip.Level(), LineInfo::MAX_LEVEL);
    TapPrestige(1);
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("ResetFloorWindow"));
}
