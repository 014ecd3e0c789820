#pragma once
#include <cstdint>
#include <string>

#include "game/ui/PlayerFixture.h"
#include "support/InstalledClock.h"
#include "support/MessageLog.h"

// The whole game on a clock of the test's: real time passes only as the test says, and the
// device's clock can be set apart from it.
class RewardFixture : protected InstalledClock, public PlayerFixture {
  protected:
    RewardFixture();

    // Play for `seconds`: frames run and real time passes with them.
    void Play(float seconds);
    // The game loses the focus, `seconds` pass without frames, and it has the focus again.
    void AwayFor(double seconds);
    // The game quits, `seconds` pass and it starts again over the same save.
    void ClosedFor(double seconds);
    // The process dies without a quit (nothing more is saved), `seconds` pass and the game
    // starts again over what reached the disk.
    void KilledFor(double seconds);
    // The first landing strip is bought, so that the deck earns.
    void EarnIncome();
    // The sponsor card of a rewarded advertisement runs to its end.
    void WatchSponsorBreak();
    std::int64_t Now() const { return clock.NowUnixSeconds(); }
    // The value of a key as the save on disk holds it ("none" without one).
    std::string OnDisk(const std::string& key) const;
};
