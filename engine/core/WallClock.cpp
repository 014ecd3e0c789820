/*
 * Reads real time from the operating system and lets a caller put another clock in its place.
 * Current gives the installed clock, or the shared system clock when there is none. A shifted
 * clock takes its base's reading and adds its offset with saturation, so a huge offset stops at a
 * limit instead of overflowing.
 */
#include "engine/core/WallClock.h"

#include <chrono>
#include <ctime>
#include <limits>

namespace engine {
namespace {

// Clock readings stay far from the ends of the 64-bit range whatever the offset.
constexpr std::int64_t kMillisecondsLimit = std::numeric_limits<std::int64_t>::max() / 4;

// With b within the limit, neither the comparisons nor the final sum can overflow, because the
// limit is a quarter of the 64-bit range.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    if (b > 0 && a > kMillisecondsLimit - b) return kMillisecondsLimit;
    if (b < 0 && a < -kMillisecondsLimit - b) return -kMillisecondsLimit;
    return a + b;
}

class SystemClock : public WallClock {
  public:
    std::int64_t NowUnixMilliseconds() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
    // Two hours ahead of UTC, 14:00 local and 12:00 UTC give 7200. The offset is looked up for the
    // given moment, so daylight saving counts.
    std::int64_t LocalOffsetSeconds(std::int64_t unixSeconds) const override {
        std::time_t t = static_cast<std::time_t>(unixSeconds);
        std::tm local{};
        std::tm utc{};
        localtime_r(&t, &local);
        gmtime_r(&t, &utc);
        // timegm of both broken-down times differ by exactly the offset.
        return static_cast<std::int64_t>(timegm(&local) - timegm(&utc));
    }
    std::int64_t ElapsedMilliseconds() const override {
#if defined(__linux__) && defined(CLOCK_BOOTTIME) && !defined(__EMSCRIPTEN__)
        // The boot-time clock goes on through a suspend.
        timespec now{};
        clock_gettime(CLOCK_BOOTTIME, &now);
        // 12 s and 345678901 ns give 12345.
        return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
#else
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
#endif
    }
    // The condition must stay the same as in ElapsedMilliseconds, or callers would be told the
    // wrong thing about sleep.
    bool ElapsedCountsSleep() const override {
#if defined(__linux__) && defined(CLOCK_BOOTTIME) && !defined(__EMSCRIPTEN__)
        return true;
#else
        return false;
#endif
    }
};

SystemClock& TheSystemClock() {
    static SystemClock clock;
    return clock;
}

WallClock* installed = nullptr;

}  // namespace

WallClock& WallClock::Current() {
    return installed ? *installed : TheSystemClock();
}

void WallClock::Install(WallClock* clock) {
    // Only the pointer is kept, so the clock must outlive its installation.
    installed = clock;
}

const WallClock& WallClock::System() {
    return TheSystemClock();
}

std::int64_t ShiftedClock::NowUnixMilliseconds() const {
    // The range is checked in seconds, before the multiplication by 1000 could overflow.
    std::int64_t offset = offsetSeconds_ > kMillisecondsLimit / 1000    ? kMillisecondsLimit
                          : offsetSeconds_ < -kMillisecondsLimit / 1000 ? -kMillisecondsLimit
                                                                        : offsetSeconds_ * 1000;
    return SaturatingAdd(base_.NowUnixMilliseconds(), offset);
}

std::int64_t ShiftedClock::LocalOffsetSeconds(std::int64_t unixSeconds) const {
    return base_.LocalOffsetSeconds(unixSeconds);
}

}  // namespace engine
