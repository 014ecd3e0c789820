#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "economy/ADBoosts.h"
#include "rewards/AdType.h"
#include "shell/SendEnums.h"
#include "shell/Singleton.h"

class Args;

// The one policy of every advertisement: the daily limit of the limited reward kinds, one
// rewarded advertisement at a time through the advertisement service, the reward only once it
// was watched; when interstitials and the banner may show; and the two timed advertisement
// boosts (speed, double income), which the deck reads. Both boosts are off after every start,
// stand still while the deck is stopped and end when the world changes.
class ADMgr : public Singleton<ADMgr>, public ADBoosts {
  public:
    static constexpr float AD_TIME = 180;
    static constexpr int MaxRewardPlusCount = 10;
    static constexpr const char* WAITING_TIP = "Waiting to refresh!";
    // A service that never answers does not hold the next request back longer than this.
    static constexpr float PENDING_TIMEOUT_SECONDS = 120;
    const std::vector<AdType> limitRewardADList = {AdType::Spin, AdType::FreeUpgrade};

    void Init();
    void Clear();
    // The frame step: the boosts' timers.
    void Update();
    void Update(float dt);

    // Shows a rewarded advertisement of `type` and, once it was watched, counts it and runs
    // `successAD`. Refused with a message at the daily limit or when none is ready; ignored while
    // another one is playing. When it ends, the offer is checked again: the limit, and
    // `stillOpen` when given (the window that offered it may have gone); a closed offer gets
    // nothing and is not counted.
    void CheckShowRewardAD(AdType type, const std::function<void()>& successAD,
                           const std::function<bool()>& stillOpen = {});
    bool IsRewardADPending() const { return pending_; }

    // Advertisements of that kind watched today ("Reward_Plus_" + kind).
    int GetRewardPlusCount(AdType type) const;
    bool IsLimited(AdType type) const;
    // The kind is limited and today's ten are used.
    bool IsMaxRewardPlusCount(AdType type) const;
    void AddRewardPlusCount(AdType type, int addCount);
    // The day changed: every limited kind starts again at 0.
    void ResetRewardPlusCount();

    // After some actions: an interstitial if the guide is not running and the service allows
    // one now. True when one was shown; the caller goes on either way.
    bool CheckShowInterAD();
    void ShowInterAD();
    void ShowBannerAD();
    float GetBannerHeigh() const;

    bool speedInUse() const override { return speedInUse_; }
    void SetSpeedInUse(bool inUse) { speedInUse_ = inUse; }
    bool doubleGainInUse() const override { return doubleGainInUse_; }
    // The world's income per second follows at once.
    void SetDoubleGainInUse(bool inUse);

    float speedTimer = 0, doubleGainTimer = 0;
    float speedDuration = AD_TIME, doubleGainDuration = AD_TIME;
    bool isStop = false;

  private:
    void InitMsg();
    void ClearMsg();
    void OpenBoost(const Args& args);
    void OpenDoubleGain(const Args& args);
    void ResearchRefresh(const Args& args);
    void RefreshWorld(const Args& args);
    void StopWorld(const Args& args);
    void RefreshTime();
    // One boost's frame: its timer runs down; when it ends, UseAD(false). RefreshADCounter
    // every frame while it runs and on the frame it ends.
    void StepBoost(ADType type, float dt);
    void Finish(int request, AdType type, const std::function<void()>& successAD,
                const std::function<bool()>& stillOpen);

    bool speedInUse_ = false;
    bool doubleGainInUse_ = false;
    bool pending_ = false;
    int request_ = 0;
    std::int64_t pendingSince_ = 0;
    bool registered_ = false;
};
