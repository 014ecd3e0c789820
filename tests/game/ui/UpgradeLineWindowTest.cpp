// The upgrade line window through the player's taps: opened from the deck's tap areas, its rows
// bought from, closed, and emptied when the world stops or changes.
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "economy/UpgradeLineInfo.h"
#include "economy/UpgradeLineMgr.h"
#include "engine/core/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/GuideMgr.h"
#include "shell/Send.h"
#include "support/MessageLog.h"
#include "support/TapHelper.h"
#include "ui/ColorMgr.h"
#include "ui/UpgradeLineWindow.h"

namespace {

class UpgradeLineWindowTest : public PanelFixture {
  protected:
    UpgradeLineWindow& Window() { return UpgradeLineWindow::Instance(); }
    bool IsOpen() { return WindowMgr::Instance().IsOpen("UpgradeLineWindow"); }
    void OpenWorkers() {
        ASSERT_TRUE(TapDeck(Deck("ClickArea/WorkerArea")));
        ASSERT_TRUE(IsOpen());
        ASSERT_EQ(Window().CurType(), UsingType::Worker);
    }
    void OpenRunway() {
        ASSERT_TRUE(TapDeck(Deck("aircraft/Runway/RunwayArea")));
        ASSERT_TRUE(IsOpen());
        ASSERT_EQ(Window().CurType(), UsingType::Runway);
    }
    UpgradeLineItemView& WorkerRow(size_t i) { return *Window().WorkerViewList().at(i); }
    UpgradeLineItemView& RunwayRow(size_t i) { return *Window().RunwayViewList().at(i); }
    static std::string TextOf(engine::ui::Text* text) { return text ? text->GetText() : "-"; }
    static bool Shown(engine::Node* node) { return node && node->ActiveInHierarchy(); }
    int Rows(const char* panel) {
        engine::Node* holder =
            Window().GetNode().Find(std::string("Root/BG/") + panel + "/Content");
        return holder ? holder->ChildCount() : -1;
    }
};

}  // namespace

// The worker area opens the worker panel of a new world: the hire row is free at level 0; the
// take-off area opens the runway panel, whose rows for flyways not bought are locked and grey.
TEST_F(UpgradeLineWindowTest, TheDeckOpensEitherPanelAndTheCloseButtonSlidesItAway) {
    OpenWorkers();
    EXPECT_EQ(Plays("click"), 1);
    EXPECT_EQ(
        TextOf(
            Window().GetNode().Find("Root/BG/TitleBar/txtTitle")->GetComponent<engine::ui::Text>()),
        "Worker");
    ASSERT_EQ(Window().WorkerViewList().size(), 3u);
    EXPECT_EQ(Rows("Worker"), 3);
    EXPECT_TRUE(Shown(Window().GetNode().Find("Root/BG/Worker")));
    EXPECT_FALSE(Shown(Window().GetNode().Find("Root/BG/Runway")));
    EXPECT_EQ(TextOf(WorkerRow(0).txtCost), "Free");
    EXPECT_EQ(TextOf(WorkerRow(0).txtLevel), "Level 0");
    EXPECT_EQ(TextOf(WorkerRow(0).txtDesc), "Workers: 0");
    EXPECT_FALSE(Shown(WorkerRow(0).txtNum ? &WorkerRow(0).txtNum->GetNode() : nullptr));
    EXPECT_EQ(TextOf(WorkerRow(1).txtCost), "1.2K");

    ClearSounds();
    Tap(Window(), "Root/BG/btnClose");
    EXPECT_EQ(Plays("click"), 1);
    EXPECT_EQ(Haptics(), 1);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(Window().GetNode().ActiveSelf());

    OpenRunway();
    ASSERT_EQ(Window().RunwayViewList().size(), 3u);
    EXPECT_TRUE(Window().WorkerViewList().empty()) << "the other panel's rows are given back";
    EXPECT_EQ(Rows("Runway"), 3);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(Shown(RunwayRow(i).lockGO)) << i;
        EXPECT_EQ(TextOf(RunwayRow(i).txtNum), std::to_string(i + 1));
        EXPECT_EQ(RunwayRow(i).imgUpgrade->color, ColorMgr::Buy(false).button) << i;
    }
    // A tap outside the sheet closes it as well.
    TapAt(GetEngine(), engine::Vec2(20, static_cast<float>(engine::Screen::Height()) - 20));
    Settle();
    EXPECT_FALSE(IsOpen());
}

