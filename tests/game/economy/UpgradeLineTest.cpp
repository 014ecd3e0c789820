/*
 * Tests the upgrade lines of the workers and the runways: price, value, progress, saving and the
 * messages they send. Worker lines keep their own level in each world, while a runway line passes
 * its upgrade on to the flyway with the matching number and reports that flyway's level. Lists are
 * looked up for the current world, so a ChangeWorld message decides which line a lookup returns,
 * but a reference already held stays with its world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "EconomyFixture.h"
#include "economy/UpgradeLineMgr.h"
#include "rewards/GuideMgr.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"

namespace {

class UpgradeLineTest : public EconomyFixture {
  protected:
    UpgradeLineTest() { StartEconomy(); }
    UpgradeLineInfo& Line(UsingType usingType, UpgradeLineType type, int lineNum = 1) {
        for (UpgradeLineInfo* line : UpgradeLineMgr::Instance().GetListByUsingType(usingType))
            if (line->refUpgrade.UpgradeLineType == type && line->refUpgrade.LineNum == lineNum)
                return *line;
        ADD_FAILURE() << "no such line";
        return *UpgradeLineMgr::Instance().GetListByUsingType(usingType)[0];
    }
};

TEST_F(UpgradeLineTest, WorkerLinesPriceValueAndStarsByLevel) {
    struct Case {
        UpgradeLineType type;
        int level;
        double cost;
        double value;
        int step;
    };
    // The cost is that of the next level, read at the level given. Speed costs 1200 x level up to
    // level 10 and ten times that from level 11: 11 x 12000 = 132000. Its value grows by 0.05 a
    // level, so level 10 gives 1 + 9 x 0.05 = 1.45. Capacity is worth level + 1, and its step is
    // half the level rounded down.
    const Case cases[] = {
        {UpgradeLineType::Hire, 0, 0, 0, 0},
        {UpgradeLineType::Hire, 1, 2000, 1, 1},
        {UpgradeLineType::Hire, 2, 80000, 2, 2},
        {UpgradeLineType::Hire, 4, 2e7, 4, 4},
        {UpgradeLineType::Speed, 1, 1200, 1, 1},
        {UpgradeLineType::Speed, 10, 12000, 1.45, 3},
        {UpgradeLineType::Speed, 11, 132000, 1.5, 3},
        {UpgradeLineType::Speed, 21, 252000, 2, 4},
        {UpgradeLineType::Speed, 25, 300000, 2.2, 5},
        {UpgradeLineType::Capacity, 1, 3000, 2, 0},
        {UpgradeLineType::Capacity, 2, 6000, 3, 1},
        {UpgradeLineType::Capacity, 10, 30000, 11, 5},
        {UpgradeLineType::Capacity, 11, 330000, 12, 5},
    };
    for (int world : {1, 2}) {
        Send::SendMsg(SendType::ChangeWorld, Args::Of(world));
        const double factor = std::pow(1250000.0, world - 1);
        for (const auto& c : cases) {
            UpgradeLineInfo& line = Line(UsingType::Worker, c.type);
            line.SetLevel(c.level);
            std::string what = EnumName(c.type) + " " + std::to_string(c.level);
            // The tolerance is relative to the price, so the free first hire must come out as
            // exactly 0.
            EXPECT_NEAR(line.GetCost(), c.cost * factor, c.cost * factor * 1e-12) << what;
            EXPECT_DOUBLE_EQ(line.GetValue(), c.value) << what;
            EXPECT_EQ(line.GetStep(), c.step) << what;
            EXPECT_FLOAT_EQ(line.GetStepPercent(),
                            static_cast<float>(c.level) / line.refUpgrade.MaxLv)
                << what;
            // Worker lines have no prestige and answer -1, where a runway line starts at 0.
            EXPECT_EQ(line.GetPrestigeLevel(), -1);
            EXPECT_TRUE(line.CheckUnlock());
        }
    }
}

TEST_F(UpgradeLineTest, ANewWorldStartsWithoutWorkersAndTheFirstHireIsFree) {
    UpgradeLineMgr& lines = UpgradeLineMgr::Instance();
    EXPECT_EQ(lines.GetValue(UsingType::Worker, UpgradeLineType::Hire), 0);
    EXPECT_EQ(lines.GetValue(UsingType::Worker, UpgradeLineType::Capacity), 2);
    EXPECT_EQ(lines.GetValue(UsingType::Worker, UpgradeLineType::Upgrade), 0);  // no such row
    MessageLog messages({SendType::UpgradeSuccess, SendType::NextGuide});
    SetGold(0);
    UpgradeLineInfo& hire = Line(UsingType::Worker, UpgradeLineType::Hire);
    // Affordable with no gold at all, because the first hire costs 0.
    ASSERT_TRUE(hire.CheckCanUpgrade());
    hire.Upgrade();
    EXPECT_EQ(lines.GetValue(UsingType::Worker, UpgradeLineType::Hire), 1);
    // The fallback of -1 tells a saved 1 from a key that was never written.
    EXPECT_EQ(LocalSave::GetInt("Upgrade_1_4_LEVEL", -1), 1);
    EXPECT_FALSE(hire.CheckCanUpgrade());  // the second costs 2000
    EXPECT_FALSE(lines.CheckCanUpgrade(UsingType::Worker));
    const Args& success = messages.Last(SendType::UpgradeSuccess);
    EXPECT_EQ(success.Enum<UsingType>(0), UsingType::Worker);
    EXPECT_EQ(success.Enum<UpgradeLineType>(1), UpgradeLineType::Hire);
    EXPECT_EQ(success.Int(2), 0);
    EXPECT_EQ(messages.Count(SendType::NextGuide), 0);
    // Each world hires its own crew.
    Send::SendMsg(SendType::ChangeWorld, Args::Of(3));
    EXPECT_EQ(lines.GetValue(UsingType::Worker, UpgradeLineType::Hire), 0);
    // A full line cannot be bought whatever the balance.
    SetGold(1e30);
    // The reference still means world 1's line although world 3 is current. The line is full at
    // level 5; going back to world 1 before the check leaves the level as the only reason for the
    // refusal.
    hire.SetLevel(5);
    Send::SendMsg(SendType::ChangeWorld, Args::Of(1));
    EXPECT_TRUE(hire.CheckLevelMax());
    EXPECT_FALSE(hire.CheckCanUpgrade());
}

// Step 6 waits for a hire. The speed upgrade comes first to show that another worker line does not
// move the guide on.
TEST_F(UpgradeLineTest, TheGuidesHireStepMovesOnWithTheHire) {
    GuideMgr::Instance().SetIsGuide(true);
    GuideMgr::Instance().SetGuideNum(6);
    MessageLog messages({SendType::NextGuide});
    Line(UsingType::Worker, UpgradeLineType::Speed).Upgrade();
    EXPECT_EQ(messages.Count(SendType::NextGuide), 0);
    Line(UsingType::Worker, UpgradeLineType::Hire).Upgrade();
    EXPECT_EQ(messages.Count(SendType::NextGuide), 1);
}

TEST_F(UpgradeLineTest, ARunwayLineLevelsItsFlywayAndOnlyOnceTheFlywayIsOpen) {
    UpgradeLineInfo& runway = Line(UsingType::Runway, UpgradeLineType::Upgrade, 2);
    SetGold(1e9);
    EXPECT_FALSE(runway.CheckUnlock());
    EXPECT_FALSE(runway.CheckCanUpgrade());
    // Opens the flyway without paying, so the only gold spent in this test is the 2400 of the
    // upgrade.
    Fly(1).SetState(UnlockState::Unlock);
    ASSERT_TRUE(runway.CheckCanUpgrade());
    EXPECT_DOUBLE_EQ(runway.GetCost(), 2400);
    EXPECT_DOUBLE_EQ(runway.GetValue(), 5.0);
    runway.Upgrade();
    EXPECT_EQ(runway.Level(), 2);
    EXPECT_EQ(Fly(1).Level(), 2);
    EXPECT_DOUBLE_EQ(Gold(), 1e9 - 2400);  // paid once, by the flyway
    // Each level divides the value by 1.1, so level 2 brings 5 down to about 4.55.
    EXPECT_NEAR(runway.GetValue(), 5 / 1.1, 1e-6);
    EXPECT_DOUBLE_EQ(runway.GetCost(), 4800);
    EXPECT_EQ(runway.GetStep(), 1);
    EXPECT_FLOAT_EQ(runway.GetStepPercent(), 0.4f);
    EXPECT_EQ(runway.GetPrestigeLevel(), 0);
    EXPECT_FALSE(runway.CheckPrestigeMax());
}

// Opening world 3 adds worlds 4 to 6, and their lists must appear without a restart. ResetAll
// empties the lists and saves the first level, and only ResetFinishInit builds them again.
TEST_F(UpgradeLineTest, NewWorldsGetTheirListsAndAResetLeavesThemToBeRebuilt) {
    UpgradeLineMgr& lines = UpgradeLineMgr::Instance();
    EXPECT_EQ(lines.InfoDic().size(), 3u);
    SetGold(1e15);
    Worlds().GetWorldInfoFromID(3)->Unlock();
    EXPECT_EQ(lines.InfoDic().size(), 6u);
    Line(UsingType::Worker, UpgradeLineType::Capacity).Upgrade();
    lines.ResetAll();
    EXPECT_TRUE(lines.InfoDic().empty());
    // Capacity had been raised to 2; the saved 1 is its first level, written back and not just
    // removed, as the fallback would be -1.
    EXPECT_EQ(LocalSave::GetInt("Upgrade_1_6_LEVEL", -1), 1);
    Send::SendMsg(SendType::ResetFinishInit);
    EXPECT_EQ(lines.InfoDic().size(), 6u);
}

}  // namespace
