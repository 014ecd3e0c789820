// The top bar through the player's taps: the balances follow the currencies, the "+" buttons and
// the settings button open their windows, the close button closes the window that asked for
// it, and reward icons fly into the balance and go back to the pool.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <set>

#include "HudFixture.h"
#include "boot/GameStateMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/ToolMgr.h"
#include "economy/WorldMgr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell/ObjectPool.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"
#include "ui/FxCoinProxy.h"
#include "ui/SettingWindow.h"
#include "ui/TopDataWindow.h"

namespace {

constexpr const char* kGold = "TopData/Gold/txt";
constexpr const char* kDiamond = "TopData/Diamond/txt";

class TopBarTest : public HudFixture {
  protected:
    // The flying icons handed out now, with their proxies.
    std::vector<FxCoinProxy*> Flying() {
        std::vector<FxCoinProxy*> coins;
        engine::Node* root = TopBar().GetNode().Find("FlyRoot");
        for (int i = 0; root && i < root->ChildCount(); ++i)
            if (auto* coin = root->Child(i)->GetComponent<FxCoinProxy>()) coins.push_back(coin);
        return coins;
    }
    engine::Vec3 IconAt(const char* path) { return NodeOf(TopBar(), path)->Position(); }
};

}  // namespace

// A rise rolls up to the new balance in the short form; a purchase shows at once.
TEST_F(TopBarTest, TheBalancesFollowTheCurrenciesInTheShortForm) {
    EXPECT_EQ(TextAt(TopBar(), kGold), "0");
    CurrencyMgr::Instance().SetGold(1234567);
    RunFrames(6);
    std::string rolling = TextAt(TopBar(), kGold);
    EXPECT_NE(rolling, "0");
    EXPECT_NE(rolling, "1.23M") << "the balance rolls up";
    Settle(0.5f);
    EXPECT_EQ(TextAt(TopBar(), kGold), "1.23M");

    CurrencyMgr::Instance().MinusGold(1234567 - 950);
    RunFrames(1);
    EXPECT_EQ(TextAt(TopBar(), kGold), "950");

    CurrencyMgr::Instance().SetDiamond(45600);
    Settle(0.5f);
    EXPECT_EQ(TextAt(TopBar(), kDiamond), "45.6K");
}

TEST_F(TopBarTest, TheIncomeUnderTheGoldFollowsTheWorld) {
    EXPECT_EQ(TextAt(TopBar(), "TopData/txtIncome"), "0/s");
    UnlockStrip(0);
    RunFrames(1);
    EXPECT_EQ(TextAt(TopBar(), "TopData/txtIncome"),
              ToolMgr::ACNum(WorldMgr::Instance().SecondIncome(), false, 3) + "/s");
}

// The shop does not exist: both "+" buttons ask the framework for it, which logs its line, and
// the game goes on; the settings button opens the settings. Every tap clicks and is felt.
TEST_F(TopBarTest, ThePlusButtonsAskForTheShopAndTheGearOpensTheSettings) {
    engine::LogCapture log;
    Tap(TopBar(), "TopData/Gold/btnAdd");
    EXPECT_TRUE(OpenedOrMissing(log, "ShopWindow"));
    Tap(TopBar(), "TopData/Diamond/btnAdd");
    EXPECT_EQ(Plays("click"), 2);
    EXPECT_EQ(Haptics(), 2);

    Tap(TopBar(), "TopData/btnSetting");
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("SettingWindow"));
    Tap(SettingWindow::Instance(), "Root/BG/btnClose");
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("SettingWindow"));
    EXPECT_EQ(Plays("click"), 4);
}

// The close button shows when a window asks for it, closes that window and goes away; with no
// window named it only clicks. The deck window lies under the bar, as a shop-like window would.
TEST_F(TopBarTest, TheCloseButtonClosesTheWindowThatAskedForIt) {
    EXPECT_FALSE(IsShownAt(TopBar(), "TopData/btnClose"));
    Send::SendMsg(SendType::ShowTopClose, Args::Of("BattleWindow"));
    Settle();
    ASSERT_TRUE(IsShownAt(TopBar(), "TopData/btnClose"));
    Tap(TopBar(), "TopData/btnClose");
    EXPECT_EQ(WindowMgr::Instance().OpenList(), std::vector<std::string>{"TopDataWindow"});
    EXPECT_FALSE(IsShownAt(TopBar(), "TopData/btnClose"));
    EXPECT_FALSE(NodeOf(TopBar(), "TopData/btnClose")->ActiveSelf()) << "it has shrunk away";

    Send::SendMsg(SendType::ShowTopClose, Args::Of(""));
    Settle();
    ClearSounds();
    Tap(TopBar(), "TopData/btnClose");
    EXPECT_EQ(Plays("click"), 1);
    EXPECT_EQ(Haptics(), 1);
    EXPECT_EQ(WindowMgr::Instance().OpenList(), std::vector<std::string>{"TopDataWindow"});
}

TEST_F(TopBarTest, TheBarAndTheWindowHideWithoutClosing) {
    Send::SendMsg(SendType::EnableTopData, Args::Of(false));
    Settle();
    EXPECT_FALSE(NodeOf(TopBar(), "TopData")->ActiveSelf());
    Send::SendMsg(SendType::EnableTopData, Args::Of(true));
    Settle();
    EXPECT_TRUE(IsShownAt(TopBar(), "TopData"));

    TopBar().EnableWindow(false);
    EXPECT_TRUE(TopBar().GetNode().ActiveSelf()) << "it fades away";
    Settle();
    EXPECT_FALSE(TopBar().GetNode().ActiveSelf());
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("TopDataWindow"));
    TopBar().EnableWindow(true);
    EXPECT_TRUE(TopBar().GetNode().ActiveSelf());
}

