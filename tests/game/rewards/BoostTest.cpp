// Income boosts on the wall clock: bought packs add their time, running kinds add their factors,
// and the time runs on while the game is closed, but never longer because the clock went back.
#include <gtest/gtest.h>

#include "RewardFixture.h"
#include "boot/GameStart.h"
#include "economy/BoostMul.h"
#include "rewards/BoostMgr.h"
#include "rewards/OfflineMgr.h"
#include "shell/LocalSave.h"
#include "ui/WindowMgr.h"

namespace {

// Packs of the boost table: index, kind, seconds.
constexpr int kX2Pack = 1;   // x2, 7200 s
constexpr int kX5Pack = 3;   // x5, 2700 s
constexpr int kX20Pack = 5;  // x20, 600 s

class BoostTest : public RewardFixture {
  protected:
    BoostMgr& Boosts() { return BoostMgr::Instance(); }
    BoostTimer& Timer(BoostType type) { return *Boosts().GetTimer(type); }
    std::int64_t Left(BoostType type) { return Timer(type).TotalTime() - Now(); }
};

}  // namespace

TEST_F(BoostTest, PacksAddUpOnWhatIsLeftAndStartFromNowOnceRunOut) {
    std::int64_t start = Now();
    Boosts().AddBoost(kX2Pack, true, false);
    EXPECT_EQ(Timer(BoostType::Boost_x2).TotalTime(), start + 7200);
    EXPECT_EQ(Timer(BoostType::Boost_x2).LastTime(), start);
    EXPECT_EQ(Boosts().GetInfo(kX2Pack)->BoostBackpack(), 0) << "used at once";
    Play(100);
    Boosts().AddBoost(kX2Pack, true, false);
    EXPECT_EQ(Timer(BoostType::Boost_x2).TotalTime(), start + 14400);

    ClosedFor(14400);
    EXPECT_FALSE(Timer(BoostType::Boost_x2).InUse());
    EXPECT_EQ(Boosts().GetTotalMul(), 1);
    Boosts().AddBoost(kX2Pack, true, false);
    EXPECT_EQ(Timer(BoostType::Boost_x2).TotalTime(), Now() + 7200) << "not on the old end";
}

// x2 and x5 at once pay x7; when the x5 runs out the total is 2 within a second, announced once.
TEST_F(BoostTest, TheFactorsOfRunningKindsAddUp) {
    EXPECT_EQ(Boosts().GetTotalMul(), 1);
    EXPECT_EQ(Boosts().GetBoostMulDes(), "");
    Boosts().AddBoost(kX2Pack, true, false);
    Boosts().AddBoost(kX5Pack, true, false);
    EXPECT_EQ(Boosts().GetTotalMul(), 7);
    EXPECT_EQ(BoostMul::Get().GetTotalMul(), 7) << "what the departures read";
    EXPECT_EQ(Boosts().GetBoostMulDes(), "x7");

    MessageLog messages({SendType::TotalBoostMulChange});
    clock.AdvanceSeconds(2700 - 1);
    Play(0.5f);
    EXPECT_EQ(Boosts().GetTotalMul(), 7);
    Play(1.1f);
    EXPECT_EQ(Boosts().GetTotalMul(), 2);
    EXPECT_EQ(Boosts().GetBoostMulDes(), "x2");
    Play(3);
    EXPECT_EQ(messages.Count(SendType::TotalBoostMulChange), 1);
}

// A boost bought just before closing runs on after the restart while its end has not passed.
TEST_F(BoostTest, ABoostRunsOnWhileTheGameIsClosed) {
    Boosts().AddBoost(kX20Pack, true, false);
    ClosedFor(300);
    EXPECT_TRUE(Timer(BoostType::Boost_x20).InUse());
    EXPECT_EQ(Boosts().GetTotalMul(), 20);
    EXPECT_EQ(Left(BoostType::Boost_x20), 300);
    ClosedFor(301);
    EXPECT_FALSE(Timer(BoostType::Boost_x20).InUse());
    EXPECT_EQ(Boosts().GetTotalMul(), 1);
}

