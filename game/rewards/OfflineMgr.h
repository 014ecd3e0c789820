#pragma once
#include <cstdint>

#include "shell/Singleton.h"

class Args;

// Offline earnings: measures the time away with a stored wall-clock moment, tells the game how
// long the player was away (MinusOfflineTime) and offers the income of the time away, up to a
// cap, in the offline window.
//
// The moment ("OfflineDate") is written when the game loses focus or quits and at every periodic
// flush, so that a killed game counts at most its last minute as time away. Where the game keeps
// running frames without the focus (a desktop window behind another), the deck earns on: that
// time is play, not time away, and is counted once.
class OfflineMgr : public Singleton<OfflineMgr> {
  public:
    static constexpr const char* OFFLINE_DATE = "OfflineDate";
    static constexpr int maxOffTime = 300;
    static constexpr int showWindowTime = 300;
    static constexpr float rewardMul = 0.1f;

    void Init();
    void Clear();
    // Focus lost or quit (true), focus regained (false); ignored until Init has run.
    void OnPause(bool pause);
    // Counted (capped) seconds away; `trueOfflineTime` receives the uncapped seconds. Neither is
    // ever negative.
    std::int64_t CountOffTime(std::int64_t& trueOfflineTime) const;
    // The game is known to be running now (the periodic flush).
    void RefreshOfflineDate();

    std::int64_t OfflineDate() const { return m_offlineDate; }
    void SetOfflineDate(std::int64_t value);
    bool HasInit() const { return hasInit; }

    // The away-profit factor: rewardMul x (1 + the CEO's away-profit addition).
    float GetAwayProfitMul() const;
    // Income of `seconds` at `rate` with the boosts that were running at the last save: each
    // stretch pays the summed factors of the kinds still running in it.
    double GetBoostedIncome(std::int64_t seconds, double rate) const;

  private:
    void ClockShift(const Args& args);
    // Seconds of frames the game ran since the moment was written.
    double RunningSinceDate() const;
    void MarkRunning();

    std::int64_t m_offlineDate = 0;
    bool hasInit = false;
    double runningMark_ = 0;
    bool registered_ = false;
};
