#pragma once
#include <cstdint>
#include <string>

#include "shell/Singleton.h"

class Args;

// The game clock: Unix time stamps from the device's clock, the periodic flush of the save
// store, the minute counter of the play-time missions, the day change that resets the daily
// advertisement limits and the per-second countdown to the next day.
//
// The device's clock can be set by the player or moved by a time zone. The clock watches it
// against the last wall time seen: when it went back, or (where the real-time clock counts sleep)
// jumped forward beyond the real time that passed, every stored wall-clock moment is re-based by
// the jump (ClockShift), so that a boost keeps the time it had, no time away comes out negative
// or jumped, and the day reference keeps its distance to the next day. A forward jump made while
// the game was not watching counts as time away; it brings at most one fresh day.
class TimeMgr : public Singleton<TimeMgr> {
  public:
    static constexpr const char* COUNT_MINUTE = "CountMinute";
    static constexpr const char* LAST_DATE_TIME = "LAST_DATE_TIME";
    static constexpr const char* IS_NEW_PLAYER = "IS_NEW_PLAYER";
    static constexpr const char* LAST_WALL_TIME = "LAST_WALL_TIME";
    // Differences of the device's clock from real time up to this are no jump.
    static constexpr std::int64_t CLOCK_JUMP_SECONDS = 2;

    // Reads the counters and the day reference; a first start takes today as the last day seen.
    void Init();
    void Clear();
    // The frame step, in frame time (it follows the game's time scale).
    void Update();
    void Update(float dt);

    // Now as Unix time, in seconds or milliseconds, held to the epoch and the end of year 9999.
    std::int64_t GetTimeStamp(bool seconds) const;
    // Local time now, seconds since 1970-01-01 00:00:00 on the local clock.
    std::int64_t LocalNow() const;
    // Compares the device's clock with the last reading and re-bases on a jump.
    void ObserveClock();

    // A new day began since the last one seen: the day is taken and the daily advertisement
    // counts start again.
    bool CheckDayInterval();
    // Time left until the next day, "hh:mm:ss" (at most 24:00:00).
    std::string GetNexDayIntervalDes();

    int CountMinute() const { return m_countMinute; }
    void SetCountMinute(int value);
    bool IsNewPlayer() const { return m_isNewPlayer; }
    void SetIsNewPlayer(bool value);
    // The day last seen (local time, seconds); stored as its en-US date text.
    std::int64_t LastDateTime() const { return m_lastDateTime; }
    void SetLastDateTime(std::int64_t localMoment);
    int DayInterval() const { return dayInterval; }

  private:
    void InitMsg();
    void ClearMsg();
    void SaveGame(const Args& args);
    void ClockShift(const Args& args);
    void SaveWallTime();
    std::int64_t LoadLastDateTime() const;

    int m_countMinute = 0;
    std::int64_t m_lastDateTime = 0;
    bool m_isNewPlayer = true;
    float autoSaveTimer = 0;
    float autoSaveDuration = 60;
    float countTime = 0;
    float secondTime = 1;
    int dayInterval = 0;

    // The last reading of the clock in this run: wall time (UTC), local offset, real time.
    bool hasReading_ = false;
    std::int64_t lastWallMs_ = 0;
    std::int64_t lastOffset_ = 0;
    std::int64_t lastElapsedMs_ = 0;
    bool registered_ = false;
};
