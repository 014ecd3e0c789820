#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "EconomyFixture.h"
#include "economy/ToolMgr.h"
#include "engine/core/Log.h"

namespace {

// The rows of the fixture: K, M, B, T, aa, and "end", the last row, which is never shown.
class NumberTextTest : public EconomyFixture {};

struct ShortCase {
    double number;
    const char* text;
};

TEST_F(NumberTextTest, ShortNumbersRoundAndTakeTheSuffixOfTheirThousands) {
    const ShortCase cases[] = {
        {0, "0"},         {999, "999"},     {999.6, "1000"},  // below 1000 before it is rounded
        {1000, "1K"},     {1500, "1.5K"},   {1234, "1.23K"},   {10000, "10K"},  {123456, "123.5K"},
        {100000, "100K"}, {100049, "100K"}, {999999, "1000K"}, {2.5e6, "2.5M"}, {4.56e12, "4.56T"},
        {7e15, "7aa"},    {3e18, "3"},  // five thousands: the table's last row is never used
        {-5, "-5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToolMgr::ACNum(c.number, false, 3), c.text) << c.number;
}

TEST_F(NumberTextTest, AmountsOutsideTheFiniteRangeEndAndLogNothing) {
    engine::LogCapture log;
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(ToolMgr::ACNum(inf), "\u221E");
    EXPECT_EQ(ToolMgr::ACNum(-inf), "-\u221E");
    EXPECT_EQ(ToolMgr::ACNum(std::numeric_limits<double>::quiet_NaN()), "0");
    // The largest amount takes 102 divisions and gets no suffix from a short table.
    EXPECT_EQ(ToolMgr::ACNum(std::numeric_limits<double>::max()), "179.8");
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(NumberTextTest, TheSuffixIsThatOfTheRowBeforeTheCount) {
    const std::pair<int, const char*> cases[] = {{-1, ""},  {0, ""}, {1, "K"},
                                                 {5, "aa"}, {6, ""}, {40, ""}};
    for (const auto& [units, suffix] : cases)
        EXPECT_EQ(ToolMgr::GetUnit(units), suffix) << units;
}

TEST(TimeText, MinutesAndSecondsWithLeadingZeros) {
    struct Case {
        double seconds;
        bool containZero;
        const char* text;
    };
    const Case cases[] = {
        {0, false, "--:--"},   {0, true, "00:00"},    {65.9, false, "01:05"}, {9.99, true, "00:09"},
        {599, false, "09:59"}, {600, false, "10:00"}, {3600, false, "60:00"}, {-5, false, "00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToolMgr::GetTimeDesc(c.seconds, c.containZero), c.text) << c.seconds;
}

}  // namespace