// A hire, a speed level and a flyway upgrade, each bought from its row: the sound, the pop, the
// price and the row redrawn by the purchase.
TEST_F(UpgradeLineWindowTest, RowsBuyAWorkerASpeedLevelAndAFlywayUpgrade) {
    BuyFirstLines();
    OpenWorkers();
    ClearSounds();
    TapOn(WorkerRow(0).GetButtonPoint());
    EXPECT_EQ(UpgradeLineMgr::Instance().GetValue(UsingType::Worker, UpgradeLineType::Hire), 1);
    EXPECT_EQ(Plays("upgrade"), 1);
    EXPECT_EQ(Haptics(), 1);
    EXPECT_EQ(TextOf(WorkerRow(0).txtLevel), "Level 1");
    EXPECT_EQ(TextOf(WorkerRow(0).txtCost), "2K");
    EXPECT_EQ(WorkerRow(0).imgUpgrade->color, ColorMgr::Buy(false).button);

    SetGold(5000);
    Settle();
    EXPECT_EQ(WorkerRow(1).imgUpgrade->color, ColorMgr::Buy(true).button);
    EXPECT_EQ(WorkerRow(1).shaUpgrade->color, ColorMgr::Buy(true).shadow);
    EXPECT_EQ(WorkerRow(1).imgHalf->color, ColorMgr::Buy(true).half);
    TapOn(WorkerRow(1).GetButtonPoint());
    EXPECT_EQ(Line(UsingType::Worker, UpgradeLineType::Speed)->Level(), 2);
    EXPECT_DOUBLE_EQ(Gold(), 5000 - 1200);
    EXPECT_EQ(TextOf(WorkerRow(1).txtDesc), "Walking speed: x1.05");

    Tap(Window(), "Root/BG/btnClose");
    OpenRunway();
    EXPECT_FALSE(Shown(RunwayRow(0).lockGO));
    EXPECT_TRUE(Shown(RunwayRow(1).lockGO));
    double cost = Line(UsingType::Runway, UpgradeLineType::Upgrade)->GetCost();
    SetGold(cost + 10);
    Settle();
    int level = World().runwayInfo.GetLineInfo(0)->Level();
    TapOn(RunwayRow(0).GetButtonPoint());
    EXPECT_EQ(World().runwayInfo.GetLineInfo(0)->Level(), level + 1);
    EXPECT_DOUBLE_EQ(Gold(), 10);
    EXPECT_EQ(TextOf(RunwayRow(0).txtLevel), "Level 2");
}

// A tap that cannot be paid, or on a locked flyway's row, buys nothing and is not answered by
// the purchase sound.
TEST_F(UpgradeLineWindowTest, AnUnaffordableOrLockedRowBuysNothing) {
    BuyFirstLines();
    Line(UsingType::Worker, UpgradeLineType::Hire)->Upgrade();  // the free hire
    OpenWorkers();
    SetGold(100);
    ClearSounds();
    TapOn(WorkerRow(1).GetButtonPoint());
    EXPECT_EQ(Line(UsingType::Worker, UpgradeLineType::Speed)->Level(), 1);
    EXPECT_DOUBLE_EQ(Gold(), 100);
    EXPECT_EQ(Plays("upgrade"), 0);

    Tap(Window(), "Root/BG/btnClose");
    OpenRunway();
    SetGold(1e9);
    RunwayRow(1).TryUpgrade();
    EXPECT_EQ(World().runwayInfo.GetLineInfo(1)->Level(), 1);
    EXPECT_DOUBLE_EQ(Gold(), 1e9);
}

