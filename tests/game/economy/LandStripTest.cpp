/*
 * Checks the landing strips: the planes they produce over time, the plane models in their slots,
 * the effects of buying and upgrading them, and the battle figures derived from them. Most tests
 * set state and level directly to reach a situation cheaply, and call Unlock or Upgrade only where
 * payment and messages are the subject. Time passes only through Step, so plane counts follow
 * exactly from the seconds given. Tests that write to the save or add reference rows restart the
 * economy, because the models read both at start-up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EconomyFixture.h"
#include "economy/UpgradeMgr.h"
#include "engine/core/Log.h"
#include "engine/services/Analytics.h"
#include "rewards/GuideMgr.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"
#include "ui/WindowMgr.h"

namespace {

class LandStripTest : public EconomyFixture {
  protected:
    LandStripTest() { StartEconomy(); }
    // Planes created by the strip's timer over `seconds`.
    int PlanesOver(LandStripInfo& strip, float seconds) {
        int planes = 0;
        strip.createPlane = [&planes](bool) { ++planes; };
        Step(seconds);
        // The callback counts into a local variable, so it is removed before that variable goes
        // away.
        strip.createPlane = nullptr;
        return planes;
    }
};

TEST_F(LandStripTest, AStripKeepsAsManyPlanesAsItsStepShows) {
    struct Case {
        int level;
        int prestige;
        int planes;
    };
    // The number of planes equals the stage shown for the level: 5 opens the second, 25 the fifth.
    // One prestige gives all five even at level 1.
    const Case cases[] = {{4, 0, 1}, {5, 0, 2}, {24, 0, 4}, {25, 0, 5}, {1, 1, 5}};
    LandStripInfo& strip = Strip(0);
    strip.SetState(UnlockState::Unlock);
    for (const auto& c : cases) {
        strip.SetLevel(c.level);
        strip.SetPrestigeLv(c.prestige);
        // Without this the planes of the previous case would still occupy the slots and hold the
        // timer back.
        strip.curCount = 0;
        // At one plane per 15 seconds, 120 seconds are enough for eight, so it is the limit of the
        // strip that ends the count at five or fewer.
        EXPECT_EQ(PlanesOver(strip, 120), c.planes) << c.level << "/" << c.prestige;
        EXPECT_EQ(strip.curCount, c.planes);
        // A departure frees a slot and the timer fills it again.
        World().landInfo.DecreaseCount(0);
        EXPECT_EQ(PlanesOver(strip, 15), 1);
    }
}

TEST_F(LandStripTest, PlanesArriveEveryFifteenSecondsFasterWithEfficiencyResearch) {
    // The row must be in place before the restart, which keeps the reference rows and builds the
    // research list from them.
    RefUpgrade::cacheMap.InsertOrReplace(
        1, ResearchRow(1, UpgradeType::Common, ProfitType::Efficiency, 0.5f, 100, 10, 1));
    RestartEconomy();
    LandStripInfo& strip = Strip(0);
    strip.SetState(UnlockState::Unlock);
    // Level 25 gives five slots. The test makes four planes in all, so a full strip never hides
    // the timing.
    strip.SetLevel(25);
    // A freshly built strip makes its first plane at once.
    EXPECT_EQ(PlanesOver(strip, 0.125f), 1);
    // The wait is split just before the fifteenth second: nothing in 14.875 seconds, then one
    // plane in the next frame.
    EXPECT_EQ(PlanesOver(strip, 14.875f), 0);
    EXPECT_EQ(PlanesOver(strip, 0.125f), 1);
    UpgradeMgr::Instance().GetTypeList(UpgradeType::Common)[0]->Upgrade(true);
    EXPECT_FLOAT_EQ(strip.efficiencyMul, 1.5f);
    // The research adds 0.5 to the multiplier, so the interval is 15 / 1.5 = 10 seconds, again
    // split one frame before its end.
    EXPECT_EQ(PlanesOver(strip, 9.875f), 0);
    EXPECT_EQ(PlanesOver(strip, 0.125f), 1);
    // Leaving the world: the next plane comes after five seconds.
    strip.Clear();
    // The five seconds are shortened by the research as well: 5 / 1.5 is about 3.33, which lies
    // between 3.25 and 3.375.
    EXPECT_EQ(PlanesOver(strip, 3.25f), 0);
    EXPECT_EQ(PlanesOver(strip, 0.125f), 1);
}

TEST_F(LandStripTest, SlotModelsLoadWithTheStripsOwnModelForZero) {
    // The key holds the world and the zero-based strip, the value one model per slot separated by
    // slashes.
    LocalSave::SetString("LandStrip_1_2_NUM_DATA", "0/16/0/0/0");
    // 25 is past the last plane model: the strip's own model, with a log line.
    LocalSave::SetString("LandStrip_2_0_NUM_DATA", "junk/-3/25");
    engine::LogCapture log;
    RestartEconomy();
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "LandStrip_2_0_NUM_DATA holds plane model 25"));
    // The zeros turn into 2, the own model of the third strip in world 1, while the valid 16 is
    // kept.
    EXPECT_EQ(Strip(2).numList(), (std::array<int, 5>{2, 16, 2, 2, 2}));
    const LandStripInfo& second = *Worlds().GetWorldInfoFromID(2)->landInfo.GetLineInfo(0);
    // Text, a negative number, a model out of range and the two missing slots all fall back to 5,
    // the own model of the first strip in world 2.
    EXPECT_EQ(second.numList(), (std::array<int, 5>{5, 5, 5, 5, 5}));
    Strip(2).Replace(4, 21);
    Strip(2).Replace(7, 22);                          // no such slot: ignored
    Strip(2).Replace(3, LandStripInfo::MODEL_COUNT);  // no such model: ignored
    // The string holds the resolved models, so the former zeros are now written as 2.
    EXPECT_EQ(LocalSave::GetString("LandStrip_1_2_NUM_DATA", ""), "2/16/2/2/21");
}

TEST_F(LandStripTest, PlaneChangesLookOnlyAtTheSlotsInUse) {
    LandStripInfo& strip = Strip(0);
    strip.SetState(UnlockState::Unlock);
    strip.SetLevel(5);  // two slots
    EXPECT_TRUE(strip.CheckCanChange());
    strip.Replace(0, 15);
    strip.Replace(1, 20);
    // Both slots in use hold replaced planes. The other three still have the strip's own model,
    // but they do not count yet.
    EXPECT_FALSE(strip.CheckCanChange());
    EXPECT_EQ(Worlds().GetCanChangePlane(), nullptr);
    // Level 10 brings a third slot into use, and its plane has not been replaced.
    strip.SetLevel(10);
    EXPECT_TRUE(strip.CheckCanChange());
    EXPECT_EQ(Worlds().GetCanChangePlane(), &strip);
    // The fly flag walks the slots in use.
    std::vector<int> models;
    for (int i = 0; i < 4; ++i) {
        models.push_back(strip.GetFlagIndex());
        strip.AddFlyFlag();
    }
    // The flag wraps after the three slots in use and not after all five, so the fourth reading is
    // slot 0 again.
    EXPECT_EQ(models, (std::vector<int>{15, 20, 0, 15}));
}

TEST_F(LandStripTest, UnlockingAStripPaysOffersTheNextAndAnnouncesIt) {
    MessageLog messages({SendType::UnlockLandStrip, SendType::SetNew, SendType::EnableBtnBattle,
                         SendType::EnableNewBtn, SendType::MissionValueAdd,
                         SendType::RefreshTipArrow, SendType::NextGuide});
    engine::LogCapture log;
    int created = 0, refreshed = 0;
    World().landInfo.createNewLine = [&created] { ++created; };
    World().landInfo.refreshLine = [&refreshed] { ++refreshed; };
    SetGold(10000);
    Strip(0).Unlock(true);  // the free flag is not used by strips; the first costs nothing anyway
    Strip(1).Unlock(true);
    // The first strip is free and the second costs 8000 of the 10000.
    EXPECT_DOUBLE_EQ(Gold(), 2000);
    EXPECT_EQ(Strip(2).State(), UnlockState::WaitUnlock);
    EXPECT_EQ(Strip(3).State(), UnlockState::Lock);
    EXPECT_EQ(created, 2);
    EXPECT_EQ(refreshed, 2);
    EXPECT_EQ(messages.Count(SendType::UnlockLandStrip), 2);
    EXPECT_EQ(messages.Last(SendType::SetNew).Int(0), 1);
    // Two strips were bought but the message came once: it belongs to the second strip.
    EXPECT_EQ(messages.Count(SendType::EnableBtnBattle), 1);
    EXPECT_EQ(messages.Count(SendType::EnableNewBtn), 0);
    EXPECT_EQ(messages.Count(SendType::RefreshTipArrow), 2);
    EXPECT_EQ(messages.Count(SendType::NextGuide), 0);
    // Spend, then ReachFloor and ReachFloorAny for the second strip.
    const auto& missions = messages.Posts(SendType::MissionValueAdd);
    // Guards the calls to back() below, which need a list that is not empty.
    ASSERT_GE(missions.size(), 3u);
    EXPECT_EQ(missions.back().Enum<MissionType>(0), MissionType::ReachFloorAny);
    EXPECT_EQ(missions.back().Double(1), 2.0);
    // The strip's plane is announced in its window.
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("NewPlaneWindow"));
    EXPECT_TRUE(log.Contains("{\"event\":\"LandStrip_Unlock\",\"args\":[1,2]}"));
    EXPECT_TRUE(log.Contains("\"Floor_Unlock\""));
    // The depots speed up and the income counts both strips.
    EXPECT_FLOAT_EQ(World().fuelInfo.createMul, 2.6f);
    // Gains of 140 and 1400 at level 1, each earned over 25 seconds, make 61.6 per second.
    EXPECT_DOUBLE_EQ(Worlds().SecondIncome(), (140 + 1400) / 25.0);
}

TEST_F(LandStripTest, TheLastStripAndTheThirdOfAFarWorldAreSpecial) {
    MessageLog messages({SendType::EnableNewBtn});
    engine::LogCapture log;
    // The five strips cost 28148000 together, so gold never stops a purchase.
    SetGold(1e9);
    // Bought in order, because each purchase is what offers the next strip.
    for (int i = 0; i < 5; ++i)
        Strip(i).Unlock(false);
    EXPECT_EQ(messages.Count(SendType::EnableNewBtn), 1);
    // Only the last strip posts this message, and its argument is false.
    EXPECT_FALSE(messages.Last(SendType::EnableNewBtn).Bool(0));
    EXPECT_TRUE(log.Contains("\"Floor_Unlock_3\""));
    EXPECT_TRUE(log.Contains("\"Floor_Unlock_5\""));
    EXPECT_FALSE(World().landInfo.CheckCanUnlock());
}

TEST_F(LandStripTest, TheGuideMovesOnWhenItsFirstStripIsBought) {
    GuideMgr::Instance().SetIsGuide(true);
    // The guide stands at -1 when the first strip is bought, and that purchase alone moves it on.
    GuideMgr::Instance().SetGuideNum(-1);
    MessageLog messages({SendType::NextGuide});
    Strip(0).Unlock(false);
    EXPECT_EQ(messages.Count(SendType::NextGuide), 1);
}

TEST_F(LandStripTest, UpgradingPaysHalfAsksForARatingAndStartsThePlaneChangeOffer) {
    MessageLog messages({SendType::ShowRate, SendType::SetCanEnterBoat, SendType::LineUpgrade});
    LandStripInfo& strip = Strip(0);
    strip.Unlock(false);
    int refreshed = 0;
    strip.refreshAction = [&refreshed] { ++refreshed; };
    // Set after the unlock, so that the balance below shows nothing but the upgrades.
    SetGold(1e6);
    for (int level = 1; level < 6; ++level)
        strip.Upgrade();
    // 60 + 120 + 180 + 240 + 300
    EXPECT_DOUBLE_EQ(Gold(), 1e6 - 900);
    EXPECT_EQ(strip.Level(), 6);
    EXPECT_EQ(refreshed, 5);
    EXPECT_EQ(messages.Count(SendType::LineUpgrade), 5);
    EXPECT_EQ(messages.Count(SendType::ShowRate), 5);
    // The second argument is the level just reached, not the one the upgrade started from.
    EXPECT_EQ(messages.Last(SendType::ShowRate).Int(1), 6);
    // From level 5 on, once: the handler sets the world's flag.
    EXPECT_EQ(messages.Count(SendType::SetCanEnterBoat), 1);
    EXPECT_TRUE(Worlds().GetCanEnterBoat());
    // The income of the world follows each upgrade without a separate refresh.
    EXPECT_DOUBLE_EQ(Worlds().SecondIncome(), strip.GetGain() / 25);
}

TEST_F(LandStripTest, TheTopOfTheLastStripInAFarWorldOffersTheReset) {
    // The world is read at start-up, so both values are stored before the restart.
    LocalSave::SetInt("MAX_UNLOCK_WORLD_ID", 45);
    LocalSave::SetInt("CUR_WORLD_ID_KEY", 45);
    RestartEconomy();
    LandStripInfo& strip = Strip(4);
    strip.SetState(UnlockState::Unlock);
    strip.SetLevel(24);
    // A price in world 45 carries the factor 1250000 to the power of 44, about 1e268, and still
    // has to be affordable.
    SetGold(1e300);
    // Makes sure that the window seen afterwards was opened by this upgrade.
    ASSERT_FALSE(WindowMgr::Instance().IsOpen("ResetGameWindow"));
    strip.Upgrade();
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("ResetGameWindow"));
}

TEST_F(LandStripTest, BattleStrengthComesFromTheUnlockedStrips) {
    Strip(0).SetState(UnlockState::Unlock);
    Strip(0).SetLevel(5);  // 2 steps
    Strip(1).SetState(UnlockState::Unlock);
    Strip(1).Replace(0, 17);
    // Each strip adds its gain times its planes: 532 at level 5 for two planes, and 1400 for one.
    // The replaced model 17 changes the list of planes below, but not the damage.
    EXPECT_DOUBLE_EQ(Worlds().GetPlayerDamage(), 532 * 2 + 1400);
    EXPECT_DOUBLE_EQ(Worlds().GetPlayerHP(), 10 * Worlds().GetPlayerDamage());
    EXPECT_EQ(Worlds().GetPlayerNumList(), (std::vector<std::vector<int>>{{0, 0}, {17}}));
    EXPECT_DOUBLE_EQ(Worlds().GetPlaneAtk(1), 1400);
}

TEST_F(LandStripTest, EnemyPlanesAndRankGainsGrowWithTheRank) {
    const LandStripInfo& first = Strip(0);
    struct Case {
        int rank;
        std::vector<std::vector<int>> planes;
        double gain;
    };
    // A rank is spent on the strips in order, up to 25 levels each. Rank 60 is 25 + 25 + 10, so
    // the third strip shows the three planes of level 10. At exactly 25 the second strip already
    // shows one plane but adds no gain. Rank 130 exceeds the 125 levels of five strips and shows
    // them all full.
    const Case cases[] = {
        {7, {{0, 0}}, first.GetGain(0, 7) * 2},
        {25, {{0, 0, 0, 0, 0}, {1}}, first.GetGain(0, 25) * 5},
        {60,
         {{0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, {2, 2, 2}},
         (first.GetGain(0, 25) + first.GetGain(1, 25)) * 5 + first.GetGain(2, 10) * 3},
        {130,
         {{0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, {2, 2, 2, 2, 2}, {3, 3, 3, 3, 3}, {4, 4, 4, 4, 4}},
         -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Worlds().GetEnemyPlaneList(c.rank), c.planes) << c.rank;
        // A negative gain marks a case in which only the planes are compared.
        if (c.gain >= 0) {
            EXPECT_DOUBLE_EQ(Worlds().GetGainByRank(1, c.rank), c.gain) << c.rank;
        }
    }
    // Level 7 is the 140 of level 1 plus six levels of 98 each, 728 in all.
    EXPECT_DOUBLE_EQ(first.GetGain(0, 7), 10 * 14 + 6 * 7 * 14.0);
    // The second world multiplies the gain of the same rank by 1250000.
    EXPECT_DOUBLE_EQ(Worlds().GetGainByRank(2, 25), first.GetGain(0, 25) * 5 * 1250000);
    EXPECT_EQ(Worlds().GetGainByRank(99, 25), 0);  // no such world
}

}  // namespace
