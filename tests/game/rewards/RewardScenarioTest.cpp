// A player's first rewards on a fresh deck, all through taps: the first strip bought from its
// plate, a cash gift collected from the deck's tip column, one turn of the lucky wheel, the first
// mission's diamonds, a time warp bought with them in the shop, and a CEO hired, whose bonus the
// top bar's income shows.
#include <gtest/gtest.h>

#include <string>

#include "RewardFixture.h"
#include "economy/CurrencyMgr.h"
#include "economy/EconomyRandom.h"
#include "economy/LandStripInfo.h"
#include "economy/ToolMgr.h"
#include "economy/WorldMgr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "rewards/ADMgr.h"
#include "rewards/CEOMgr.h"
#include "rewards/MissionMgr.h"
#include "rewards/ShopMgr.h"
#include "rewards/TipMgr.h"
#include "scene/LandStripView.h"
#include "scene/LandView.h"
#include "scene/WorldView.h"
#include "scene/WorldViewMgr.h"
#include "support/TapHelper.h"
#include "ui/BattleWindow.h"
#include "ui/CEOWindow.h"
#include "ui/MissionWindow.h"
#include "ui/NewPlaneWindow.h"
#include "ui/PopInOut.h"
#include "ui/RateWindow.h"
#include "ui/ShopWindow.h"
#include "ui/SpinWindow.h"
#include "ui/TipGiftWindow.h"
#include "ui/TopDataWindow.h"

namespace {

class RewardScenarioTest : public RewardFixture {
  protected:
    RewardScenarioTest() { EconomyRandom::Seed(3); }
    bool IsOpen(const char* window) { return WindowMgr::Instance().IsOpen(window); }
    double Gold() { return CurrencyMgr::Instance().Gold(); }
    double Diamond() { return CurrencyMgr::Instance().Diamond(); }
    std::string IncomeOnTopBar() {
        engine::Node* node = NodeOf(TopDataWindow::Instance(), "TopData/txtIncome");
        auto* text = node ? node->GetComponent<engine::ui::Text>() : nullptr;
        return text ? text->GetText() : "";
    }
};

}  // namespace

