#pragma once
#include <cstdint>

namespace engine {

// Wall-clock time as the game reads it, beside a clock of real time that never jumps. The
// system clocks by default; tests install their own and move them by hand, and a run may see
// the system clock shifted by a fixed amount.
class WallClock {
  public:
    virtual ~WallClock() = default;
    // Milliseconds since the Unix epoch, UTC, as the device's clock says: the player may set it.
    virtual std::int64_t NowUnixMilliseconds() const = 0;
    // Offset of local time from UTC, in seconds, at the given moment.
    virtual std::int64_t LocalOffsetSeconds(std::int64_t unixSeconds) const = 0;
    // Milliseconds of real time since an arbitrary start in this process. Setting the wall
    // clock does not move it.
    virtual std::int64_t ElapsedMilliseconds() const = 0;
    // The elapsed clock runs on while the device sleeps, so a span of it is real time even when
    // the game was not running frames. Where it may stop in a sleep, only spans of running
    // frames are real time.
    virtual bool ElapsedCountsSleep() const = 0;

    std::int64_t NowUnixSeconds() const { return NowUnixMilliseconds() / 1000; }

    static WallClock& Current();
    // Installs a clock (not owned); nullptr restores the system clock.
    static void Install(WallClock* clock);
    // The device's own clocks.
    static const WallClock& System();
};

// A clock that only moves when told to; local time is UTC plus a fixed offset. Advancing it is
// real time passing (both clocks move); setting or jumping it is the player changing the
// device's clock (only the wall clock moves).
class ManualClock : public WallClock {
  public:
    explicit ManualClock(std::int64_t unixMilliseconds = 1767225600000, std::int64_t offset = 0)
        : now_(unixMilliseconds), offset_(offset) {}
    std::int64_t NowUnixMilliseconds() const override { return now_; }
    std::int64_t LocalOffsetSeconds(std::int64_t) const override { return offset_; }
    std::int64_t ElapsedMilliseconds() const override { return elapsed_; }
    bool ElapsedCountsSleep() const override { return true; }
    void SetUnixMilliseconds(std::int64_t value) { now_ = value; }
    void AdvanceSeconds(double seconds) {
        auto step = static_cast<std::int64_t>(seconds * 1000.0);
        now_ += step;
        elapsed_ += step;
    }
    void JumpSeconds(double seconds) { now_ += static_cast<std::int64_t>(seconds * 1000.0); }
    void SetLocalOffsetSeconds(std::int64_t offset) { offset_ = offset; }

  private:
    std::int64_t now_;
    std::int64_t offset_;
    std::int64_t elapsed_ = 0;
};

// Another clock's wall time moved by a fixed number of seconds (forwards or backwards); its
// elapsed clock and local offsets are the other clock's.
class ShiftedClock : public WallClock {
  public:
    ShiftedClock(const WallClock& base, std::int64_t offsetSeconds)
        : base_(base), offsetSeconds_(offsetSeconds) {}
    std::int64_t NowUnixMilliseconds() const override;
    std::int64_t LocalOffsetSeconds(std::int64_t unixSeconds) const override;
    std::int64_t ElapsedMilliseconds() const override { return base_.ElapsedMilliseconds(); }
    bool ElapsedCountsSleep() const override { return base_.ElapsedCountsSleep(); }
    std::int64_t OffsetSeconds() const { return offsetSeconds_; }

  private:
    const WallClock& base_;
    std::int64_t offsetSeconds_;
};

}  // namespace engine
