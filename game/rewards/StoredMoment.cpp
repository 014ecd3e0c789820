/*
 * Reads and writes times in the save as decimal text and keeps them inside the calendar's range.
 * Read repairs a bad entry in the save itself, so the same error is not logged again at the next
 * read.
 */
#include "rewards/StoredMoment.h"

#include <algorithm>
#include <string>

#include "engine/core/CalendarText.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/storage/LogQuote.h"
#include "shell/LocalSave.h"

namespace stored_moment {

std::int64_t Read(std::string_view key, std::int64_t defaultValue) {
    // A missing key is normal, not an error: the default is returned and nothing is written.
    if (!LocalSave::HasKey(key)) return defaultValue;
    std::string text = LocalSave::GetString(key, std::to_string(defaultValue));
    std::int64_t value = 0;
    if (!engine::culture::TryParseInt64(text, value)) {
        engine::Log::Error("Save key " + std::string(key) +
                           " holds no time: " + engine::LogQuote(text) + "; " +
                           std::to_string(defaultValue) + " is kept");
        Write(key, defaultValue);
        return defaultValue;
    }
    // A readable number is moved to the nearer end rather than replaced by the default: -5 becomes
    // 0.
    std::int64_t kept = std::clamp<std::int64_t>(value, 0, engine::calendar::kLastMoment);
    if (kept != value) {
        engine::Log::Error("Save key " + std::string(key) + " holds " + text +
                           ", outside the calendar; " + std::to_string(kept) + " is kept");
        Write(key, kept);
    }
    return kept;
}

void Write(std::string_view key, std::int64_t value) {
    LocalSave::SetString(key, std::to_string(value));
}

std::int64_t Add(std::int64_t a, std::int64_t b) {
    // Both stay far inside the 64-bit range once held to the calendar.
    a = std::clamp<std::int64_t>(a, -engine::calendar::kLastMoment, engine::calendar::kLastMoment);
    b = std::clamp<std::int64_t>(b, -engine::calendar::kLastMoment, engine::calendar::kLastMoment);
    // The sum stops at the ends of the range: 100 + -500 gives 0.
    return std::clamp<std::int64_t>(a + b, 0, engine::calendar::kLastMoment);
}

}  // namespace stored_moment
