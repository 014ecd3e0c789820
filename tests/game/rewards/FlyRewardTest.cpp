// The flying reward: offered after every minute of play with income, it floats in, drifts from
// side to side, leaves after 30 s, and a tap on it leads to its claim.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RewardFixture.h"
#include "economy/CurrencyMgr.h"
#include "economy/EconomyRandom.h"
#include "economy/WorldMgr.h"
#include "rewards/ADMgr.h"
#include "rewards/BoostMgr.h"
#include "scene/FlyRewardProxy.h"
#include "shell/Send.h"
#include "ui/BattleWindow.h"
#include "ui/FlyRewardWindow.h"

namespace {

class FlyRewardTest : public RewardFixture {
  protected:
    FlyRewardTest() { EconomyRandom::Seed(7); }
    FlyRewardProxy& Reward() {
        FlyRewardProxy* proxy = BattleWindow::Instance().FlyReward();
        EXPECT_NE(proxy, nullptr);
        return *proxy;
    }
    // Earns, and plays until the reward is offered.
    void Offer() {
        EarnIncome();
        Play(BoostMgr::MAX_SHOW_FLY_TIME + 0.1f);
        ASSERT_TRUE(Reward().IsShown());
    }
    // The wanders that start while playing `seconds`: each one's target and side.
    struct Wander {
        engine::Vec3 target;
        int dir;
    };
    std::vector<Wander> Wanders(float seconds) {
        std::vector<Wander> wanders;
        int dir = Reward().Dir();
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            Play(1.0f / 60.0f);
            if (Reward().Dir() != dir) {
                dir = Reward().Dir();
                wanders.push_back({Reward().RepePos(), dir});
            }
        }
        return wanders;
    }
    bool WindowOpen() { return WindowMgr::Instance().IsOpen("FlyRewardWindow"); }
};

}  // namespace

// Nothing is offered while the deck earns nothing; with income the offer comes after a minute,
// and never a second one before the first has gone.
TEST_F(FlyRewardTest, OfferedAfterAMinuteOfIncomeAndNeverTwice) {
    MessageLog messages({SendType::ShowFlyReward, SendType::HideFlyReward});
    Play(70);
    EXPECT_EQ(messages.Count(SendType::ShowFlyReward), 0);
    EXPECT_FALSE(Reward().IsShown());
    EarnIncome();
    Play(59);
    EXPECT_EQ(messages.Count(SendType::ShowFlyReward), 0);
    Play(1.5f);
    EXPECT_EQ(messages.Count(SendType::ShowFlyReward), 1);
    EXPECT_TRUE(Reward().IsShown());
    Play(25);
    EXPECT_EQ(messages.Count(SendType::ShowFlyReward), 1);
    EXPECT_EQ(messages.Count(SendType::HideFlyReward), 0);
}

// It floats in from the side, then every wander goes to another target on the other side; after
// 30 s it flies off and is gone, and nothing of it runs on.
TEST_F(FlyRewardTest, ItWandersSideToSideAndLeavesAfterThirtySeconds) {
    MessageLog messages({SendType::HideFlyReward});
    Offer();
    EXPECT_GT(std::abs(Reward().Position().x), 3.5f) << "enters from the side";
    std::vector<Wander> wanders = Wanders(29);
    ASSERT_GE(wanders.size(), 4u);
    for (size_t i = 1; i < wanders.size(); ++i) {
        EXPECT_EQ(wanders[i].dir, -wanders[i - 1].dir);
        EXPECT_NE(wanders[i].target, wanders[i - 1].target);
    }
    EXPECT_TRUE(Reward().IsShown());
    Play(3.5f);
    EXPECT_FALSE(Reward().IsShown());
    EXPECT_EQ(messages.Count(SendType::HideFlyReward), 1);
    EXPECT_FALSE(BoostMgr::Instance().IsShowFly());
    EXPECT_FALSE(Reward().IsWandering());
    engine::Vec3 gone = Reward().Position();
    Play(10);
    EXPECT_EQ(Reward().Position(), gone);
}

