/*
 * Sends advertisement calls to the installed service, or to one process-wide local service when
 * there is none. The local service passes a rewarded break to its presenter and maps the two
 * outcomes to the caller's callbacks. Interstitials and banners only change counters and state and
 * write log lines.
 */
#include "engine/services/AdService.h"

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"

namespace engine {
namespace {

std::unique_ptr<AdService> installed;

}  // namespace

AdService& AdService::Current() {
    return installed ? *installed : LocalAds();
}

void AdService::Install(std::unique_ptr<AdService> service) {
    // Frees the service installed before, so references obtained from Current must not be kept
    // across this call.
    installed = std::move(service);
}

LocalAdService& LocalAds() {
    // Built on the first call, so its interstitial start delay counts from then.
    static LocalAdService service;
    return service;
}

LocalAdService::LocalAdService() : startedAt_(WallClock::Current().ElapsedMilliseconds()) {}

bool LocalAdService::IsRewardADReady() {
    return ready_ && presenter_ && (!canPresent_ || canPresent_());
}

void LocalAdService::ShowRewardAD(const std::string& placement, std::function<void()> doneCallBack,
                                  std::function<void()> failedCallBack) {
    if (!IsRewardADReady()) {
        Log::Warning("Advertisement " + placement + " cannot be shown: none is ready");
        if (failedCallBack) failedCallBack();
        return;
    }
    ++rewardedShown_;
    Log::Info("Advertisement " + placement + ": sponsor break");
    // The lambdas own the placement and callbacks, so the presenter may answer after this method
    // has returned.
    presenter_(
        placement,
        [placement, done = std::move(doneCallBack)] {
            Log::Info("Advertisement " + placement + " watched to the end");
            if (done) done();
        },
        [placement, failed = std::move(failedCallBack)] {
            Log::Info("Advertisement " + placement + " closed early: no reward");
            if (failed) failed();
        });
}

bool LocalAdService::IsInterstitialCanShow() {
    std::int64_t now = WallClock::Current().ElapsedMilliseconds();
    if (now - startedAt_ < kInterstitialStartDelayMs) return false;
    // Zero means none recorded yet. After one at 40000 ms the next is allowed from 100000 ms.
    return lastInterstitialAt_ == 0 || now - lastInterstitialAt_ >= kInterstitialIntervalMs;
}

void LocalAdService::ShowInterstitialAD() {
    lastInterstitialAt_ = WallClock::Current().ElapsedMilliseconds();
    // A real stamp of 0 would read as "none yet" and skip the interval, so it becomes 1.
    if (lastInterstitialAt_ == 0) lastInterstitialAt_ = 1;
    ++interstitialCount_;
    Log::Info("Interstitial advertisement " + std::to_string(interstitialCount_) +
              " recorded, not shown");
}

void LocalAdService::SetBannerLoaded(bool loaded) {
    bannerLoaded_ = loaded;
    // A banner asked for before it loaded shows once it has.
    if (loaded && bannerCount_ > 0) bannerShown_ = true;
    if (loaded && bannerLoadedCallBack_) bannerLoadedCallBack_();
}

void LocalAdService::ShowBannerAD() {
    ++bannerCount_;
    // Without a loaded banner the request is still counted, and SetBannerLoaded uses that count to
    // show it later.
    bannerShown_ = bannerLoaded_;
    Log::Info("Banner advertisement " + std::to_string(bannerCount_) + " recorded, not shown");
}

}  // namespace engine
