/*
 * Reads and writes typed values by key in the engine's current PrefStore, adding the conversions
 * and checks the store does not do itself. Bools travel as integers and doubles as text, so each
 * must be read with the getter that matches its setter. The range getters also repair what they
 * read by writing the kept value back through the setters. The list helpers at the end only
 * convert text and never touch the store.
 */
#include "shell/LocalSave.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Culture.h"
#include "engine/storage/LogQuote.h"
#include "engine/storage/PrefStore.h"

namespace {

engine::PrefStore& Store() {
    return engine::PrefStore::Current();
}

// Infinity and NaN count as no number. After false, `value` may still have been overwritten, so
// callers must set it again before using it.
bool ParseFinite(std::string_view text, double& value) {
    return engine::culture::TryParseDouble(text, value) && std::isfinite(value);
}

// Fifteen digits drop the binary noise of arithmetic: 0.1 + 0.2 is stored as 0.3. The last bits of
// a double may therefore not survive a save.
std::string DoubleText(double value) {
    return engine::culture::FormatGeneral(value, 15);
}

void LogKept(std::string_view key, const std::string& held, const std::string& kept) {
    engine::Log::Error("Save key " + std::string(key) + " holds " + held + "; " + kept +
                       " is kept");
}

}  // namespace

int LocalSave::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}

float LocalSave::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}

std::string LocalSave::GetString(std::string_view key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}

bool LocalSave::GetBool(std::string_view key, bool defaultValue) {
    // Checked first because the read below uses 0 as its own fallback, which would hide a default
    // of true. Any stored integer other than 1 reads as false.
    if (!Store().HasKey(key)) return defaultValue;
    return Store().GetInt(key, 0) == 1;
}

double LocalSave::GetDouble(std::string_view key, const std::string& defaultValue) {
    std::string text = Store().GetString(key, defaultValue);
    double value = 0;
    if (ParseFinite(text, value)) return value;
    engine::Log::Error("Save key " + std::string(key) +
                       " holds no number: " + engine::LogQuote(text));
    // The bad text stays in the store, so the error is logged again on each read. A default that
    // is no number either gives 0.
    return ParseFinite(defaultValue, value) ? value : 0;
}

int LocalSave::GetIntInRange(std::string_view key, int defaultValue, int minValue, int maxValue) {
    int value = Store().GetInt(key, defaultValue);
    if (value >= minValue && value <= maxValue) return value;
    // With a range of 0 to 10, a stored 12 is kept as 10 and a stored -3 as 0. The default passes
    // the same check, and minValue must not exceed maxValue, as std::clamp requires.
    int kept = std::clamp(value, minValue, maxValue);
    LogKept(key,
            std::to_string(value) + ", outside " + std::to_string(minValue) + " to " +
                std::to_string(maxValue),
            std::to_string(kept));
    SetInt(key, kept);
    return kept;
}

double LocalSave::GetDoubleInRange(std::string_view key, const std::string& defaultValue,
                                   double minValue, double maxValue) {
    std::string text = Store().GetString(key, defaultValue);
    double value = 0;
    bool number = ParseFinite(text, value);
    if (number && value >= minValue && value <= maxValue) return value;
    // A number outside the range skips this and is clamped as it is; only unreadable text falls
    // back to the default, then to 0. The clamp below covers the fallback too, so with a range of
    // 1 to 5 a final 0 becomes 1.
    if (!number && !ParseFinite(defaultValue, value)) value = 0;
    double kept = std::clamp(value, minValue, maxValue);
    LogKept(key,
            number ? engine::LogQuote(text) + ", outside " + DoubleText(minValue) + " to " +
                         DoubleText(maxValue)
                   : "no number: " + engine::LogQuote(text),
            DoubleText(kept));
    SetDouble(key, kept);
    return kept;
}

void LocalSave::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}
void LocalSave::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
void LocalSave::SetString(std::string_view key, std::string value) {
    Store().SetString(key, std::move(value));
}
void LocalSave::SetBool(std::string_view key, bool value) {
    Store().SetInt(key, value ? 1 : 0);
}

void LocalSave::SetDouble(std::string_view key, double value) {
    if (!std::isfinite(value)) {
        engine::Log::Error("Save key " + std::string(key) + ": refusing to store " +
                           engine::culture::FormatGeneral(value));
        // The largest value whose 15-digit text still reads back as a finite number.
        value = std::isnan(value) ? 0 : std::copysign(1.79769313486231e308, value);
    }
    Store().SetString(key, DoubleText(value));
}

bool LocalSave::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void LocalSave::SaveAll() {
    Store().Flush();
}
void LocalSave::SaveData() {
    Store().Flush();
}
void LocalSave::DeleteAll() {
    Store().DeleteAll();
}

// Items are not escaped, so one that contains "/" comes back from SplitList as several.
std::string LocalSave::JoinList(const std::vector<std::string>& items) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i) out.push_back('/');
        out += items[i];
    }
    return out;
}

// Empty items are kept: "a//b" gives "a", "" and "b", and an empty text gives one empty item, not
// an empty list.
std::vector<std::string> LocalSave::SplitList(std::string_view text) {
    std::vector<std::string> items;
    size_t start = 0;
    for (;;) {
        size_t slash = text.find('/', start);
        items.emplace_back(
            text.substr(start, slash == std::string_view::npos ? text.npos : slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return items;
}

// Splits at the first underscore only: "12_3_4" gives "12" and "3_4". Without an underscore the
// whole item is the first half and the second is empty.
std::pair<std::string, std::string> LocalSave::SplitPair(std::string_view item) {
    size_t underscore = item.find('_');
    if (underscore == std::string_view::npos) return {std::string(item), {}};
    return {std::string(item.substr(0, underscore)), std::string(item.substr(underscore + 1))};
}