TEST_F(RewardScenarioTest, AGiftASpinATimeWarpAndACEO) {
    // The first strip from its free plate on the deck, and the window that shows its plane.
    LandStripView* strip = WorldViewMgr::Instance().View().Land().GetLandByIndex(0);
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(strip->GetBtnPoint(), nullptr);
    ASSERT_TRUE(TapNode(GetEngine(), *strip->GetBtnPoint()));
    Settle();
    ASSERT_TRUE(IsOpen("NewPlaneWindow"));
    Tap(NewPlaneWindow::Instance(), "Root/BG/btnOK");
    EXPECT_FALSE(IsOpen("NewPlaneWindow"));
    ASSERT_GT(WorldMgr::Instance().SecondIncome(), 0);
    Play(131);

    // The gift: the newest button at the end of the left column (a hint came at 120 s), its
    // window, its collect button after 2 s.
    engine::Node* column = NodeOf(BattleWindow::Instance(), "CounterPanel/Tip");
    ASSERT_NE(column, nullptr);
    engine::Node* tip = column->LastChild();
    ASSERT_TRUE(PopInOut::IsShown(tip));
    TapOn(tip->Find("BtnInformation"));
    ASSERT_TRUE(IsOpen("TipGiftWindow"));
    double gift = TipGiftWindow::Instance().Reward();
    EXPECT_GT(gift, 0);
    Play(TipGiftWindow::OK_DELAY_SECONDS + 0.2f);
    double gold = Gold();
    Tap(TipGiftWindow::Instance(), "Root/BG/btnOK");
    EXPECT_FALSE(IsOpen("TipGiftWindow"));
    EXPECT_GE(Gold(), gold + gift);
    EXPECT_FALSE(PopInOut::IsShown(tip));

    // One spin, from the deck's spin button.
    Tap(BattleWindow::Instance(), "Right/btnSpin");
    ASSERT_TRUE(IsOpen("SpinWindow"));
    gold = Gold();
    double diamond = Diamond();
    Tap(SpinWindow::Instance(), "Root/BG/btnSpin");
    WatchSponsorBreak();
    Play(SpinWindow::SPIN_SECONDS + 0.5f);
    EXPECT_FALSE(SpinWindow::Instance().IsSpinning());
    EXPECT_TRUE(Gold() > gold || Diamond() > diamond);
    EXPECT_EQ(ADMgr::Instance().GetRewardPlusCount(AdType::Spin), 1);
    Tap(SpinWindow::Instance(), "Root/BG/btnClose");
    EXPECT_FALSE(IsOpen("SpinWindow"));

    // The first mission (a strip on carrier 1) is done: its diamonds, from the bottom bar.
    Tap(BattleWindow::Instance(), "Bottom/btnMisson");
    ASSERT_TRUE(IsOpen("MissionWindow"));
    const MissionInfo& first = *MissionMgr::Instance().CurMissionList().front();
    ASSERT_TRUE(first.CanComplete());
    int missionReward = first.m_reward;
    diamond = Diamond();
    TapOn(&MissionWindow::Instance().Views().front()->btnCollect->GetNode());
    EXPECT_EQ(Diamond(), diamond + missionReward);
    Play(1.2f);
    Tap(MissionWindow::Instance(), "Root/BG/btnClose");
    EXPECT_FALSE(IsOpen("MissionWindow"));

    // A time warp with them, from the shop behind the gold's "+".
    diamond = Diamond();
    Tap(TopDataWindow::Instance(), "TopData/Gold/btnAdd");
    ASSERT_TRUE(IsOpen("ShopWindow"));
    ShopItemInfo* warp = ShopMgr::Instance().GetTypeList(ShopItemType::TimeWarp).front();
    gold = Gold();
    double reward = warp->GetTimeWarpReward();
    engine::Node* row = NodeOf(ShopWindow::Instance(), "Root/Scroll/groups/TimeWarp/plane/item");
    ASSERT_NE(row, nullptr);
    TapOn(row->Find("BG/btnBuy"));
    EXPECT_GE(Gold(), gold + reward);
    ASSERT_GE(diamond, warp->refShop.Param);
    EXPECT_DOUBLE_EQ(Diamond(), diamond - warp->refShop.Param);
    Tap(TopDataWindow::Instance(), "TopData/btnClose");
    EXPECT_FALSE(IsOpen("ShopWindow"));

    // The warp's gold into the strip's upgrades, by the button on its panel, so that the CEO's
    // bonus shows in the top bar's figures; the rating prompt at level 5 is put off.
    LandStripInfo& bought = *WorldMgr::Instance().GetCurInfo()->landInfo.GetLineInfo(0);
    engine::Node* upgrade = strip->ItemGO()->Find("landingStrip/productLineUI/btnUpgrade");
    ASSERT_NE(upgrade, nullptr);
    while (bought.CheckCanUpgrade() && bought.Level() < 20) {
        int level = bought.Level();
        ASSERT_TRUE(TapNode(GetEngine(), *upgrade));
        Settle(0.1f);
        ASSERT_EQ(bought.Level(), level + 1);
        if (IsOpen("RateWindow")) Tap(RateWindow::Instance(), "Root/BG/btnNo");
    }
    EXPECT_FALSE(IsOpen("RateWindow"));
    EXPECT_GE(bought.Level(), 10);

    // The free hire of a CEO from the deck's CEO button: the income and the top bar rise.
    double income = WorldMgr::Instance().SecondIncome();
    std::string before = IncomeOnTopBar();
    EXPECT_EQ(before, ToolMgr::ACNum(income, false, 3) + "/s");
    Tap(BattleWindow::Instance(), "CounterPanel/CEO/Ceo00/BtnCeo");
    ASSERT_TRUE(IsOpen("CEOWindow"));
    Tap(CEOWindow::Instance(), "Root/BG/hire/btnHire");
    EXPECT_EQ(CEOMgr::Instance().InfoList().front()->Lv, 1);
    Tap(CEOWindow::Instance(), "Root/BG/btnClose");
    EXPECT_FALSE(IsOpen("CEOWindow"));
    double raised = WorldMgr::Instance().SecondIncome();
    EXPECT_GT(raised, income);
    EXPECT_EQ(IncomeOnTopBar(), ToolMgr::ACNum(raised, false, 3) + "/s");
    EXPECT_NE(IncomeOnTopBar(), before);
}
