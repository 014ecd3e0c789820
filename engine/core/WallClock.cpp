#include "engine/core/WallClock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

class SystemClock : public WallClock {
  public:
    std::int64_t NowUnixMilliseconds() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
    std::int64_t LocalOffsetSeconds(std::int64_t unixSeconds) const override {
        std::time_t t = static_cast<std::time_t>(unixSeconds);
        std::tm local{};
        std::tm utc{};
        localtime_r(&t, &local);
        gmtime_r(&t, &utc);
        // timegm of both broken-down times differ by exactly the offset.
        return static_cast<std::int64_t>(timegm(&local) - timegm(&utc));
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
    installed = clock;
}

}  // namespace engine
