// The advertisement policy: every placement pays once through the sponsor break, one break at a
// time, the daily limits hold, and the two advertisement boosts run on the deck's time.
#include <gtest/gtest.h>

#include <memory>

#include "RewardFixture.h"
#include "economy/CurrencyMgr.h"
#include "economy/GuideState.h"
#include "economy/UpgradeMgr.h"
#include "economy/WorldMgr.h"
#include "engine/services/AdService.h"
#include "engine/ui/Button.h"
#include "rewards/ADMgr.h"
#include "rewards/GuideMgr.h"
#include "scene/FrigateView.h"
#include "scene/ShipView.h"
#include "scene/WorldView.h"
#include "scene/WorldViewMgr.h"
#include "shell/Send.h"
#include "ui/MsgTipWindow.h"
#include "ui/SponsorCardWindow.h"

namespace {

constexpr AdType kEveryPlacement[] = {AdType::Offline,
                                      AdType::Prestige,
                                      AdType::Spin,
                                      AdType::TipGift,
                                      AdType::FreeUpgrade,
                                      AdType::AD_Change_Plane,
                                      AdType::AD_ExtraDiamond,
                                      AdType::AD_StartBattle,
                                      AdType::AD_Skill_Submarine,
                                      AdType::AD_Skill_Bomb,
                                      AdType::AD_unlock_extra_gain,
                                      AdType::FlyReword_Coin,
                                      AdType::FlyReword_Boost,
                                      AdType::FlyReword_DoubleGain};

class AdPolicyTest : public RewardFixture {
  protected:
    ADMgr& Ads() { return ADMgr::Instance(); }
    SponsorCardWindow& Card() { return SponsorCardWindow::Instance(); }
    void CloseCardEarly() { Tap(Card(), "Root/BG/btnClose"); }
};

// A service that reports every watched advertisement twice.
class TwiceDoneService : public engine::AdService {
  public:
    bool IsRewardADReady() override { return true; }
    void ShowRewardAD(const std::string&, std::function<void()> done,
                      std::function<void()>) override {
        done();
        done();
    }
    bool IsInterstitialCanShow() override { return false; }
    void ShowInterstitialAD() override {}
    void ShowBannerAD() override {}
    float GetBannerHeigh() override { return 0; }
};

}  // namespace

// Each placement plays its sponsor break under its own name and pays once, five seconds later;
// a break closed early pays nothing and does not count.
TEST_F(AdPolicyTest, EveryPlacementPaysOnceAfterTheBreakAndNothingWhenClosedEarly) {
    for (AdType type : kEveryPlacement) {
        SCOPED_TRACE(EnumName(type));
        int paid = 0;
        Ads().CheckShowRewardAD(type, [&] { ++paid; });
        ASSERT_TRUE(Card().IsRunning());
        EXPECT_EQ(Card().Placement(), EnumName(type));
        Play(SponsorCardWindow::BREAK_SECONDS - 0.2f);
        EXPECT_EQ(paid, 0);
        Play(0.4f);
        EXPECT_EQ(paid, 1);
        EXPECT_FALSE(Card().IsRunning());
        Play(6);
        EXPECT_EQ(paid, 1);
        EXPECT_EQ(Ads().GetRewardPlusCount(type), Ads().IsLimited(type) ? 1 : 0);

        Ads().CheckShowRewardAD(type, [&] { ++paid; });
        Settle();
        CloseCardEarly();
        Play(6);
        EXPECT_EQ(paid, 1);
        EXPECT_EQ(Ads().GetRewardPlusCount(type), Ads().IsLimited(type) ? 1 : 0);
        EXPECT_FALSE(Ads().IsRewardADPending());
    }
}

// A double tap at 9 of 10 plays one break and pays once; the 11th of the day is refused.
TEST_F(AdPolicyTest, OneBreakAtATimeAndTheDailyLimitHolds) {
    Ads().AddRewardPlusCount(AdType::Spin, 9);
    int paid = 0;
    Ads().CheckShowRewardAD(AdType::Spin, [&] { ++paid; });
    Ads().CheckShowRewardAD(AdType::Spin, [&] { ++paid; });
    WatchSponsorBreak();
    Play(6);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Ads().GetRewardPlusCount(AdType::Spin), 10);
    Ads().CheckShowRewardAD(AdType::Spin, [&] { ++paid; });
    EXPECT_FALSE(Card().IsRunning());
    EXPECT_EQ(MsgTipWindow::Instance().TipText(), "Waiting to refresh!");

    ClosedFor(60);
    EXPECT_TRUE(ADMgr::Instance().IsMaxRewardPlusCount(AdType::Spin)) << "saved";
    EXPECT_FALSE(ADMgr::Instance().IsMaxRewardPlusCount(AdType::FreeUpgrade));
}

// Two completions of one advertisement pay once; an offer closed meanwhile gets nothing.
TEST_F(AdPolicyTest, EachCompletionChecksItsOfferAgain) {
    engine::AdService::Install(std::make_unique<TwiceDoneService>());
    engine::LogCapture log;
    int paid = 0;
    Ads().CheckShowRewardAD(AdType::Prestige, [&] { ++paid; });
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "a second completion of Prestige"));
    Ads().CheckShowRewardAD(
        AdType::Spin, [&] { ++paid; }, [] { return false; });
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Ads().GetRewardPlusCount(AdType::Spin), 0);
    engine::AdService::Install(nullptr);
}

