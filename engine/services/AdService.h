#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

// The publisher's advertisement service, as the game calls it. An advertising network plugs in
// here; every callback comes on the main thread.
class AdService {
  public:
    virtual ~AdService() = default;

    // A rewarded advertisement can be shown now.
    virtual bool IsRewardADReady() = 0;
    // Plays a rewarded advertisement of that placement. `doneCallBack` runs once, only when the
    // player earned the reward. `failedCallBack` (may be empty) runs when it could not be shown
    // or the player closed it early, where the service can tell; a network may call neither
    // then.
    virtual void ShowRewardAD(const std::string& placement, std::function<void()> doneCallBack,
                              std::function<void()> failedCallBack) = 0;
    // The service's pacing allows an interstitial now and one is loaded.
    virtual bool IsInterstitialCanShow() = 0;
    virtual void ShowInterstitialAD() = 0;
    // The banner at the bottom of the screen.
    virtual void ShowBannerAD() = 0;
    // The banner's height in interface units; 0 while none is shown.
    virtual float GetBannerHeigh() = 0;
    // Banners are offered on this platform at all.
    virtual bool IsBannerEnabled() { return false; }
    // A banner has loaded and can show at once.
    virtual bool IsBannerLoaded() { return false; }
    // `loaded` runs each time a banner finishes loading; an empty one stops the calls.
    virtual void SetBannerLoadedCallBack(std::function<void()> loaded) { (void)loaded; }

    static AdService& Current();
    // nullptr goes back to the local service.
    static void Install(std::unique_ptr<AdService> service);
};

// The service of a build without an advertising network. A rewarded advertisement is a sponsor
// break that the game draws: the presenter shows it and answers whether it ran to its end.
// Interstitials and banners are counted and logged, never shown. Readiness is a switch (a run
// without advertisements is never ready), and interstitials keep a pacing of their own on the
// wall clock's real time.
class LocalAdService : public AdService {
  public:
    // Shows the break for `placement`; calls `finished` when it ran to its end and `closed` when
    // the player closed it early.
    using Presenter =
        std::function<void(const std::string& placement, std::function<void()> finished,
                           std::function<void()> closed)>;

    static constexpr std::int64_t kInterstitialStartDelayMs = 30000;
    static constexpr std::int64_t kInterstitialIntervalMs = 60000;

    LocalAdService();

    bool IsRewardADReady() override;
    void ShowRewardAD(const std::string& placement, std::function<void()> doneCallBack,
                      std::function<void()> failedCallBack) override;
    bool IsInterstitialCanShow() override;
    void ShowInterstitialAD() override;
    void ShowBannerAD() override;
    // The local banner is never drawn; a test may give it a height to lift the bottom rows by.
    float GetBannerHeigh() override { return bannerShown_ ? bannerHeight_ : 0; }
    bool IsBannerEnabled() override { return bannerEnabled_; }
    bool IsBannerLoaded() override { return bannerLoaded_; }
    void SetBannerLoadedCallBack(std::function<void()> loaded) override {
        bannerLoadedCallBack_ = std::move(loaded);
    }
    // Banners are off unless switched on; a banner switched to loaded tells the game at once.
    void SetBannerEnabled(bool enabled) { bannerEnabled_ = enabled; }
    void SetBannerLoaded(bool loaded);
    void SetBannerHeight(float height) { bannerHeight_ = height; }

    void SetReady(bool ready) { ready_ = ready; }
    bool Ready() const { return ready_; }
    // `canPresent` (may be empty) tells whether the break can be shown now.
    void SetPresenter(Presenter presenter, std::function<bool()> canPresent = {}) {
        presenter_ = std::move(presenter);
        canPresent_ = std::move(canPresent);
    }
    bool HasPresenter() const { return static_cast<bool>(presenter_); }

    int RewardedShown() const { return rewardedShown_; }
    int InterstitialCount() const { return interstitialCount_; }
    int BannerCount() const { return bannerCount_; }

  private:
    bool ready_ = true;
    Presenter presenter_;
    std::function<bool()> canPresent_;
    std::int64_t startedAt_;
    std::int64_t lastInterstitialAt_ = 0;
    int rewardedShown_ = 0;
    int interstitialCount_ = 0;
    int bannerCount_ = 0;
    bool bannerEnabled_ = false;
    bool bannerLoaded_ = false;
    bool bannerShown_ = false;
    float bannerHeight_ = 0;
    std::function<void()> bannerLoadedCallBack_;
};

// The local service of this process, whether or not another one is installed.
LocalAdService& LocalAds();

}  // namespace engine
