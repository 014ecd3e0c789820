// A player's first rewards on a fresh deck, all through taps: a cash gift collected from the
// deck's tip column, one turn of the lucky wheel, a time warp bought in the shop.
#include <gtest/gtest.h>

#include "RewardFixture.h"
#include "economy/CurrencyMgr.h"
#include "economy/EconomyRandom.h"
#include "economy/WorldMgr.h"
#include "engine/scene/Node.h"
#include "rewards/ADMgr.h"
#include "rewards/ShopMgr.h"
#include "rewards/TipMgr.h"
#include "ui/BattleWindow.h"
#include "ui/PopInOut.h"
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
};

}  // namespace

TEST_F(RewardScenarioTest, AGiftASpinAndATimeWarp) {
    EarnIncome();
    WindowMgr::Instance().CloseWindow("NewPlaneWindow");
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

    // A time warp, from the shop behind the gold's "+".
    CurrencyMgr::Instance().SetDiamond(Diamond() + 50);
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
    EXPECT_DOUBLE_EQ(Diamond(), diamond - warp->refShop.Param);
    Tap(TopDataWindow::Instance(), "TopData/btnClose");
    EXPECT_FALSE(IsOpen("ShopWindow"));
}