// The value text: two decimals for a fraction, the short form for a whole number, and a value
// a float step away from a whole number reads as that whole number.
TEST_F(UpgradeLineWindowTest, TheValueTextShowsFractionsWithTwoDecimals) {
    struct Case {
        UpgradeLineType type;
        int level;
        const char* text;
    };
    for (const Case& c :
         {Case{UpgradeLineType::Speed, 3, "1.10"}, Case{UpgradeLineType::Speed, 21, "2"},
          Case{UpgradeLineType::Capacity, 2, "3"}}) {
        UpgradeLineInfo* line = Line(UsingType::Worker, c.type);
        line->SetLevel(c.level);
        EXPECT_EQ(UpgradeLineItemView::FormatValue(line->GetValue()), c.text)
            << EnumName(c.type) << " " << c.level;
    }
    EXPECT_EQ(UpgradeLineItemView::FormatValue(5 / 1.1), "4.55");
    EXPECT_EQ(UpgradeLineItemView::FormatValue(3.0000001), "3");
    EXPECT_EQ(UpgradeLineItemView::FormatValue(2.9999999), "3");
    EXPECT_EQ(UpgradeLineItemView::FormatValue(1500), "1.5K");
}

// The world registry drops the rows when the current world changes or stops, also while the
// window is open; the next SetUpgrade builds the panel from the new world's lines.
TEST_F(UpgradeLineWindowTest, AWorldChangeOrStopEmptiesTheLists) {
    OpenWorkers();
    ASSERT_EQ(Rows("Worker"), 3);
    Send::SendMsg(SendType::ChangeWorld, Args::Of(2));
    Settle();
    EXPECT_TRUE(Window().WorkerViewList().empty());
    EXPECT_EQ(Rows("Worker"), 0);
    Send::SendMsg(SendType::SetUpgrade, Args::Of(UsingType::Worker));
    ASSERT_EQ(Window().WorkerViewList().size(), 3u);
    EXPECT_EQ(WorkerRow(1).info->worldIndex, 2);
    EXPECT_EQ(TextOf(WorkerRow(1).txtCost), "1.5B") << "world 2 prices are 1 250 000 times";

    Send::SendMsg(SendType::StopWorld, Args::Of(true));
    EXPECT_TRUE(Window().WorkerViewList().empty());
    EXPECT_EQ(Rows("Worker"), 0);
}

// While the tutorial runs the close button only closes at its step 7, which it moves on; the
// sheet's arrival moves step 5 on.
TEST_F(UpgradeLineWindowTest, TheTutorialHoldsTheSheetOpenUntilItsStep) {
    MessageLog guide({SendType::NextGuide});
    GuideMgr::Instance().SetIsGuide(true);
    GuideMgr::Instance().SetGuideNum(UpgradeLineWindow::GUIDE_OPEN_STEP);
    WindowMgr::Instance().OpenWindow<UpgradeLineWindow>();
    Send::SendMsg(SendType::SetUpgrade, Args::Of(UsingType::Worker));
    Settle();
    EXPECT_EQ(guide.Count(SendType::NextGuide), 1);
    EXPECT_EQ(GuideMgr::Instance().GuideNum(), UpgradeLineWindow::GUIDE_OPEN_STEP + 1);

    Tap(Window(), "Root/BG/btnClose");
    EXPECT_TRUE(IsOpen());
    GuideMgr::Instance().SetGuideNum(UpgradeLineWindow::GUIDE_CLOSE_STEP);
    Tap(Window(), "Root/BG/btnClose");
    // The guide goes on past the close step (with no plane on the deck, past the follow too).
    EXPECT_GT(GuideMgr::Instance().GuideNum(), UpgradeLineWindow::GUIDE_CLOSE_STEP);
    EXPECT_FALSE(IsOpen());
}
