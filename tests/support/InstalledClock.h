#pragma once
#include <cstdint>

#include "engine/core/WallClock.h"

// The wall clock the game reads, installed before the game starts and put back after it: real
// time passes only as the test says.
class InstalledClock {
  protected:
    InstalledClock() { engine::WallClock::Install(&clock); }
    ~InstalledClock() { engine::WallClock::Install(nullptr); }
    // One frame of 1/60 s of real time, in whole milliseconds, so that 60 frames are a second.
    void PassFrame() {
        frameMs_ += 1000.0 / 60.0;
        auto ms = static_cast<std::int64_t>(frameMs_);
        frameMs_ -= static_cast<double>(ms);
        clock.AdvanceSeconds(static_cast<double>(ms) / 1000.0);
    }
    // 2026-01-01 10:00:00 UTC, local time UTC.
    engine::ManualClock clock{1767261600000};

  private:
    double frameMs_ = 0;
};
