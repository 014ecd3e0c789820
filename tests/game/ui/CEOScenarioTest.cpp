// The CEO through the player's taps: the HUD's CEO button, the hire, and the income on the top
// bar.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "economy/ToolMgr.h"
#include "economy/WorldMgr.h"
#include "rewards/CEOMgr.h"
#include "ui/BattleWindow.h"
#include "ui/CEOWindow.h"
#include "ui/TopDataWindow.h"
#include "ui/WindowMgr.h"

namespace {
class CEOScenarioTest : public HudFixture {};
}  // namespace

// The first strip earns enough for five percent to show; the CEO button opens the cards, the free
// hire takes the first card (income +5 %), and the top bar shows the new income per second.
TEST_F(CEOScenarioTest, HiringACEORaisesTheIncomeOnTheTopBar) {
    UnlockStrip(0).SetLevel(25);
    WorldMgr::Instance().RefreshSecondIncome();
    Settle();
    double income = WorldMgr::Instance().SecondIncome();
    ASSERT_GT(income, 50);
    std::string before = TextAt(TopBar(), "TopData/txtIncome");
    EXPECT_EQ(before, ToolMgr::ACNum(income, false, 3) + "/s");

    ASSERT_TRUE(IsShownAt(Deck(), "CounterPanel/CEO"));
    Tap(Deck(), "CounterPanel/CEO/Ceo00/BtnCeo");
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("CEOWindow"));
    ClearSounds();
    Tap(CEOWindow::Instance(), "Root/BG/hire/btnHire");
    EXPECT_EQ(CEOMgr::Instance().InfoList().front()->Lv, 1);
    EXPECT_EQ(Plays("unlock"), 1);
    EXPECT_GE(Haptics(), 1);
    Tap(CEOWindow::Instance(), "Root/BG/btnClose");
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("CEOWindow"));

    double raised = WorldMgr::Instance().SecondIncome();
    EXPECT_NEAR(raised, income * 1.05, income * 1e-6);
    std::string after = TextAt(TopBar(), "TopData/txtIncome");
    EXPECT_EQ(after, ToolMgr::ACNum(raised, false, 3) + "/s");
    EXPECT_NE(after, before);
}