// The device's clock set back, while playing or while closed, keeps the time a boost had; set
// forward while playing, the boost keeps it too.
TEST_F(BoostTest, AClockSetBackNeverLengthensABoost) {
    Boosts().AddBoost(kX20Pack, true, false);
    Play(100);
    EXPECT_EQ(Left(BoostType::Boost_x20), 500);
    clock.JumpSeconds(-86400);
    Play(1);
    EXPECT_EQ(Left(BoostType::Boost_x20), 499);
    clock.JumpSeconds(86400 * 3);
    Play(1);
    EXPECT_EQ(Left(BoostType::Boost_x20), 498);

    GetEngine().Quit();
    RestartEngine();
    clock.JumpSeconds(-86400 * 5);
    StartGame();
    RunFrames(1);
    Play(1);
    EXPECT_EQ(Left(BoostType::Boost_x20), 497);
    EXPECT_TRUE(Timer(BoostType::Boost_x20).InUse());
    clock.AdvanceSeconds(497);
    Play(1.1f);
    EXPECT_FALSE(Timer(BoostType::Boost_x20).InUse());
}

TEST_F(BoostTest, UsingMoreThanOwnedOrAnUnknownPackChangesNothing) {
    engine::LogCapture log;
    Boosts().GetInfo(kX2Pack)->Use(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Not much boost_1"));
    Boosts().AddBoost(99, true, false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no boost row 99 among 10 rows"));
    EXPECT_EQ(Boosts().GetTotalMul(), 1);
    Boosts().AddBoost(kX5Pack, false, false);
    EXPECT_EQ(Boosts().GetInfo(kX5Pack)->BoostBackpack(), 1) << "kept in stock";
    EXPECT_EQ(Boosts().GetTotalMul(), 1);
}

// What the kinds had left at the last save, shortest first, and the income of a span walked
// through them: each stretch pays the factors of the kinds still running in it.
TEST_F(BoostTest, TheBoostsOfTheLastSaveWeighAnOfflineSpan) {
    Boosts().AddBoost(kX2Pack, true, false);
    Boosts().AddBoost(kX5Pack, true, false);
    Play(10);
    GetEngine().SetFocus(false);
    auto list = Boosts().GetUseTimeDic();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], (std::pair<float, std::int64_t>{5, 2690}));
    EXPECT_EQ(list[1], (std::pair<float, std::int64_t>{2, 7190}));
    const OfflineMgr& offline = OfflineMgr::Instance();
    EXPECT_DOUBLE_EQ(offline.GetBoostedIncome(1000, 1), 7000);
    EXPECT_DOUBLE_EQ(offline.GetBoostedIncome(10000, 1), 7 * 2690 + 2 * 4500 + 1 * 2810);
    EXPECT_FLOAT_EQ(offline.GetAwayProfitMul(), 0.1f);
}

// Damaged times in the save read as nothing running (or the calendar's end), each with one
// error line, and the game goes on without an offer.
TEST_F(BoostTest, DamagedTimesInTheSaveAreReplacedWithALine) {
    GetEngine().Quit();
    LocalSave::SetString("BoostTotalTime_Boost_x2", "soon");
    LocalSave::SetString("BoostLastTime_Boost_x5", "-7");
    LocalSave::SetString(OfflineMgr::OFFLINE_DATE, "999999999999999");
    LocalSave::SaveData();
    engine::LogCapture log;
    RestartEngine();
    StartGame();
    RunFrames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "BoostTotalTime_Boost_x2 holds no time"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "BoostLastTime_Boost_x5 holds -7"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "OfflineDate holds 999999999999999"));
    EXPECT_TRUE(log.Contains("OffTime :0"));
    EXPECT_EQ(Timer(BoostType::Boost_x2).TotalTime(), 0);
    EXPECT_EQ(Timer(BoostType::Boost_x5).LastTime(), 0);
    EXPECT_EQ(Boosts().GetTotalMul(), 1);
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("OfflineWindow"));
}
