#pragma once
#include <functional>

#include "economy/ADBoosts.h"
#include "rewards/AdType.h"
#include "shell/Singleton.h"

// Rewarded advertisements and the two timed advertisement boosts. It holds the boost flags that
// the deck reads; both are off after every start, and only their setters change them. This build
// has no advertisement service: no rewarded advertisement is ever ready and no interstitial
// shows.
class ADMgr : public Singleton<ADMgr>, public ADBoosts {
  public:
    static constexpr const char* NO_AD_TIP = "Please wait, AD not ready";

    void Init() { Provide(); }
    bool speedInUse() const override { return speedInUse_; }
    void SetSpeedInUse(bool inUse) { speedInUse_ = inUse; }
    bool doubleGainInUse() const override { return doubleGainInUse_; }
    void SetDoubleGainInUse(bool inUse) { doubleGainInUse_ = inUse; }

    // Shows the advertisement of `type` and runs `successAD` once it was watched. None is ever
    // ready here: the player is told so and nothing is granted.
    void CheckShowRewardAD(AdType type, const std::function<void()>& successAD);
    // After some actions an interstitial may be shown; true when one was.
    bool CheckShowInterAD();
    // The banner's height in interface units; no banner here.
    float GetBannerHeigh() const { return 0.0f; }

  private:
    bool speedInUse_ = false;
    bool doubleGainInUse_ = false;
};
