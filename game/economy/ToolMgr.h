#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/routines/RoutineRunner.h"

// The short number and time texts shown on screen, colours from their text, and delayed calls
// on the routine runner.
class ToolMgr {
  public:
    // Calls `callBack` after `delayTime` seconds of game time; keep the handle to cancel it.
    static engine::RoutineHandle DelayCallBack(std::function<void()> callBack, float delayTime);
    // Stops a routine started on the routine runner and clears the handle.
    static void StopCoroutineEx(engine::RoutineHandle& handle);

    // The short text of an amount: "999", "1.5K", "123.5M" (suffixes from the units table).
    // Infinity shows as "∞" and NaN as "0". `unitCount` is kept for the callers' sake; every
    // caller passes (false, 3).
    static std::string ACNum(double num, bool getFloat = false, int unitCount = 3);
    // The suffix for `Units` thousands; empty for none and beyond the table.
    static std::string GetUnit(int Units);
    // "mm:ss" (minutes unbounded); "--:--" for 0 unless `containZero`.
    static std::string GetTimeDesc(double _second, bool containZero);

    // An HTML colour, "#RRGGBB" or "#RRGGBBAA"; transparent black, after the error "Hex " + hex +
    // " To Color Failed!", when it cannot be read.
    static engine::Vec4 HexToColor(const std::string& hex);
    // "#RRGGBBAA".
    static std::string ColorToHex(const engine::Vec4& color);
};
