/*
 * Runs rewarded advertisements and two timed boosts. A rewarded request passes the pending, limit
 * and readiness checks, gets its own number and goes to the service; the service's answer comes
 * back through Finish, which checks the offer again before it counts and pays. The boosts are
 * switched on by bus messages, run down in Update and report their state back over the bus. Init
 * has to run before the boosts are used, since it loads their durations and registers the
 * handlers.
 */
#include "rewards/ADMgr.h"

#include <algorithm>

#include "economy/GuideState.h"
#include "economy/UpgradeMgr.h"
#include "economy/WorldMgr.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/services/AdService.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"
#include "ui/MsgTipWindow.h"
#include "ui/SponsorCardWindow.h"

namespace {

// The limited kinds keep their count under this key, for example "Reward_Plus_Spin", so renaming a
// kind loses its saved count.
std::string CountKey(AdType type) {
    return "Reward_Plus_" + EnumName(type);
}

// The pending timeout uses this clock and not the boosts' timers, which stand still while the deck
// is stopped.
std::int64_t RealMilliseconds() {
    return engine::WallClock::Current().ElapsedMilliseconds();
}

}  // namespace

void ADMgr::Init() {
    // The durations come first, as both timers are filled from them.
    RefreshTime();
    speedTimer = speedDuration;
    doubleGainTimer = doubleGainDuration;
    isStop = false;
    pending_ = false;
    // Without an advertising network the sponsor card is the advertisement.
    engine::LocalAds().SetPresenter(
        [](const std::string& placement, std::function<void()> finished,
           std::function<void()> closed) {
            SponsorCardWindow::Instance().ShowBreak(placement, std::move(finished),
                                                    std::move(closed));
        },
        [] { return !SponsorCardWindow::Instance().IsEmpty(); });
    InitMsg();
    Provide();
}

void ADMgr::Clear() {
    ClearMsg();
    engine::LocalAds().SetPresenter(nullptr);
}

void ADMgr::InitMsg() {
    // Guards against registering the handlers twice when Init runs again without Clear.
    if (registered_) return;
    Send::RegisterMsg(SendType::OpenBoost, this, &ADMgr::OpenBoost);
    Send::RegisterMsg(SendType::OpenDoubleGain, this, &ADMgr::OpenDoubleGain);
    Send::RegisterMsg(SendType::ResearchRefresh, this, &ADMgr::ResearchRefresh);
    Send::RegisterMsg(SendType::RefreshWorld, this, &ADMgr::RefreshWorld);
    Send::RegisterMsg(SendType::StopWorld, this, &ADMgr::StopWorld);
    registered_ = true;
}

void ADMgr::ClearMsg() {
    if (!registered_) return;
    Send::UnregisterMsg(SendType::OpenBoost, this, &ADMgr::OpenBoost);
    Send::UnregisterMsg(SendType::OpenDoubleGain, this, &ADMgr::OpenDoubleGain);
    Send::UnregisterMsg(SendType::ResearchRefresh, this, &ADMgr::ResearchRefresh);
    Send::UnregisterMsg(SendType::RefreshWorld, this, &ADMgr::RefreshWorld);
    Send::UnregisterMsg(SendType::StopWorld, this, &ADMgr::StopWorld);
    registered_ = false;
}

// Research profit counts in minutes and is added to the base of 180 seconds: a profit of 2 gives 2
// * 60 + 180 = 300 seconds.
void ADMgr::RefreshTime() {
    UpgradeMgr& research = UpgradeMgr::Instance();
    speedDuration = research.GetProfit(ProfitType::BoostTime) * 60 + AD_TIME;
    doubleGainDuration = research.GetProfit(ProfitType::AutoCollectTime) * 60 + AD_TIME;
}

void ADMgr::SetDoubleGainInUse(bool inUse) {
    // The income is recomputed only on a real change, so repeated calls with the same value cost
    // nothing.
    if (doubleGainInUse_ == inUse) return;
    doubleGainInUse_ = inUse;
    WorldMgr::Instance().RefreshSecondIncome();
}

void ADMgr::OpenBoost(const Args&) {
    SetSpeedInUse(true);
    // Opening a boost that is already running starts it again at the full duration; the time left
    // is not added.
    speedTimer = speedDuration;
    Send::SendMsg(SendType::UseAD, Args::Of(ADType::Speed, true));
}

void ADMgr::OpenDoubleGain(const Args&) {
    SetDoubleGainInUse(true);
    doubleGainTimer = doubleGainDuration;
    Send::SendMsg(SendType::UseAD, Args::Of(ADType::DoubleGain, true));
}

// Only the durations change here. A running boost keeps its timer, and the new length counts from
// the next opening or refill.
void ADMgr::ResearchRefresh(const Args&) {
    RefreshTime();
}

void ADMgr::RefreshWorld(const Args&) {
    SetSpeedInUse(false);
    RefreshTime();
    speedTimer = speedDuration;
    doubleGainTimer = doubleGainDuration;
    // Turning the income boost off recomputes the new world's income without it.
    SetDoubleGainInUse(false);
}

void ADMgr::StopWorld(const Args& args) {
    isStop = args.Bool(0);
}

void ADMgr::Update() {
    Update(engine::Time::DeltaTime());
}

