#pragma once
#include <cstdint>

namespace engine {

// Wall-clock time as the game reads it. The system clock by default; tests install their own and
// move it by hand.
class WallClock {
  public:
    virtual ~WallClock() = default;
    // Milliseconds since the Unix epoch, UTC.
    virtual std::int64_t NowUnixMilliseconds() const = 0;
    // Offset of local time from UTC, in seconds, at the given moment.
    virtual std::int64_t LocalOffsetSeconds(std::int64_t unixSeconds) const = 0;

    std::int64_t NowUnixSeconds() const { return NowUnixMilliseconds() / 1000; }

    static WallClock& Current();
    // Installs a clock (not owned); nullptr restores the system clock.
    static void Install(WallClock* clock);
};

// A clock that only moves when told to; local time is UTC plus a fixed offset.
class ManualClock : public WallClock {
  public:
    explicit ManualClock(std::int64_t unixMilliseconds = 1767225600000, std::int64_t offset = 0)
        : now_(unixMilliseconds), offset_(offset) {}
    std::int64_t NowUnixMilliseconds() const override { return now_; }
    std::int64_t LocalOffsetSeconds(std::int64_t) const override { return offset_; }
    void SetUnixMilliseconds(std::int64_t value) { now_ = value; }
    void AdvanceSeconds(double seconds) { now_ += static_cast<std::int64_t>(seconds * 1000.0); }
    void SetLocalOffsetSeconds(std::int64_t offset) { offset_ = offset; }

  private:
    std::int64_t now_;
    std::int64_t offset_;
};

}  // namespace engine
