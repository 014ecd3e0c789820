// Dates in the en-US general form, as the game stores its day reference.
#include "engine/core/CalendarText.h"

#include <gtest/gtest.h>

#include <string>

namespace cal = engine::calendar;

namespace {

// A date as year, month, day, hour, minute, second, with the exact text it must be written as and
// read from.
struct DateCase {
    cal::DateTime date;
    const char* text;
};

}  // namespace

TEST(CalendarText, MomentsReadAndWriteTheGeneralForm) {
    // Hour 0 is written as 12 AM and hour 12 as 12 PM. Month, day and hour have no leading zero,
    // minutes and seconds do. The 1970 and 9999 rows are the two ends of the calendar.
    const DateCase cases[] = {
        {{2025, 12, 18, 0, 0, 0}, "12/18/2025 12:00:00 AM"},
        {{2025, 12, 18, 12, 0, 0}, "12/18/2025 12:00:00 PM"},
        {{2026, 1, 2, 9, 5, 7}, "1/2/2026 9:05:07 AM"},
        {{2024, 2, 29, 23, 59, 59}, "2/29/2024 11:59:59 PM"},
        {{1970, 1, 1, 0, 0, 0}, "1/1/1970 12:00:00 AM"},
        {{9999, 12, 31, 23, 59, 59}, "12/31/9999 11:59:59 PM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::int64_t moment = 0;
        ASSERT_TRUE(cal::ToMoment(c.date, moment));
        EXPECT_EQ(cal::FormatGeneral(moment), c.text);
        std::int64_t read = -1;
        ASSERT_TRUE(cal::TryParseGeneral(c.text, read));
        EXPECT_EQ(read, moment);
        // Moment 0 is a midnight, so each day starts on a multiple of the day's length.
        EXPECT_EQ(cal::StartOfDay(moment) % cal::kSecondsPerDay, 0);
        EXPECT_LE(moment - cal::StartOfDay(moment), cal::kSecondsPerDay - 1);
    }
    std::int64_t moment = 0;
    ASSERT_TRUE(cal::ToMoment({2025, 12, 18, 0, 0, 0}, moment));
    // Moments are seconds since the start of 1970: 20440 days * 86400.
    EXPECT_EQ(moment, 1766016000);
}

TEST(CalendarText, OtherFormsAreReadAndNonsenseIsRefused) {
    std::int64_t moment = 0;
    ASSERT_TRUE(cal::TryParseGeneral(" 12/18/2025 ", moment));
    EXPECT_EQ(cal::FormatGeneral(moment), "12/18/2025 12:00:00 AM");
    // Without AM or PM the hour is read on the 24-hour clock, and absent seconds count as zero.
    ASSERT_TRUE(cal::TryParseGeneral("12/18/2025 13:30", moment));
    EXPECT_EQ(cal::FormatGeneral(moment), "12/18/2025 1:30:00 PM");
    ASSERT_TRUE(cal::TryParseGeneral("12/18/2025 1:30:00 pm", moment));
    EXPECT_EQ(cal::FormatGeneral(moment), "12/18/2025 1:30:00 PM");
    // 2025 is no leap year, 13 cannot stand with PM, and the years 1969 and 10000 lie just outside
    // the calendar.
    for (const char* bad : {"", "12/18", "2/30/2025 12:00:00 AM", "2/29/2025", "13/1/2025",
                            "12/18/2025 13:00:00 PM", "12/18/2025 24:00", "12/18/1969",
                            "12/18/10000", "12/18/2025 12:00:00 AM x", "tomorrow"}) {
        std::int64_t untouched = 42;
        EXPECT_FALSE(cal::TryParseGeneral(bad, untouched)) << bad;
    }
}

TEST(CalendarText, MomentsOutsideTheCalendarAreHeldToItsEnds) {
    EXPECT_EQ(cal::FormatGeneral(-5), "1/1/1970 12:00:00 AM");
    EXPECT_EQ(cal::FormatGeneral(INT64_MAX), "12/31/9999 11:59:59 PM");
    // kLastMoment is the last second of its day, so going back one second less than a day gives
    // that day's midnight.
    EXPECT_EQ(cal::StartOfDay(INT64_MAX), cal::kLastMoment - cal::kSecondsPerDay + 1);
}
