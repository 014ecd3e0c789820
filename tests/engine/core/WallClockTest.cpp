// The clocks the game reads: a shifted clock moves the wall time only.
#include "engine/core/WallClock.h"

#include <gtest/gtest.h>

#include <limits>

TEST(WallClock, AShiftedClockMovesTheWallTimeNotTheRealTime) {
    engine::ManualClock base(1000000, 3600);
    // The shift is in seconds, the reading in milliseconds: one day back is 86400 s, so 86400000
    // ms.
    engine::ShiftedClock back(base, -86400);
    EXPECT_EQ(back.NowUnixMilliseconds(), 1000000 - 86400000);
    EXPECT_EQ(back.LocalOffsetSeconds(0), 3600);
    base.AdvanceSeconds(2);
    EXPECT_EQ(back.NowUnixMilliseconds(), 1002000 - 86400000);
    EXPECT_EQ(back.ElapsedMilliseconds(), 2000);
    // A jump changes what the base shows as wall time, while the elapsed time stays at the 2000 ms
    // from AdvanceSeconds.
    base.JumpSeconds(10);
    EXPECT_EQ(back.ElapsedMilliseconds(), 2000) << "setting the clock is no real time";

    // A shift this large no longer fits 64 bits once turned into milliseconds.
    engine::ShiftedClock far(base, std::numeric_limits<std::int64_t>::max());
    EXPECT_GT(far.NowUnixMilliseconds(), 0) << "saturates instead of wrapping";
    engine::ShiftedClock before(base, std::numeric_limits<std::int64_t>::min());
    EXPECT_LT(before.NowUnixMilliseconds(), 0);
}

TEST(WallClock, TheSystemClocksRunForward) {
    const engine::WallClock& system = engine::WallClock::System();
    EXPECT_GT(system.NowUnixSeconds(), 1700000000);
    std::int64_t first = system.ElapsedMilliseconds();
    // Both reads may fall within the same millisecond, so equal is allowed.
    EXPECT_GE(system.ElapsedMilliseconds(), first);
}
