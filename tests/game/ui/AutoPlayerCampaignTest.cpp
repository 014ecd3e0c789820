// The scripted player in the campaign: when a trip to the map is worth it, and a whole trip
// through the player's taps (fight button, marker, battle button, claim, collect, back) that wins
// the first level and shows in the run report, and a lost battle left until the carrier grows.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "HudFixture.h"
#include "battle/BattleMgr.h"
#include "battle/FightMgr.h"
#include "battle/MapMgr.h"
#include "battle/PointInfo.h"
#include "boot/AutoPlayer.h"
#include "boot/CampaignPlayer.h"
#include "boot/PlayerHand.h"
#include "boot/RunReport.h"
#include "economy/CurrencyMgr.h"
#include "economy/LandStripInfo.h"
#include "economy/WorldMgr.h"
#include "engine/core/Log.h"
#include "rewards/GuideMgr.h"
#include "shell/ObjectPool.h"
#include "ui/LevelInfoWindow.h"
#include "ui/MapWindow.h"
#include "ui/TopDataWindow.h"

namespace {

class AutoPlayerCampaignTest : public HudFixture {
  protected:
    // `strips` strips at `level`; more than one shows the fight button.
    void Carrier(int strips, int level) {
        for (int i = 0; i < strips; ++i)
            UnlockStrip(i).SetLevel(level);
        WorldMgr::Instance().RefreshSecondIncome();
        Settle();
    }
    static bool OnDeck() {
        return BattleMgr::Instance().state == BattleState::Game &&
               !TopDataWindow::Instance().isDarking();
    }
};

struct TripCase {
    const char* name;
    int strips;
    int stripLevel;
    bool battleGuide;  // level 1 is free while it runs
    int levelsWon;
    double diamonds;
    double potDiamonds;
    bool wanted;
};

void PrintTo(const TripCase& c, std::ostream* out) {
    *out << c.name;
}

class CampaignTripTest : public AutoPlayerCampaignTest,
                         public ::testing::WithParamInterface<TripCase> {};

}  // namespace

TEST_P(CampaignTripTest, GoesToTheMapOnlyForALevelItCanWinAndPay) {
    const TripCase& c = GetParam();
    GuideMgr::Instance().SetIsBattleGuide(c.battleGuide);
    Carrier(c.strips, c.stripLevel);
    for (int i = 0; i < c.levelsWon; ++i)
        MapMgr::Instance().GetNextBattleInfo()->ClearLevel();
    CurrencyMgr::Instance().SetDiamond(c.diamonds);
    MapMgr::Instance().GetCurInfo()->levelInfo.SetTotalDiamond(c.potDiamonds);
    Settle();
    PlayerHand hand;
    CampaignPlayer campaign(hand);
    // Long after any pot visit: only the level decides.
    EXPECT_EQ(campaign.WantsTrip(0), c.wanted);
}

INSTANTIATE_TEST_SUITE_P(
    Trips, CampaignTripTest,
    ::testing::Values(TripCase{"FreeFirstLevel", 2, 30, true, 0, 0, 0, true},
                      TripCase{"NoFightButtonWithOneStrip", 1, 30, true, 0, 0, 0, false},
                      TripCase{"CarrierTooWeak", 2, 1, true, 0, 100, 0, false},
                      TripCase{"CannotPay", 2, 30, false, 1, 1, 0, false},
                      TripCase{"ThePotPays", 2, 30, false, 1, 1, 1, true},
                      TripCase{"DiamondsPay", 2, 30, false, 1, 2, 0, true}),
    [](const ::testing::TestParamInfo<TripCase>& param) { return std::string(param.param.name); });

