#pragma once
#include <cstdint>
#include <string>

#include "refdata/RefBoost.h"

// The running time of one boost kind, kept as wall-clock moments so that it runs on while the
// game is closed: the end ("BoostTotalTime_" + kind) and the last save ("BoostLastTime_" +
// kind), Unix seconds as decimal text.
class BoostTimer {
  public:
    BoostTimer(BoostType type, float multiple, std::string iconStr);

    const BoostType type;
    const float multiple;
    const std::string iconStr;

    std::int64_t TotalTime() const { return m_totalTime; }
    void SetTotalTime(std::int64_t value);
    std::int64_t LastTime() const { return m_lastTime; }
    void SetLastTime(std::int64_t value);
    bool InUse() const { return inUse; }
    // Seconds left at the last check (negative once run out).
    std::int64_t OffestTime() const { return offestTime; }

    // Adds running time on top of what is left; a kind that ran out starts from now.
    void AddTime(std::int64_t seconds);
    // Whether the kind runs now; true when that changed, and the total must follow.
    bool CountTime();
    // The frame step: a running kind is checked once a second. True when it stopped running.
    bool Update(float dt);
    // Boost seconds that were left at the last save; 0 without a save or when none were left.
    std::int64_t GetChange() const;
    // The device's clock jumped: both moments move with it. True when running changed.
    bool Shift(std::int64_t seconds);

  private:
    std::string TotalKey() const;
    std::string LastKey() const;

    std::int64_t m_totalTime = 0;
    std::int64_t m_lastTime = 0;
    std::int64_t offestTime = 0;
    float curTime = 0;
    float refreshTime = 1;
    bool inUse = false;
};