// Started without advertisements, every request says so and nothing is paid.
TEST_F(AdPolicyTest, WithoutAdvertisementsEveryRequestSaysNotReady) {
    engine::LocalAds().SetReady(false);
    int paid = 0;
    for (AdType type : kEveryPlacement) {
        Ads().CheckShowRewardAD(type, [&] { ++paid; });
        EXPECT_EQ(MsgTipWindow::Instance().TipText(), "Please wait, AD not ready");
        EXPECT_FALSE(Card().IsRunning());
    }
    Play(6);
    EXPECT_EQ(paid, 0);
    engine::LocalAds().SetReady(true);
}

// The income boost doubles the income per second at once and for its length; watched again
// while it runs it starts from full; the deck stopped, it stands still; a world change ends it
// and the income is the plain one again.
TEST_F(AdPolicyTest, TheIncomeBoostDoublesForItsLengthAndEndsWithTheWorld) {
    EarnIncome();
    double plain = WorldMgr::Instance().SecondIncome();
    MessageLog messages({SendType::UseAD, SendType::RefreshADCounter});
    Send::SendMsg(SendType::OpenDoubleGain);
    EXPECT_TRUE(Ads().doubleGainInUse());
    EXPECT_DOUBLE_EQ(WorldMgr::Instance().SecondIncome(), 2 * plain);
    ASSERT_EQ(messages.Count(SendType::UseAD), 1);
    EXPECT_TRUE(messages.Last(SendType::UseAD).Bool(1));
    Play(100);
    EXPECT_NEAR(messages.Count(SendType::RefreshADCounter), 6000, 2);
    Send::SendMsg(SendType::OpenDoubleGain);
    EXPECT_FLOAT_EQ(Ads().doubleGainTimer, ADMgr::AD_TIME);

    Send::SendMsg(SendType::StopWorld, Args::Of(true));
    Play(200);
    EXPECT_TRUE(Ads().doubleGainInUse()) << "stands still on the map";
    Send::SendMsg(SendType::StopWorld, Args::Of(false));
    Play(179);
    EXPECT_TRUE(Ads().doubleGainInUse());
    Play(1.1f);
    EXPECT_FALSE(Ads().doubleGainInUse());
    EXPECT_FALSE(messages.Last(SendType::UseAD).Bool(1));
    EXPECT_DOUBLE_EQ(WorldMgr::Instance().SecondIncome(), plain);

    Send::SendMsg(SendType::OpenDoubleGain);
    Send::SendMsg(SendType::OpenBoost);
    messages.Clear();
    Send::SendMsg(SendType::RefreshWorld);
    EXPECT_FALSE(Ads().doubleGainInUse());
    EXPECT_FALSE(Ads().speedInUse());
    EXPECT_EQ(messages.Count(SendType::UseAD), 0);
    EXPECT_DOUBLE_EQ(WorldMgr::Instance().SecondIncome(), plain) << "the doubled income is gone";
}

// With the speed research at level 2 the speed boost lasts 300 s.
TEST_F(AdPolicyTest, ResearchLengthensTheSpeedBoost) {
    for (UpgradeInfo* research : UpgradeMgr::Instance().GetTypeList(UpgradeType::Epic))
        if (research->refUpgrade.ProfitType == ProfitType::BoostTime) research->SetLv(2);
    Send::SendMsg(SendType::ResearchRefresh);
    EXPECT_FLOAT_EQ(Ads().speedDuration, 300);
    Send::SendMsg(SendType::OpenBoost);
    Play(299);
    EXPECT_TRUE(Ads().speedInUse());
    Play(1.1f);
    EXPECT_FALSE(Ads().speedInUse());
}

// Interstitials follow the service's pacing, never show during the guide, and are counted, not
// shown; so is the banner.
TEST_F(AdPolicyTest, InterstitialsFollowThePacingAndTheGuide) {
    engine::LocalAdService& service = engine::LocalAds();
    EXPECT_FALSE(Ads().CheckShowInterAD()) << "the start-up delay";
    clock.AdvanceSeconds(30);
    GuideMgr::Instance().SetIsGuide(true);
    EXPECT_FALSE(Ads().CheckShowInterAD());
    GuideMgr::Instance().SetIsGuide(false);
    EXPECT_TRUE(Ads().CheckShowInterAD());
    EXPECT_FALSE(Ads().CheckShowInterAD()) << "the interval";
    clock.AdvanceSeconds(60);
    EXPECT_TRUE(Ads().CheckShowInterAD());
    EXPECT_EQ(service.InterstitialCount(), 2);
    Ads().ShowBannerAD();
    EXPECT_EQ(service.BannerCount(), 1);
    EXPECT_EQ(Ads().GetBannerHeigh(), 0);
}

// The escort ship's advertisement unlocks it once its break ran to the end; a break closed early
// leaves it waiting.
TEST_F(AdPolicyTest, TheEscortShipsAdvertisementUnlocksItThroughTheBreak) {
    WorldInfo& world = *WorldMgr::Instance().GetCurInfo();
    for (int strip = 0; strip < 3; ++strip)
        world.landInfo.GetLineInfo(strip)->Unlock(true);
    world.frigateInfo.GetLineInfo(0)->Unlock(true);
    CurrencyMgr::Instance().SetGold(0);
    Settle();
    ShipView* view = WorldViewMgr::Instance().View().Frigate().GetShip(1);
    ASSERT_NE(view, nullptr);
    engine::Node* ad = view->ItemGO()->Find("UnlockRoot/Canvas/btnAD");
    ASSERT_TRUE(ad && ad->ActiveSelf());
    auto* button = ad->GetComponent<engine::ui::Button>();

    button->onClick.Invoke();
    Settle();
    CloseCardEarly();
    EXPECT_EQ(world.frigateInfo.GetLineInfo(1)->State(), UnlockState::WaitUnlock);
    button->onClick.Invoke();
    WatchSponsorBreak();
    EXPECT_EQ(world.frigateInfo.GetLineInfo(1)->State(), UnlockState::Unlock);
}