void ADMgr::Update(float dt) {
    if (isStop) return;
    StepBoost(ADType::Speed, dt);
    StepBoost(ADType::DoubleGain, dt);
}

void ADMgr::StepBoost(ADType type, float dt) {
    bool speed = type == ADType::Speed;
    if (!(speed ? speedInUse_ : doubleGainInUse_)) return;
    // A reference, so the subtraction and the refill below change the member itself.
    float& timer = speed ? speedTimer : doubleGainTimer;
    timer -= dt;
    if (timer <= 0) {
        if (speed)
            SetSpeedInUse(false);
        else
            SetDoubleGainInUse(false);
        // Refilled for the next run. The counter message below therefore carries the full
        // duration, not zero, on the frame the boost ends.
        timer = speed ? speedDuration : doubleGainDuration;
        Send::SendMsg(SendType::UseAD, Args::Of(type, false));
    }
    Send::SendMsg(SendType::RefreshADCounter, Args::Of(type, timer));
}

void ADMgr::CheckShowRewardAD(AdType type, const std::function<void()>& successAD,
                              const std::function<bool()>& stillOpen) {
    // A request blocks others for at most 120 * 1000 = 120000 milliseconds. After that a new one
    // may start, and its higher number makes late answers to the old one count for nothing.
    if (pending_ && RealMilliseconds() - pendingSince_ <
                        static_cast<std::int64_t>(PENDING_TIMEOUT_SECONDS * 1000)) {
        engine::Log::Info("ADMgr: an advertisement is already playing; " + EnumName(type) +
                          " waits");
        return;
    }
    if (IsMaxRewardPlusCount(type)) {
        MsgTipWindow::Instance().SetTip(WAITING_TIP);
        return;
    }
    engine::AdService& service = engine::AdService::Current();
    if (!service.IsRewardADReady()) {
        MsgTipWindow::Instance().SetTip(DescType::NoAD);
        return;
    }
    // Set before the service is called: Finish pays only while a request is pending, so an answer
    // given during the call itself must already find it set.
    pending_ = true;
    pendingSince_ = RealMilliseconds();
    int request = ++request_;
    // The callbacks hold copies of `successAD` and `stillOpen`, because the caller's references
    // may be gone when the advertisement ends.
    service.ShowRewardAD(
        EnumName(type),
        [this, request, type, successAD, stillOpen] {
            Finish(request, type, successAD, stillOpen);
        },
        [this, request] {
            // A late close of an older request must not release the current one.
            if (request == request_) pending_ = false;
        });
}

void ADMgr::Finish(int request, AdType type, const std::function<void()>& successAD,
                   const std::function<bool()>& stillOpen) {
    // Pays at most once per request: the first completion clears `pending_`, so a repeat stops
    // here. A completion that arrives after its own close also pays nothing.
    if (request != request_ || !pending_) {
        engine::Log::Warning("ADMgr: a second completion of " + EnumName(type) + " pays nothing");
        return;
    }
    pending_ = false;
    if (IsMaxRewardPlusCount(type) || (stillOpen && !stillOpen())) {
        engine::Log::Info("ADMgr: the offer of " + EnumName(type) + " closed meanwhile");
        return;
    }
    // Counted before the reward runs, so code in `successAD` that reads the count already sees
    // this advertisement.
    AddRewardPlusCount(type, 1);
    if (successAD) successAD();
}

bool ADMgr::IsLimited(AdType type) const {
    return std::find(limitRewardADList.begin(), limitRewardADList.end(), type) !=
           limitRewardADList.end();
}

int ADMgr::GetRewardPlusCount(AdType type) const {
    return LocalSave::GetIntInRange(CountKey(type), 0, 0, MaxRewardPlusCount);
}

// Kinds outside the limit list are never at the maximum. For the listed ones, 9 watched still
// allows one more and 10 does not.
bool ADMgr::IsMaxRewardPlusCount(AdType type) const {
    return IsLimited(type) && GetRewardPlusCount(type) > MaxRewardPlusCount - 1;
}

void ADMgr::AddRewardPlusCount(AdType type, int addCount) {
    // Unlimited kinds are not counted, so they write nothing and post nothing.
    if (!IsLimited(type)) return;
    LocalSave::SetInt(CountKey(type),
                      std::clamp(GetRewardPlusCount(type) + addCount, 0, MaxRewardPlusCount));
    Send::SendMsg(SendType::RewadPlusCountChange);
}

void ADMgr::ResetRewardPlusCount() {
    engine::Log::Info("ResetDay");
    for (AdType type : limitRewardADList)
        LocalSave::SetInt(CountKey(type), 0);
    Send::SendMsg(SendType::RewadPlusCountChange);
}

// False means that the guide is running or that the service holds the interstitial back.
bool ADMgr::CheckShowInterAD() {
    if (GuideState::Get().IsGuide()) return false;
    if (!engine::AdService::Current().IsInterstitialCanShow()) {
        engine::Log::Info("ADMgr: interstitial skipped, the service's pacing holds it");
        return false;
    }
    ShowInterAD();
    return true;
}

void ADMgr::ShowInterAD() {
    engine::AdService::Current().ShowInterstitialAD();
}

void ADMgr::ShowBannerAD() {
    engine::AdService::Current().ShowBannerAD();
}

float ADMgr::GetBannerHeigh() const {
    return engine::AdService::Current().GetBannerHeigh();
}
