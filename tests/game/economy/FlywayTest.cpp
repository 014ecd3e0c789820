/*
 * Checks the flyways: which one a waiting plane gets, how long the launch countdown takes, and
 * what buying and upgrading them costs and announces. A countdown is started on the model and then
 * driven by world updates, with the result read from the callbacks and from canCount. The expected
 * times come from one rule, five seconds divided by a speed multiplier that grows by 0.1 per level
 * and is doubled by the speed boost.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "EconomyFixture.h"
#include "rewards/ADMgr.h"
#include "rewards/GuideMgr.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"

namespace {

class FlywayTest : public EconomyFixture {
  protected:
    FlywayTest() { StartEconomy(); }
    // Seconds from StartCount to countFinish, in frames of 1/64 s.
    float LaunchTime(FlyInfo& fly) {
        bool finished = false;
        fly.countFinish = [&finished] { finished = true; };
        fly.StartCount();
        float elapsed = 0;
        // The limit of ten seconds ends the loop when a countdown never finishes. The longest
        // expected one takes five, so the comparison then fails instead of the test hanging.
        while (!finished && elapsed < 10) {
            Worlds().Update(1.0f / 64);
            elapsed += 1.0f / 64;
        }
        // The callback refers to a local variable, so it must not outlive this call.
        fly.countFinish = nullptr;
        return elapsed;
    }
};

TEST_F(FlywayTest, APlaneGetsTheFirstUnlockedFlywayThatIsFree) {
    struct Case {
        std::set<int> unlocked;
        std::set<int> inUse;
        int expected;
    };
    // The result is the lowest index that is both unlocked and not in use, or -1. With 0 and 2
    // unlocked and 0 in use it is 2, since the locked flyway 1 is passed over.
    const Case cases[] = {
        {{}, {}, -1},       {{0}, {0}, -1}, {{0, 2}, {0}, 2},
        {{0, 1, 2}, {}, 0}, {{1}, {}, 1},   {{0, 1, 2}, {0, 1, 2}, -1},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < 3; ++i) {
            Fly(i).SetState(c.unlocked.count(i) ? UnlockState::Unlock : UnlockState::Lock);
            Fly(i).inUse = c.inUse.count(i) > 0;
        }
        EXPECT_EQ(Worlds().GetEmptyFly(), c.expected);
        EXPECT_EQ(Worlds().CheckCanFly(), c.expected >= 0);
    }
}

TEST_F(FlywayTest, TheCountdownShortensWithTheLevelAndHalvesWithTheSpeedBoost) {
    struct Case {
        int level;
        bool boost;
        float seconds;
    };
    // Level 11 has the multiplier 1 + 10 * 0.1 = 2, so 5 seconds become 2.5, and 1.25 with the
    // boost. Level 25 has 3.4.
    const Case cases[] = {{1, false, 5.0f},
                          {11, false, 2.5f},
                          {25, false, 5.0f / 3.4f},
                          {1, true, 2.5f},
                          {11, true, 1.25f}};
    FlyInfo& fly = Fly(0);
    fly.SetState(UnlockState::Unlock);
    std::vector<float> fractions;
    fly.refreshCount = [&fractions](float fraction) { fractions.push_back(fraction); };
    for (const auto& c : cases) {
        fly.SetLevel(c.level);
        fly.RefreshData();
        ADMgr::Instance().SetSpeedInUse(c.boost);
        // The callback can only come on a frame, so the measured time may be off by one frame of
        // 1/64 second.
        EXPECT_NEAR(LaunchTime(fly), c.seconds, 1.0f / 64) << c.level << " " << c.boost;
        EXPECT_FALSE(fly.canCount);
        EXPECT_EQ(fractions.back(), 0);  // the last step reports the restarted countdown
        EXPECT_NEAR(Worlds().GetRunwayTime(0), 5.0 / fly.GetMul(), 1e-6);
    }
    // A locked flyway does not count down.
    fly.SetState(UnlockState::Lock);
    fly.StartCount();
    Step(10);
    // StartCount still marks the countdown as running, but ten seconds of updates do not finish
    // it.
    EXPECT_TRUE(fly.canCount);
}

TEST_F(FlywayTest, UnlockingOffersTheNextAndTheLastOffersNothing) {
    MessageLog messages({SendType::UnlockFlyway, SendType::EnableNewBtn, SendType::NextGuide});
    engine::LogCapture log;
    int created = 0;
    World().runwayInfo.createNewLine = [&created] { ++created; };
    SetGold(1e7);
    Fly(0).Unlock(false);
    EXPECT_EQ(Fly(1).State(), UnlockState::WaitUnlock);
    Fly(1).Unlock(false);
    Fly(2).Unlock(false);
    // The first flyway is free, the second costs 8000 and the third 2000000.
    EXPECT_DOUBLE_EQ(Gold(), 1e7 - 8000 - 2e6);
    // The first two purchases each offer a next line. The third has none to offer and posts
    // EnableNewBtn instead.
    EXPECT_EQ(created, 2);
    EXPECT_EQ(messages.Count(SendType::UnlockFlyway), 3);
    EXPECT_EQ(messages.Count(SendType::EnableNewBtn), 1);
    EXPECT_EQ(messages.Count(SendType::NextGuide), 0);
    // The event counts from one: world 1, third flyway.
    EXPECT_TRUE(log.Contains("{\"event\":\"FlyWay_Unlock\",\"args\":[1,3]}"));
}

TEST_F(FlywayTest, DuringTheGuideAFlywayIsBoughtOnlyAtItsStep) {
    GuideMgr::Instance().SetIsGuide(true);
    MessageLog messages({SendType::UnlockFlyway, SendType::NextGuide});
    SetGold(100);
    // Every step tried here differs from 2, the step at which the purchase goes through below. The
    // first flyway costs nothing, so a lack of gold cannot be what stops it.
    for (int step : {-1, 0, 1, 3, 6}) {
        GuideMgr::Instance().SetGuideNum(step);
        Fly(0).Unlock(false);
        Fly(1).Unlock(false);
    }
    EXPECT_EQ(Fly(0).State(), UnlockState::WaitUnlock);
    // Still locked and not merely waiting, because a flyway is offered only once the one before it
    // is bought.
    EXPECT_EQ(Fly(1).State(), UnlockState::Lock);
    EXPECT_DOUBLE_EQ(Gold(), 100);
    EXPECT_EQ(messages.Count(SendType::UnlockFlyway), 0);
    GuideMgr::Instance().SetGuideNum(2);
    Fly(0).Unlock(false);
    EXPECT_EQ(Fly(0).State(), UnlockState::Unlock);
    EXPECT_EQ(messages.Count(SendType::NextGuide), 1);
}

TEST_F(FlywayTest, TheRunwayUpgradeMessageLevelsTheFlywayAndItsSpeed) {
    MessageLog messages({SendType::LineUpgrade, SendType::CheckPlane});
    Fly(0).Unlock(false);
    SetGold(1000);
    Send::SendMsg(SendType::UpgradeLine, Args::Of(UsingType::Runway, UpgradeLineType::Upgrade, 0));
    // A message for another kind of line must leave the flyway alone, so the level below is 2 and
    // not 3.
    Send::SendMsg(SendType::UpgradeLine, Args::Of(UsingType::Worker, UpgradeLineType::Speed, 0));
    EXPECT_EQ(Fly(0).Level(), 2);
    EXPECT_DOUBLE_EQ(Gold(), 1000 - 120);  // flyways pay the whole base cost
    EXPECT_FLOAT_EQ(Fly(0).GetMul(), 1.1f);
    EXPECT_EQ(messages.Count(SendType::LineUpgrade), 1);
    // The launch animation follows the speed boost.
    float animSpeed = 0;
    Fly(0).refreshAnim = [&animSpeed](float speed) { animSpeed = speed; };
    ADMgr::Instance().SetSpeedInUse(true);
    Send::SendMsg(SendType::UseAD, Args::Of(ADType::Speed, true));
    // The multiplier 1.1 of level 2, doubled by the boost.
    EXPECT_FLOAT_EQ(animSpeed, 2.2f);
    ADMgr::Instance().SetSpeedInUse(false);
    // The boost is off by now, so a refresh would report 1.1. The value stays at 2.2 because a
    // message about another advertisement does not touch the animation.
    Send::SendMsg(SendType::UseAD, Args::Of(ADType::DoubleGain, false));
    EXPECT_FLOAT_EQ(animSpeed, 2.2f);
    // Freeing a flyway calls a waiting plane.
    Fly(0).SetUse(true);
    Fly(0).SetUse(false);
    EXPECT_EQ(messages.Count(SendType::CheckPlane), 1);
}

}  // namespace
