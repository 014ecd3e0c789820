/*
 * Converts between moments, counted in seconds since the start of 1970, and calendar dates or text
 * such as "1/31/2000 1:05:09 PM". DaysFromDate and DateFromDays are inverse day counts that
 * FromMoment and ToMoment extend with the time of day. Formatting goes through FromMoment, which
 * clamps, and parsing ends in ToMoment, which refuses whatever is out of range. No time zone is
 * applied.
 */
#include "engine/core/CalendarText.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Culture.h"

namespace engine::calendar {
namespace {

bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, as it indexes the table; ToMoment checks it first.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar, counted in 400-year eras
// of 146097 days from 1 March of year 0, so that the leap day ends each counted year.
std::int64_t DaysFromDate(int year, int month, int day) {
    std::int64_t y = month <= 2 ? year - 1 : year;
    // Division truncates towards zero, so the shift by 399 makes negative years round down.
    std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    std::int64_t yearOfEra = y - era * 400;
    // Days before each month counted from March: 0 for March, 31 for April, 61 for May.
    std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719468 is the count for 1970-01-01: era 4, year 369 and day 306 give 584388 + 135080, so
    // that date returns 0.
    return era * 146097 + dayOfEra - 719468;
}

void DateFromDays(std::int64_t days, int& year, int& month, int& day) {
    days += 719468;
    std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    std::int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days before dividing by 365. The last term matters only on the final day
    // of an era: 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
    std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    // January and February close the counted year, so they belong to the next calendar year.
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

// Reads an unsigned decimal number of 1 to `maxDigits` digits at `pos`.
bool ReadNumber(std::string_view text, size_t& pos, int maxDigits, int& value) {
    size_t start = pos;
    value = 0;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])) &&
           static_cast<int>(pos - start) < maxDigits) {
        value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    // Fails if another digit follows, so "123" with two digits allowed is refused, not split.
    return pos > start &&
           (pos >= text.size() || !std::isdigit(static_cast<unsigned char>(text[pos])));
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

void SkipSpaces(std::string_view text, size_t& pos) {
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
        ++pos;
}

}  // namespace

DateTime FromMoment(std::int64_t moment) {
    moment = std::clamp<std::int64_t>(moment, 0, kLastMoment);
    DateTime date;
    std::int64_t days = moment / kSecondsPerDay;
    std::int64_t rest = moment % kSecondsPerDay;
    DateFromDays(days, date.year, date.month, date.day);
    date.hour = static_cast<int>(rest / 3600);
    date.minute = static_cast<int>(rest / 60 % 60);
    date.second = static_cast<int>(rest % 60);
    return date;
}

// Leaves `moment` untouched when the date is refused.
bool ToMoment(const DateTime& date, std::int64_t& moment) {
    if (date.year < 1970 || date.year > 9999 || date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > DaysInMonth(date.year, date.month) || date.hour < 0 || date.hour > 23 ||
        date.minute < 0 || date.minute > 59 || date.second < 0 || date.second > 59)
        return false;
    moment = DaysFromDate(date.year, date.month, date.day) * kSecondsPerDay + date.hour * 3600 +
             date.minute * 60 + date.second;
    return true;
}

std::int64_t StartOfDay(std::int64_t moment) {
    moment = std::clamp<std::int64_t>(moment, 0, kLastMoment);
    return moment - moment % kSecondsPerDay;
}

std::string FormatGeneral(std::int64_t moment) {
    DateTime date = FromMoment(moment);
    // Hour 0 is written as 12 AM and hour 12 as 12 PM.
    int hour12 = date.hour % 12 == 0 ? 12 : date.hour % 12;
    return std::to_string(date.month) + "/" + std::to_string(date.day) + "/" +
           std::to_string(date.year) + " " + std::to_string(hour12) + ":" +
           culture::FormatPadded(date.minute, 2) + ":" + culture::FormatPadded(date.second, 2) +
           (date.hour < 12 ? " AM" : " PM");
}

// The time, its seconds and the AM/PM marker are each optional; without a marker the hour is read
// on the 24-hour clock.
bool TryParseGeneral(std::string_view text, std::int64_t& moment) {
    DateTime date;
    size_t pos = 0;
    SkipSpaces(text, pos);
    if (!ReadNumber(text, pos, 2, date.month) || !Expect(text, pos, '/') ||
        !ReadNumber(text, pos, 2, date.day) || !Expect(text, pos, '/') ||
        !ReadNumber(text, pos, 4, date.year))
        return false;
    SkipSpaces(text, pos);
    if (pos < text.size()) {
        if (!ReadNumber(text, pos, 2, date.hour) || !Expect(text, pos, ':') ||
            !ReadNumber(text, pos, 2, date.minute))
            return false;
        if (pos < text.size() && text[pos] == ':' &&
            (!Expect(text, pos, ':') || !ReadNumber(text, pos, 2, date.second)))
            return false;
        SkipSpaces(text, pos);
        if (pos < text.size()) {
            std::string_view marker = text.substr(pos, 2);
            bool am = culture::EqualsIgnoreCase(marker, "AM");
            bool pm = culture::EqualsIgnoreCase(marker, "PM");
            if ((!am && !pm) || date.hour < 1 || date.hour > 12) return false;
            // 12 AM becomes 0 and 12 PM stays 12, because the remainder is taken before 12 is
            // added.
            date.hour = date.hour % 12 + (pm ? 12 : 0);
            pos += 2;
            SkipSpaces(text, pos);
            if (pos < text.size()) return false;
        }
    }
    // ReadNumber limits only the digits, so dates such as 2/30 are caught here.
    return ToMoment(date, moment);
}

}  // namespace engine::calendar
