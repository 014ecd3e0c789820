// The game clock's day change: the daily advertisement limits start again once a day, on the
// device's clock, however that clock is set.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "RewardFixture.h"
#include "boot/GameStart.h"
#include "engine/core/CalendarText.h"
#include "rewards/ADMgr.h"
#include "rewards/TimeMgr.h"
#include "shell/LocalSave.h"

namespace {

constexpr double kHour = 3600;
constexpr double kDay = 86400;

int Resets(const engine::LogCapture& log) {
    return static_cast<int>(std::count_if(log.Entries().begin(), log.Entries().end(),
                                          [](const auto& e) { return e.message == "ResetDay"; }));
}

// "hh:mm:ss" in seconds.
int Seconds(const std::string& text) {
    return std::stoi(text.substr(0, 2)) * 3600 + std::stoi(text.substr(3, 2)) * 60 +
           std::stoi(text.substr(6, 2));
}

class DayChangeTest : public RewardFixture {
  protected:
    DayChangeTest() {
        EarnIncome();
        UseTodaysSpins();
    }
    void UseTodaysSpins() {
        ADMgr& ads = ADMgr::Instance();
        ads.AddRewardPlusCount(AdType::Spin,
                               ADMgr::MaxRewardPlusCount - ads.GetRewardPlusCount(AdType::Spin));
        ASSERT_TRUE(ads.IsMaxRewardPlusCount(AdType::Spin));
    }
    int SecondsToNextDay() { return Seconds(TimeMgr::Instance().GetNexDayIntervalDes()); }
    std::string LastDay() const { return LocalSave::GetString(TimeMgr::LAST_DATE_TIME, ""); }
};

}  // namespace

// The first start takes its day as seen; the first start on a later day starts the limits
// again, once.
TEST_F(DayChangeTest, TheFirstStartNeverResetsAndALaterDayResetsOnce) {
    EXPECT_EQ(LastDay(), "1/1/2026 12:00:00 AM");
    EXPECT_FALSE(TimeMgr::Instance().IsNewPlayer());
    engine::LogCapture log;
    Play(2);
    EXPECT_EQ(Resets(log), 0);
    EXPECT_EQ(SecondsToNextDay(), 14 * 3600 - 2);

    ClosedFor(15 * kHour);  // 01:00 the next day
    Play(3);
    EXPECT_EQ(Resets(log), 1);
    EXPECT_EQ(ADMgr::Instance().GetRewardPlusCount(AdType::Spin), 0);
    EXPECT_EQ(LastDay(), "1/2/2026 12:00:00 AM");
    ClosedFor(kHour);
    Play(3);
    EXPECT_EQ(Resets(log), 1) << "the same day again";
}

// While playing through midnight the limits start again at midnight, once; the countdown runs
// down to it.
TEST_F(DayChangeTest, MidnightWhilePlayingResetsOnce) {
    ClosedFor(14 * kHour - 10);  // 23:59:50
    Play(1);
    EXPECT_LE(SecondsToNextDay(), 10);
    engine::LogCapture log;
    Play(12);
    EXPECT_EQ(Resets(log), 1);
    EXPECT_EQ(SecondsToNextDay(), 24 * 3600 - 3);
    UseTodaysSpins();
    Play(5);
    EXPECT_EQ(Resets(log), 1);
}

// The device's clock set a day ahead while the game watches gives no fresh day: the day
// reference moves with the jump, so the next day still comes at the real midnight.
TEST_F(DayChangeTest, AClockJumpedForwardWhilePlayingGivesNoFreshDay) {
    engine::LogCapture log;
    clock.JumpSeconds(kDay);
    Play(2);
    EXPECT_EQ(Resets(log), 0);
    EXPECT_TRUE(ADMgr::Instance().IsMaxRewardPlusCount(AdType::Spin));
    EXPECT_NEAR(SecondsToNextDay(), 14 * 3600, 5);
    clock.JumpSeconds(kDay);
    Play(2);
    EXPECT_EQ(Resets(log), 0);

    clock.AdvanceSeconds(14 * kHour);  // the real midnight
    Play(2);
    EXPECT_EQ(Resets(log), 1);
}

// Set back a day while the game watches, or while it was closed, the clock neither holds the
// next day back nor shows more than a day to wait.
TEST_F(DayChangeTest, AClockSetBackNeitherBlocksTheDayNorCountsMoreThanADay) {
    engine::LogCapture log;
    clock.JumpSeconds(-kDay);
    Play(2);
    EXPECT_NEAR(SecondsToNextDay(), 14 * 3600, 5);
    clock.AdvanceSeconds(14 * kHour);
    Play(2);
    EXPECT_EQ(Resets(log), 1);

    UseTodaysSpins();
    GetEngine().Quit();
    RestartEngine();
    clock.JumpSeconds(-3 * kDay);
    StartGame();
    RunFrames(1);
    Play(2);
    EXPECT_LE(SecondsToNextDay(), 24 * 3600);
    EXPECT_EQ(Resets(log), 1);
    clock.AdvanceSeconds(kDay);
    Play(2);
    EXPECT_EQ(Resets(log), 2);
}

// A clock far in the future, a damaged day and a damaged last wall time are taken in their
// stride: nothing overflows, the countdown stays within a day and the game goes on.
TEST_F(DayChangeTest, AFarFutureClockAndDamagedTimesOverflowNothing) {
    clock.SetUnixMilliseconds(std::numeric_limits<std::int64_t>::max() / 2);
    Play(2);
    EXPECT_EQ(TimeMgr::Instance().GetTimeStamp(true), engine::calendar::kLastMoment);
    int left = SecondsToNextDay();
    EXPECT_GE(left, 0);
    EXPECT_LE(left, 24 * 3600);
    clock.SetUnixMilliseconds(1767261600000);
    Play(2);
    EXPECT_LE(SecondsToNextDay(), 24 * 3600);

    GetEngine().Quit();
    LocalSave::SetString(TimeMgr::LAST_DATE_TIME, "13/45/2026 99:00:00 XM");
    LocalSave::SetString(TimeMgr::LAST_WALL_TIME, "99999999999999999999999");
    LocalSave::SaveData();
    engine::LogCapture log;
    RestartEngine();
    StartGame();
    RunFrames(1);
    Play(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LAST_DATE_TIME holds no date"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LAST_WALL_TIME holds no time"));
    EXPECT_EQ(LastDay(), "1/1/2026 12:00:00 AM");
    EXPECT_LE(SecondsToNextDay(), 24 * 3600);
}

// With income the clock ticks the countdown every second and counts whole minutes of play for
// the missions.
TEST_F(DayChangeTest, WithIncomeTheClockTicksEverySecondAndCountsMinutes) {
    MessageLog messages({SendType::RefreshRewardPlusTime, SendType::MissionValueAdd});
    Play(61);
    EXPECT_EQ(TimeMgr::Instance().CountMinute(), 1);
    ASSERT_EQ(messages.Count(SendType::MissionValueAdd), 1);
    EXPECT_EQ(messages.Last(SendType::MissionValueAdd).Enum<MissionType>(0), MissionType::PlayTime);
    EXPECT_NEAR(messages.Count(SendType::RefreshRewardPlusTime), 61, 1);
    EXPECT_NEAR(Seconds(messages.Last(SendType::RefreshRewardPlusTime).String(0)),
                SecondsToNextDay(), 1);
    ClosedFor(0);
    EXPECT_EQ(TimeMgr::Instance().CountMinute(), 1) << "saved";
}