// Ten coins from a point of the 750-unit screen: each bursts out 0.75 units (120 canvas units)
// in its own direction, then all fly into the gold icon and go back to the pool; gold arriving
// is heard, though not once per coin.
TEST_F(TopBarTest, FlyingCoinsScatterConvergeOnTheBalanceAndReturnToThePool) {
    engine::Vec2 from(375, 600);
    Send::SendMsg(SendType::ShowFlyCoin,
                  Args::Of(CurrencyType::Gold, engine::Vec3(from, 0), 10, true));
    std::vector<FxCoinProxy*> coins = Flying();
    ASSERT_EQ(coins.size(), 10u);
    engine::Vec3 start = coins[0]->spawnPos;
    // The point of the 750-unit screen, from its bottom-left corner, where the canvas shows it.
    engine::Node& canvas = *TopBar().GetNode().Parent();
    engine::Vec2 size = canvas.GetComponent<engine::ui::RectTransform>()->Size();
    EXPECT_NEAR(start.x, canvas.Position().x + from.x - size.x / 2, 0.01f);
    EXPECT_NEAR(start.y, canvas.Position().y + from.y - size.y / 2, 0.01f);
    std::set<std::pair<long, long>> directions;
    for (FxCoinProxy* coin : coins) {
        EXPECT_EQ(coin->spawnPos, start);
        EXPECT_EQ(coin->targetPos, IconAt("TopData/Gold/icon"));
        EXPECT_NEAR(glm::distance(coin->flyPos, start), 0.75f * FxCoinProxy::kCanvasUnitsPerUnit,
                    1e-3);
        EXPECT_EQ(coin->imgCoin->GetSprite()->path, "Atlas/UI/coin_02");
        directions.insert({std::lround(coin->flyPos.x), std::lround(coin->flyPos.y)});
    }
    EXPECT_GE(directions.size(), 8u) << "the coins scatter in different directions";

    Settle(0.4f);
    for (FxCoinProxy* coin : Flying())
        EXPECT_LT(glm::distance(coin->GetNode().Position(), coin->targetPos),
                  glm::distance(coin->flyPos, coin->targetPos))
            << "past the burst, on the way in";
    Settle(2.0f);
    EXPECT_TRUE(Flying().empty());
    ObjectPool::Counts counts = ObjectPool::Instance().CountsOf("FxFly(Clone)");
    EXPECT_EQ(counts.inUse, 0);
    EXPECT_EQ(counts.created, 10);
    EXPECT_EQ(ObjectPool::Instance().IdleCount("FxFly(Clone)"), 10u);
    EXPECT_GE(Plays("money"), 1);
    EXPECT_LE(Plays("money"), 3);

    // The pool's icons serve the next reward; a diamond flies to the diamonds. None for 0.
    Send::SendMsg(SendType::ShowFlyCoin,
                  Args::Of(CurrencyType::Diamond, IconAt("TopData/Gold/icon"), 0, false));
    EXPECT_TRUE(Flying().empty());
    Send::SendMsg(SendType::ShowFlyCoin,
                  Args::Of(CurrencyType::Diamond, IconAt("TopData/Gold/icon"), 2, false));
    ASSERT_EQ(Flying().size(), 2u);
    EXPECT_EQ(Flying()[0]->spawnPos, IconAt("TopData/Gold/icon"));
    EXPECT_EQ(Flying()[0]->targetPos, IconAt("TopData/Diamond/icon"));
    EXPECT_EQ(Flying()[0]->imgCoin->GetSprite()->path, "Atlas/UI/diamond_11");
    EXPECT_EQ(ObjectPool::Instance().CountsOf("FxFly(Clone)").created, 10);
}

// The close button goes with the shop however the shop closes: by the window manager (as a
// campaign state switch or another window closes it), or by the game's state switch and back.
TEST_F(TopBarTest, TheCloseButtonGoesWithTheShopHoweverItCloses) {
    struct Case {
        const char* how;
        void (*close)();
    };
    const Case cases[] = {
        {"the window manager", [] { WindowMgr::Instance().CloseWindow("ShopWindow"); }},
        {"a game state switch and back",
         [] {
             GameStateMgr::Instance().SwitchState(GameState::Main);
             GameStateMgr::Instance().SwitchState(GameState::Battle);
         }},
    };
    for (const Case& c : cases) {
        Tap(TopBar(), "TopData/Gold/btnAdd");
        ASSERT_TRUE(WindowMgr::Instance().IsOpen("ShopWindow")) << c.how;
        ASSERT_TRUE(IsShownAt(TopBar(), "TopData/btnClose")) << c.how;
        c.close();
        Settle();
        EXPECT_FALSE(WindowMgr::Instance().IsOpen("ShopWindow")) << c.how;
        EXPECT_FALSE(IsShownAt(TopBar(), "TopData/btnClose")) << c.how;
        // A close button shown for a window that is open stays.
        Send::SendMsg(SendType::ShowTopClose, Args::Of("TopDataWindow"));
        Settle();
        EXPECT_TRUE(IsShownAt(TopBar(), "TopData/btnClose")) << c.how;
        Send::SendMsg(SendType::ShowTopClose, Args::Of(""));
        Settle();
    }
}