// Hidden during the pause between wanders, the reward stops for good: the next offer runs one
// wander at a time, not one more for every earlier offer.
TEST_F(FlyRewardTest, AHiddenRewardStopsWanderingAndTheNextRunsAlone) {
    Offer();
    Play(2 + FlyRewardProxy::ANIM_TIME + 1);  // in the first pause
    ASSERT_TRUE(Reward().IsWandering());
    Reward().Hide();
    EXPECT_FALSE(Reward().IsWandering());
    int dir = Reward().Dir();
    Play(FlyRewardProxy::WAIT_TIME + 1);
    EXPECT_EQ(Reward().Dir(), dir) << "a hidden reward wandered on";

    Send::SendMsg(SendType::ShowFlyReward);
    // Entry 2 s, then a wander every 7 s: three in 20 s.
    EXPECT_EQ(Wanders(20).size(), 3u);
}

// A tap hides it and opens the claim; while the speed boost runs it always offers cash, worth a
// hundred seconds of income.
TEST_F(FlyRewardTest, ATapOpensItsClaimAndTheSpeedBoostLeavesOnlyCash) {
    Send::SendMsg(SendType::OpenBoost);
    Offer();
    EXPECT_EQ(Reward().CurRewardType(), FlyRewardType::Coin);
    EXPECT_DOUBLE_EQ(Reward().Reward(), WorldMgr::Instance().SecondIncome() * 100);
    TapOn(Reward().GetNode().Find("Button"));
    EXPECT_FALSE(Reward().IsShown());
    EXPECT_FALSE(BoostMgr::Instance().IsShowFly());
    ASSERT_TRUE(WindowOpen());
    EXPECT_EQ(FlyRewardWindow::Instance().CurRewardType(), FlyRewardType::Coin);

    for (int offer = 0; offer < 10; ++offer) {
        Reward().Show();
        EXPECT_EQ(Reward().CurRewardType(), FlyRewardType::Coin);
    }
}

// The claim window pays through the sponsor break: cash into the balance, the boosts switched
// on; closing it pays nothing.
TEST_F(FlyRewardTest, TheClaimPaysThroughTheBreak) {
    EarnIncome();
    FlyRewardWindow& window = FlyRewardWindow::Instance();
    window.OpenWindow(FlyRewardType::Coin, 5000);
    Settle();
    double gold = CurrencyMgr::Instance().Gold();
    Tap(window, "Root/BG/Coin/btnAD");
    WatchSponsorBreak();
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), gold + 5000);
    EXPECT_FALSE(WindowOpen());

    window.OpenWindow(FlyRewardType::Boost, 0);
    Settle();
    Tap(window, "Root/BG/Boost/btnAD");
    WatchSponsorBreak();
    EXPECT_TRUE(ADMgr::Instance().speedInUse());

    window.OpenWindow(FlyRewardType::DoubleGain, 0);
    Settle();
    Tap(window, "Root/BG/btnClose");
    Play(6);
    EXPECT_FALSE(ADMgr::Instance().doubleGainInUse());
    window.OpenWindow(FlyRewardType::DoubleGain, 0);
    Settle();
    Tap(window, "Root/BG/DoubleGain/btnAD");
    WatchSponsorBreak();
    EXPECT_TRUE(ADMgr::Instance().doubleGainInUse());
}

// The deck stopped (the campaign map), the reward holds still; back on the deck it moves on.
TEST_F(FlyRewardTest, ItHoldsStillWhileTheDeckIsStopped) {
    Offer();
    Play(1);
    Send::SendMsg(SendType::StopWorld, Args::Of(true));
    engine::Vec3 held = Reward().Position();
    Play(12);
    EXPECT_EQ(Reward().Position(), held);
    Send::SendMsg(SendType::StopWorld, Args::Of(false));
    Play(1);
    EXPECT_NE(Reward().Position(), held);
}
