/*
 * Tests how the worlds of the economy are built, unlocked, switched, stopped and restored from a
 * save. A test puts saved values or table changes in place first, then starts or restarts the
 * economy, because the number of worlds and the current world are settled at that point. After
 * that it drives the worlds with direct calls, sent messages and Step, which passes game time.
 * Results are read from Worlds(), from LocalSave, and from message and engine logs that must exist
 * before the action they record.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EconomyFixture.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"

namespace {

class WorldTest : public EconomyFixture {
  protected:
    // Keeps the order in which WorldDic is walked, so comparing the result with Range checks the
    // order as well as gaps and extra worlds.
    std::vector<int> BuiltWorlds() {
        std::vector<int> indices;
        for (const auto& [index, world] : Worlds().WorldDic())
            indices.push_back(index);
        return indices;
    }
    // Both ends are included: Range(1, 3) gives 1, 2, 3.
    static std::vector<int> Range(int first, int last) {
        std::vector<int> indices;
        for (int i = first; i <= last; ++i)
            indices.push_back(i);
        return indices;
    }
};

TEST_F(WorldTest, AFreshGameHasThreeWorldsAndIncomeStartsWithTheFirstStrip) {
    // Created before StartEconomy, because the MissionValueAdd message expected below is sent
    // during the start.
    MessageLog messages({SendType::EnableUIBtn, SendType::MissionValueAdd});
    StartEconomy();
    EXPECT_EQ(BuiltWorlds(), Range(1, 3));
    EXPECT_EQ(Worlds().CurWorldID(), 1);
    EXPECT_EQ(Worlds().MaxUnlockWorldID(), 1);
    EXPECT_EQ(Worlds().GetUnlockMaxWorld(), 1);
    EXPECT_TRUE(World().IsUnlocked());
    EXPECT_EQ(Worlds().GetWorldInfoFromID(2)->State(), UnlockState::Lock);
    EXPECT_EQ(LocalSave::GetString("World_1_IS_UNLOCK", ""), "Unlock");
    EXPECT_EQ(messages.Count(SendType::MissionValueAdd), 1);  // world 1 opened
    for (int w = 1; w <= 3; ++w) {
        const WorldInfo& world = *Worlds().GetWorldInfoFromID(w);
        // The first line of each kind already waits to be unlocked, even in worlds 2 and 3 that
        // the player has not opened.
        EXPECT_EQ(world.landInfo.GetLineInfo(0)->State(), UnlockState::WaitUnlock);
        EXPECT_EQ(world.runwayInfo.GetLineInfo(0)->State(), UnlockState::WaitUnlock);
        EXPECT_EQ(world.frigateInfo.GetLineInfo(0)->State(), UnlockState::WaitUnlock);
        EXPECT_EQ(world.landInfo.GetLineInfo(1)->State(), UnlockState::Lock);
        EXPECT_EQ(world.GetModelIndex(), w);
    }
    EXPECT_EQ(Worlds().SecondIncome(), 0);
    // Zero here means that the one message counted further down comes from opening and upgrading
    // strip 0.
    EXPECT_EQ(messages.Count(SendType::EnableUIBtn), 0);
    SetGold(1e6);
    Strip(0).Unlock(false);
    Strip(0).Upgrade();
    EXPECT_EQ(messages.Count(SendType::EnableUIBtn), 1);
    // This is 9.52 per second; the .0 matters, since integer division would give 9.
    EXPECT_DOUBLE_EQ(Worlds().SecondIncome(), 238 / 25.0);
}

TEST_F(WorldTest, UnlockingTheLastWorldOfACycleBuildsTheNextCycle) {
    struct Case {
        int unlocked;
        int worlds;
        int increases;
    };
    // The cases share one economy and build on each other, so their order counts. Unlocking 3 or 6
    // completes a cycle of three and adds three worlds; 2 and 5 lie inside a cycle and add none.
    // World 4 is skipped on the way.
    const Case cases[] = {{2, 3, 0}, {3, 6, 1}, {5, 6, 0}, {6, 9, 1}};
    StartEconomy();
    MessageLog messages({SendType::IncreaseWorld, SendType::WorldUnlock});
    for (const auto& c : cases) {
        // The log outlives the loop, so without this the counts of earlier cases would be added to
        // this one.
        messages.Clear();
        WorldInfo& world = *Worlds().GetWorldInfoFromID(c.unlocked);
        // Gold is exactly the price, so a balance of 0 afterwards shows that the exact amount is
        // enough and that all of it is taken.
        SetGold(world.GetUnlockCost());
        world.Unlock();
        EXPECT_EQ(Gold(), 0) << c.unlocked;
        EXPECT_EQ(messages.Last(SendType::WorldUnlock).Int(0), c.unlocked);
        EXPECT_EQ(BuiltWorlds(), Range(1, c.worlds)) << c.unlocked;
        EXPECT_EQ(messages.Count(SendType::IncreaseWorld), c.increases) << c.unlocked;
        EXPECT_EQ(Worlds().MaxUnlockWorldID(), c.unlocked);
    }
    // Worlds may be unlocked in any order; the highest stays.
    Worlds().GetWorldInfoFromID(4)->Unlock();
    EXPECT_EQ(Worlds().MaxUnlockWorldID(), 6);
    EXPECT_EQ(Worlds().GetUnlockMaxWorld(), 6);
}

TEST_F(WorldTest, ARestartBuildsOneCycleMoreThanTheHighestUnlockedWorldFills) {
    struct Case {
        int maxUnlocked;
        int lastWorld;
    };
    // Beyond world 45 no cycle is added: worlds 46 to 48 are the last.
    const Case cases[] = {{1, 3}, {5, 6}, {6, 9}, {44, 45}, {45, 48}, {48, 48}, {300, 48}};
    // The expected last world is (maxUnlocked / 3 + 1) * 3 in integer division, capped at 48. For
    // 5 that is (1 + 1) * 3 = 6, for 6 it is (2 + 1) * 3 = 9, and for 48 it would be 51, so the
    // cap applies.
    for (const auto& c : cases) {
        LocalSave::SetInt("MAX_UNLOCK_WORLD_ID", c.maxUnlocked);
        RestartEconomy();
        EXPECT_EQ(BuiltWorlds(), Range(1, c.lastWorld)) << c.maxUnlocked;
    }
    // The saved number decides how many worlds are built, not which are open: 300 was stored, yet
    // world 46 is still locked.
    EXPECT_EQ(Worlds().GetWorldInfoFromID(46)->State(), UnlockState::Lock);
}

TEST_F(WorldTest, UnlockCostsGrowByTheWorldFactorAndStayFiniteToTheLastWorld) {
    // A saved 45 makes the start build worlds up to 48, which is dereferenced below.
    LocalSave::SetInt("MAX_UNLOCK_WORLD_ID", 45);
    StartEconomy();
    EXPECT_DOUBLE_EQ(Worlds().GetWorldInfoFromID(1)->GetUnlockCost(), 200);
    // Each step multiplies by 1.25e6: 200 becomes 2.5e8, then 3.125e14. At that rate world 48
    // costs about 7e288, not far below the largest double of about 1.8e308.
    EXPECT_DOUBLE_EQ(Worlds().GetWorldInfoFromID(2)->GetUnlockCost(), 2.5e8);
    EXPECT_DOUBLE_EQ(Worlds().GetWorldInfoFromID(3)->GetUnlockCost(), 3.125e14);
    // The dearest figures of the last world, at the top of every line and prestige step.
    WorldInfo& last = *Worlds().GetWorldInfoFromID(48);
    LandStripInfo& strip = *last.landInfo.GetLineInfo(4);
    strip.SetLevel(24);
    strip.SetPrestigeLv(5);
    // Comes after both setters, so that the figures read below belong to the new level and
    // prestige step.
    strip.RefreshData();
    for (double figure :
         {last.GetUnlockCost(), strip.GetGain(), strip.GetUpgradeCost(), strip.GetUnlockCost(),
          strip.GetPerSecondIncome() * 1e6, last.frigateInfo.GetLineInfo(6)->GetUnlockCost(),
          last.landInfo.GetGainByRank(150)})
        EXPECT_TRUE(std::isfinite(figure)) << figure;
}

TEST_F(WorldTest, ChangingWorldClearsTheOldOneAndRefreshesTheNew) {
    StartEconomy();
    MessageLog messages({SendType::RefreshWorld});
    SetGold(1e6);
    Strip(0).Unlock(false);
    Strip(1).Unlock(false);
    Step(2);
    // Taken while world 1 is current, so the checks after the change still look at this same
    // strip.
    LandStripInfo& strip = Strip(0);
    // The later check for 0 would prove nothing if the strip had no plane to lose.
    ASSERT_EQ(strip.curCount, 1);
    Fly(0).Unlock(false);
    Fly(0).SetUse(true);
    Fly(0).StartCount();
    // World 3 has not been unlocked; being built is enough for the change to go through.
    Send::SendMsg(SendType::ChangeWorld, Args::Of(3));
    EXPECT_EQ(strip.curCount, 0);
    EXPECT_EQ(strip.createTimer, 10);
    EXPECT_FALSE(Worlds().GetWorldInfoFromID(1)->runwayInfo.GetLineInfo(0)->inUse);
    EXPECT_EQ(Worlds().CurWorldID(), 3);
    EXPECT_EQ(LocalSave::GetInt("CUR_WORLD_ID_KEY", 0), 3);
    EXPECT_EQ(messages.Count(SendType::RefreshWorld), 1);
    EXPECT_EQ(Worlds().SecondIncome(), 0);
    EXPECT_FLOAT_EQ(World().fuelInfo.createMul, 1.0f);
    // Only the current world is stepped.
    Step(60);
    EXPECT_EQ(strip.curCount, 0);
    // A world that is not built is refused.
    engine::LogCapture log;
    // A fresh game has built only worlds 1 to 3, so 7 is rejected with an error and world 3 stays
    // current.
    Send::SendMsg(SendType::ChangeWorld, Args::Of(7));
    EXPECT_EQ(Worlds().CurWorldID(), 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no world 7"));
}

TEST_F(WorldTest, APlaneChangeIsOfferedAtOnceAndThenEveryThreeMinutesAfterTheLastEnded) {
    StartEconomy();
    MessageLog messages({SendType::EnableChangeBtn});
    Strip(0).Unlock(false);
    Send::SendMsg(SendType::SetCanEnterBoat);
    EXPECT_TRUE(LocalSave::GetBool("World_1_CAN_ENTER_BOAT", false));
    Step(0.125f);
    EXPECT_EQ(messages.Count(SendType::EnableChangeBtn), 1);
    // No second offer while one is showing.
    Step(600);
    EXPECT_EQ(messages.Count(SendType::EnableChangeBtn), 1);
    Send::SendMsg(SendType::EnterBoatFinish);
    // The wait runs from EnterBoatFinish, not from the offer. 179.875 + 0.125 is exactly 180
    // seconds, and both parts are exact in binary floating point, so rounding cannot blur the
    // limit.
    Step(179.875f);
    EXPECT_EQ(messages.Count(SendType::EnableChangeBtn), 1);
    Step(0.125f);
    EXPECT_EQ(messages.Count(SendType::EnableChangeBtn), 2);
    // Never while no strip has a normal plane left.
    Send::SendMsg(SendType::EnterBoatFinish);
    // Strip 0 is the only strip this test unlocks, so changing it is enough. The 600 seconds that
    // follow are over three times the wait, so time is not what holds the offer back.
    Strip(0).Replace(0, 18);
    Step(600);
    EXPECT_EQ(messages.Count(SendType::EnableChangeBtn), 2);
}

TEST_F(WorldTest, AStoppedWorldStandsStillAndResumesWhereItWas) {
    StartEconomy();
    Strip(0).Unlock(false);
    Send::SendMsg(SendType::StopWorld, Args::Of(true));
    Step(30);
    EXPECT_EQ(Strip(0).curCount, 0);
    EXPECT_EQ(World().fuelInfo.curCount(), 0);
    Send::SendMsg(SendType::StopWorld, Args::Of(false));
    // One short step gives one plane: the 30 stopped seconds are not made up for afterwards.
    Step(0.125f);
    EXPECT_EQ(Strip(0).curCount, 1);
}

TEST_F(WorldTest, AnEmptyWorldTableBuildsNothingAndBreaksNothing) {
    RefWorld::cacheMap.clear();
    engine::LogCapture log;
    StartEconomy();
    EXPECT_TRUE(Worlds().WorldDic().empty());
    EXPECT_EQ(Worlds().GetCurInfo(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "world table has no row"));
    Step(1);
    // There is no current world here, so the messages must be survived without one; the check is
    // that the test reaches the lines below.
    for (SendType type : {SendType::UnlockLandStrip, SendType::ChangeWorld, SendType::StopWorld,
                          SendType::ResearchRefresh, SendType::WorldUnlock})
        Send::SendMsg(type, Args::Of(1));
    EXPECT_EQ(Worlds().GetEmptyFly(), -1);
    EXPECT_EQ(Worlds().GetGain(0), 0);
    EXPECT_TRUE(Worlds().GetEnemyPlaneList(30).empty());
}

TEST_F(WorldTest, ACurrentWorldThatIsNotBuiltFallsBackToTheFirst) {
    // Only worlds 1 to 3 are built at the start, so the saved 40 points at nothing; the start logs
    // an error and takes world 1.
    LocalSave::SetInt("CUR_WORLD_ID_KEY", 40);
    engine::LogCapture log;
    StartEconomy();
    EXPECT_EQ(Worlds().CurWorldID(), 1);
    EXPECT_EQ(&World(), Worlds().GetWorldInfoFromID(1));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "current world 40"));
}

}  // namespace
