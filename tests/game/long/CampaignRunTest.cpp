// The scripted player from a fresh save, with every window, until the campaign pays (ctest label
// "long"): the deck grows to the fight button, the first level is won through the taps, and the
// map's pots are collected on a later trip; the run report says so.
#include <gtest/gtest.h>

#include "battle/BattleMgr.h"
#include "battle/MapMgr.h"
#include "boot/AutoPlayer.h"
#include "boot/RunReport.h"
#include "game/ui/HudFixture.h"
#include "support/InstalledClock.h"

namespace {

// Real time passes with the frames, so that the run is the same however fast the machine runs
// it.
class CampaignRun : protected InstalledClock, public HudFixture {};

}  // namespace

TEST_F(CampaignRun, TheFirstLevelWonAndThePotsCollectedWithinAnHour) {
    RunReport report;
    AutoPlayer& player = AutoPlayer::StartPlaying();
    const int limit = 60 * 3600;
    int frame = 0;
    for (; frame < limit; ++frame) {
        const CampaignPlayer::Record& record = player.Campaign();
        if (record.won >= 1 && record.money > 0 && record.diamonds > 0 &&
            BattleMgr::Instance().state == BattleState::Game)
            break;
        PassFrame();
        RunFrames(1);
    }
    nlohmann::json summary = report.Summary(&player);
    const nlohmann::json& campaign = summary["campaign"];
    ASSERT_LT(frame, limit) << campaign.dump();
    EXPECT_GE(campaign["level"].get<int>(), 1);
    EXPECT_EQ(campaign["levels"]["1"], MapMgr::Instance().GetCurLevel());
    EXPECT_GE(campaign["battlesWon"].get<int>(), 1);
    EXPECT_EQ(campaign["battlesLost"], 0) << "only levels the carrier can win are attacked";
    EXPECT_GT(campaign["potMoney"].get<double>(), 0);
    EXPECT_GT(campaign["potDiamonds"].get<double>(), 0);
    EXPECT_EQ(report.Errors(), 0) << summary["errors"].dump(1);
}
