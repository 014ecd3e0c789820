// The local advertisement service: readiness is a switch, a rewarded advertisement is the
// presenter's break, interstitials keep their pacing on real time and are only counted.
#include "engine/services/AdService.h"

#include <gtest/gtest.h>

#include "engine/core/WallClock.h"

namespace {

// Keeps what the service hands to the presenter, so that a test can end the break either way.
struct Break {
    std::string placement;
    std::function<void()> finished, closed;
};

}  // namespace

TEST(LocalAdService, ARewardedAdvertisementPaysOnlyWhenItsBreakRanToTheEnd) {
    engine::LocalAdService service;
    EXPECT_FALSE(service.IsRewardADReady()) << "nothing to show it with";
    Break shown;
    bool canPresent = true;
    // The first callback shows a break, the second is asked whether one can be shown now.
    service.SetPresenter(
        [&](const std::string& placement, std::function<void()> finished,
            std::function<void()> closed) {
            shown = {placement, finished, closed};
        },
        [&] { return canPresent; });
    EXPECT_TRUE(service.IsRewardADReady());
    int done = 0, failed = 0;
    service.ShowRewardAD(
        "Spin", [&] { ++done; }, [&] { ++failed; });
    EXPECT_EQ(shown.placement, "Spin");
    shown.finished();
    EXPECT_EQ(done, 1);
    service.ShowRewardAD(
        "Offline", [&] { ++done; }, [&] { ++failed; });
    // Closing without finishing calls the failure callback and pays nothing, yet the advertisement
    // still counts as shown.
    shown.closed();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(service.RewardedShown(), 2);

    canPresent = false;
    EXPECT_FALSE(service.IsRewardADReady());
    canPresent = true;
    // The presenter could show a break again, but the service's own switch is enough to refuse.
    service.SetReady(false);
    EXPECT_FALSE(service.IsRewardADReady());
    // Cleared so that the earlier "Offline" break cannot pass for a new one.
    shown = {};
    service.ShowRewardAD(
        "Spin", [&] { ++done; }, [&] { ++failed; });
    EXPECT_EQ(shown.placement, "") << "not shown";
    EXPECT_EQ(failed, 2);
}

TEST(LocalAdService, InterstitialsWaitForTheStartAndTheirIntervalAndAreOnlyCounted) {
    engine::ManualClock clock;
    engine::WallClock::Install(&clock);
    engine::LocalAdService service;
    EXPECT_FALSE(service.IsInterstitialCanShow());
    clock.AdvanceSeconds(30);
    EXPECT_TRUE(service.IsInterstitialCanShow());
    service.ShowInterstitialAD();
    EXPECT_FALSE(service.IsInterstitialCanShow());
    // JumpSeconds moves the time of day without real time passing, so the interval has not run;
    // AdvanceSeconds below does let it pass.
    clock.JumpSeconds(3600);
    EXPECT_FALSE(service.IsInterstitialCanShow()) << "a clock set forward is no real time";
    clock.AdvanceSeconds(60);
    EXPECT_TRUE(service.IsInterstitialCanShow());
    EXPECT_EQ(service.InterstitialCount(), 1);
    service.ShowBannerAD();
    EXPECT_EQ(service.BannerCount(), 1);
    EXPECT_EQ(service.GetBannerHeigh(), 0);
    // The clock is a local variable, so it must be uninstalled before the test returns, or later
    // readers would hold a dangling pointer.
    engine::WallClock::Install(nullptr);
}