// From a fresh campaign (the battle guide's free first level) to level 1 won and back on the
// deck, by taps only; the pots that filled meanwhile are collected on the way back.
TEST_F(AutoPlayerCampaignTest, WinsTheFirstLevelAndCollectsThePotsThroughTheTaps) {
    Carrier(2, 30);
    CurrencyMgr::Instance().SetDiamond(0);
    ASSERT_TRUE(GuideMgr::Instance().IsBattleGuide());
    RunReport report;
    ClearSounds();
    AutoPlayer& player = AutoPlayer::StartPlaying();
    bool sawBattle = false, filled = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            sawBattle |= BattleMgr::Instance().state == BattleState::Battle;
            // Timed income while the result shows: a diamond, too few for level 2.
            if (!filled && LevelInfoWindow::Instance().isFinish) {
                MapMgr::Instance().GetCurInfo()->AddTotalGain(500);
                MapMgr::Instance().GetCurInfo()->levelInfo.SetTotalDiamond(1);
                filled = true;
            }
            return filled && OnDeck();
        },
        240));
    EXPECT_TRUE(sawBattle);
    EXPECT_EQ(MapMgr::Instance().GetCurLevel(), 1);
    EXPECT_GE(Plays("click"), 6) << "fight, marker, battle, claim, collect, back";

    nlohmann::json campaign = report.Summary(&player)["campaign"];
    EXPECT_EQ(campaign["level"], 1);
    EXPECT_EQ(campaign["levels"]["1"], 1);
    EXPECT_EQ(campaign["battlesWon"], 1);
    EXPECT_EQ(campaign["battlesLost"], 0);
    EXPECT_EQ(campaign["potMoney"], 500);
    EXPECT_EQ(campaign["potDiamonds"], 1);
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 1);
    EXPECT_EQ(report.Errors(), 0) << report.Summary(&player)["errors"].dump();

    // Level 2 costs two diamonds: the player stays on the deck and buys on, nothing of the
    // campaign's windows left over the deck's buttons.
    size_t bought = player.Purchases().size();
    RunFrames(60 * 5);
    EXPECT_TRUE(OnDeck());
    EXPECT_GT(player.Purchases().size(), bought);
    EXPECT_FALSE(LevelInfoWindow::Instance().GetNode().ActiveSelf());
    EXPECT_FALSE(MapWindow::Instance().GetNode().ActiveSelf());
    // The battle's effects played and went back to their pools.
    for (const char* effect : {"fire(Clone)", "ExplosionFX_1(Clone)"}) {
        ObjectPool::Counts counts = ObjectPool::Instance().CountsOf(effect);
        EXPECT_GT(counts.created, 0) << effect;
        EXPECT_EQ(counts.inUse, 0) << effect;
    }
}

// A lost battle is left through its close button, and the same level is not attacked again
// until the carrier's attack has grown.
TEST_F(AutoPlayerCampaignTest, LeavesALostBattleAndWaitsForAStrongerCarrier) {
    Carrier(2, 30);
    CurrencyMgr::Instance().SetDiamond(100);
    AutoPlayer& player = AutoPlayer::StartPlaying();
    FightInfo& fight = FightMgr::Instance().info;
    double attackLost = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The carrier goes down at the first hit.
            if (fight.started && !fight.isFinish) fight.playerData.curHP = 1e-9;
            if (fight.isFinish && attackLost == 0)
                attackLost = WorldMgr::Instance().GetPlayerDamage();
            return player.Campaign().lost == 1 && OnDeck();
        },
        240));
    EXPECT_FALSE(fight.isWin);
    EXPECT_EQ(player.Campaign().won, 0);
    EXPECT_EQ(MapMgr::Instance().GetCurLevel(), 0);
    // Diamonds for many attacks, but the carrier has to grow first.
    for (int frame = 0; frame < 60 * 30; ++frame) {
        RunFrames(1);
        if (BattleMgr::Instance().state != BattleState::Game) {
            EXPECT_GE(WorldMgr::Instance().GetPlayerDamage(),
                      attackLost * CampaignChoice::kRetryGrowth);
            break;
        }
    }
}
