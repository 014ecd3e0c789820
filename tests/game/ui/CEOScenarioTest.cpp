// The CEO through the player's taps: the HUD's CEO button, the hire, and the income on the top
// bar.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "economy/CurrencyMgr.h"
#include "economy/ToolMgr.h"
#include "economy/WorldMgr.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGeometry.h"
#include "rewards/CEOMgr.h"
#include "ui/BattleWindow.h"
#include "ui/CEOWindow.h"
#include "ui/TopDataWindow.h"
#include "ui/WindowMgr.h"

namespace {

class CEOScenarioTest : public HudFixture {
  protected:
    // Left, bottom, right, top on the screen in the last layout.
    static engine::Vec4 OnScreen(engine::Node* node) {
        auto* rect = node ? node->GetComponent<engine::ui::RectTransform>() : nullptr;
        if (!rect) return engine::Vec4(0.0f);
        return engine::ui::ScreenBounds(rect->LastMatrix(), rect->LocalRect());
    }
};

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

// With every card but the last hired, the hire can only take the last, far below the first cards:
// the list scrolls until it shows that card whole.
TEST_F(CEOScenarioTest, TheCardAHireTakesComesIntoView) {
    const auto& infos = CEOMgr::Instance().InfoList();
    ASSERT_GE(infos.size(), 4u);
    for (size_t i = 0; i + 1 < infos.size(); ++i)
        infos[i]->Upgrade(true);
    CurrencyMgr::Instance().SetDiamond(1000);
    WindowMgr::Instance().OpenWindow("CEOWindow");
    Settle();
    CEOWindow& window = CEOWindow::Instance();
    ASSERT_EQ(window.ViewList().size(), infos.size());
    engine::Node* last = window.ViewList().back()->go;
    engine::Vec4 view = OnScreen(NodeOf(window, "Root/BG/CEOBG"));
    ASSERT_LT(OnScreen(last).w, view.y) << "the last card starts out of view";

    Tap(window, "Root/BG/hire/btnHire");
    Settle(0.5f);
    EXPECT_EQ(infos.back()->Lv, 1);
    engine::Vec4 card = OnScreen(last);
    EXPECT_GE(card.y, view.y - 1);
    EXPECT_LE(card.w, view.w + 1);
}
