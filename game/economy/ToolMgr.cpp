/*
 * Turns amounts, times and colours into display text and runs callbacks after a delay. The class
 * holds no state: a delayed call lives in the shared routine runner and is reached through the
 * returned handle. Large amounts are divided by 1000 until they drop below it, and the number of
 * divisions picks the suffix from the units table.
 */
#include "economy/ToolMgr.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/resources/JsonParams.h"
#include "refdata/RefUnits.h"
#include "shell/CoDelegator.h"

engine::RoutineHandle ToolMgr::DelayCallBack(std::function<void()> callBack, float delayTime) {
    bool waited = false;
    // The routine body runs twice: the first run asks for the wait, the second fires the callback
    // and ends. `waited` is kept inside the lambda between the runs, hence `mutable`.
    return CoDelegator::Instance().StartRoutine(
        [callBack = std::move(callBack), delayTime, waited]() mutable {
            if (!waited) {
                waited = true;
                return engine::RoutineWait::Seconds(delayTime);
            }
            if (callBack) callBack();
            return engine::RoutineWait::Done();
        },
        "DelayCallBack");
}

void ToolMgr::StopCoroutineEx(engine::RoutineHandle& handle) {
    if (handle.Valid() && CoDelegator::Exists()) CoDelegator::Instance().StopRoutine(handle);
    handle = {};
}

namespace {

void TrimZeros(std::string& text) {
    // Whole numbers must keep their zeros: without this test "100" would become "1".
    if (text.find('.') == std::string::npos) return;
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
}

}  // namespace

std::string ToolMgr::ACNum(double num, bool getFloat, [[maybe_unused]] int unitCount) {
    // Dividing infinity by 1000 never ends, and NaN is no amount.
    if (std::isnan(num)) return "0";
    if (std::isinf(num)) return num > 0 ? "\u221E" : "-\u221E";
    if (num < 1000) return engine::culture::FormatFixed(num, getFloat ? 1 : 0);

    int thousands = 0;
    double m = num;
    while (m >= 1000) {
        m /= 1000;
        ++thousands;
    }
    // Up to two decimals below 100, at most one from there on: 123520 gives m = 123.52 and
    // "123.5", while 123040 gives "123".
    int decimals = 2;
    if (m >= 100) {
        int firstDecimal = static_cast<int>(std::floor(m * 10)) % 10;
        decimals = firstDecimal >= 1 ? 1 : 0;
    }
    std::string text = engine::culture::FormatFixed(m, decimals);
    if (decimals > 0) TrimZeros(text);
    return text + GetUnit(thousands);
}

std::string ToolMgr::GetUnit(int Units) {
    // The table's last row is never shown.
    if (Units <= 0 || Units >= static_cast<int>(RefUnits::cacheMap.size())) return "";
    // The suffix for one division by 1000 is stored under key 0.
    const RefUnits* row = RefUnits::cacheMap.Find(Units - 1);
    return row ? row->Part : "";
}

std::string ToolMgr::GetTimeDesc(double _second, bool containZero) {
    if (_second == 0 && !containZero) return "--:--";
    // A negative or broken time shows as zero rather than as garbled digits.
    if (!(_second > 0)) _second = 0;
    // The cap keeps the cast within the range of long long.
    long long t = _second >= 9.0e15 ? 9000000000000000LL : static_cast<long long>(_second);
    long long minutes = t / 60;
    long long seconds = t % 60;
    // Below 600 seconds the minutes have a single digit: 65 gives "01:05", 605 gives "10:05".
    std::string minutesText = (t < 600 ? "0" : "") + std::to_string(minutes);
    std::string secondsText = (seconds < 10 ? "0" : "") + std::to_string(seconds);
    return minutesText + ":" + secondsText;
}

engine::Vec4 ToolMgr::HexToColor(const std::string& hex) {
    engine::Vec4 color(0.0f);
    if (engine::params::ParseHexColor(hex, color)) return color;
    engine::Log::Error("Hex " + hex + " To Color Failed!");
    return engine::Vec4(0.0f);
}

std::string ToolMgr::ColorToHex(const engine::Vec4& color) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex = "#";
    for (int channel = 0; channel < 4; ++channel) {
        float value = std::clamp(color[channel], 0.0f, 1.0f);
        // A channel of 0.5 gives 127.5, rounds to 128 and is written as "80". The clamp keeps both
        // digit indexes within 0 to 15.
        int byte = static_cast<int>(std::lround(value * 255.0f));
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 15];
    }
    return hex;
}
