#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Calendar dates and their text under the game's one culture, "en-US". A moment is a count of
// seconds since 1970-01-01 00:00:00 on the clock of one zone (local time when the caller adds
// the local offset); moments run from that start to the last second of year 9999.
namespace engine::calendar {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kLastMoment = 253402300799;  // 9999-12-31 23:59:59

struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
};

// A moment outside the range is taken at its nearer end.
DateTime FromMoment(std::int64_t moment);
// False for a date that does not exist (31 April, 29 February of a common year, hour 24).
bool ToMoment(const DateTime& date, std::int64_t& moment);
// Midnight of the moment's day.
std::int64_t StartOfDay(std::int64_t moment);

// The general date and long time form: month/day/year, then a 12-hour time with seconds and AM
// or PM, "12/18/2025 12:00:00 AM".
std::string FormatGeneral(std::int64_t moment);
// Reads month/day/year, optionally followed by a time "h:mm" or "h:mm:ss" with or without
// AM/PM (without: 24-hour), surrounding white space allowed. False for anything else.
bool TryParseGeneral(std::string_view text, std::int64_t& moment);

}  // namespace engine::calendar
