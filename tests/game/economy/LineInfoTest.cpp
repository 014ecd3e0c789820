/*
 * Checks the rules that strips and flyways share: gain, prices, stages, prestige, affordability
 * and the loading of levels. The tables give plain numbers for the first world, and the second
 * world is checked by scaling them. Levels are mostly set directly and the derived values
 * refreshed by hand, so a formula can be read at any level without paying for the way there. What
 * Upgrade would otherwise keep current, such as the income of the world, then has to be refreshed
 * by the test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "EconomyFixture.h"
#include "engine/services/Analytics.h"
#include "rewards/ADMgr.h"
#include "shell/LocalSave.h"

namespace {

class LineInfoTest : public EconomyFixture {
  protected:
    LineInfoTest() { StartEconomy(); }
    // Level set straight on the line, as a restart would load it.
    static void AtLevel(LineInfo& line, int level) {
        line.SetLevel(level);
        line.RefreshData();
    }
};

// Compares with a relative tolerance, since the amounts run from hundreds to beyond 1e13. An
// expected zero leaves no tolerance, so a free unlock must be exactly 0.
void ExpectMoney(double actual, double expected, const std::string& what) {
    EXPECT_NEAR(actual, expected, std::abs(expected) * 1e-9) << what;
}

enum class Kind { Strip, Fly };

// One row of expected amounts for the first world. The base cost is the full price before the
// halving that strips get.
struct FormulaCase {
    Kind kind;
    int index;
    int level;
    double gain;        // < 0: not checked
    double baseCost;    // < 0: not checked
    double unlockCost;  // < 0: not checked
};

// World 1 without CEO, research, achievements or prestige.
const FormulaCase kFormulas[] = {
    {Kind::Strip, 0, 1, 140, 120, 0},        {Kind::Strip, 0, 2, 238, 240, 0},
    {Kind::Strip, 0, 25, 2492, -1, 0},       {Kind::Strip, 1, 1, 1400, 2400, 8000},
    {Kind::Strip, 2, 1, -1, -1, 1.4e5},      {Kind::Strip, 3, 1, -1, -1, 2e6},
    {Kind::Strip, 4, 25, 2492e4, -1, 2.6e7}, {Kind::Fly, 1, 1, -1, 2400, 8000},
    {Kind::Fly, 2, 1, -1, 480000, 2e6},
};

TEST_F(LineInfoTest, GainsAndCostsFollowThePositionLevelAndWorld) {
    for (int world : {1, 2}) {
        // Gain and both prices share this factor: 1 in world 1 and 1250000 in world 2.
        const double factor = std::pow(1250000.0, world - 1);
        WorldInfo& info = *Worlds().GetWorldInfoFromID(world);
        for (const auto& c : kFormulas) {
            // The cast gives both branches the common base type. Without it the conditional would
            // have two unrelated types and not compile.
            LineInfo& line = c.kind == Kind::Strip
                                 ? static_cast<LineInfo&>(*info.landInfo.GetLineInfo(c.index))
                                 : *info.runwayInfo.GetLineInfo(c.index);
            AtLevel(line, c.level);
            std::string what = std::string(line.keyTag()) + " " + std::to_string(c.index) +
                               " level " + std::to_string(c.level) + " world " +
                               std::to_string(world);
            if (c.gain >= 0) ExpectMoney(line.GetGain(), c.gain * factor, what + " gain");
            if (c.baseCost >= 0) {
                // Strips pay half of the base cost, flyways all of it.
                double paid = c.kind == Kind::Strip ? c.baseCost / 2 : c.baseCost;
                ExpectMoney(line.GetUpgradeCost(), paid * factor, what + " upgrade cost");
            }
            if (c.unlockCost >= 0)
                ExpectMoney(line.GetUnlockCost(), c.unlockCost * factor, what + " unlock cost");
        }
    }
}

TEST_F(LineInfoTest, IncomePerSecondDoublesWhileTheDoubleGainBoostRuns) {
    // 140 at level 1 over 25 seconds. The strip has not been bought here, so the figure does not
    // depend on its state.
    EXPECT_DOUBLE_EQ(Strip(0).GetPerSecondIncome(), 5.6);
    ADMgr::Instance().SetDoubleGainInUse(true);
    EXPECT_DOUBLE_EQ(Strip(0).GetPerSecondIncome(), 11.2);
    // A production time of zero must give no income instead of a division by zero.
    Strip(0).productTime = 0;
    EXPECT_EQ(Strip(0).GetPerSecondIncome(), 0);
}

TEST_F(LineInfoTest, APrestigeStepQuadruplesGainAndCostAndStartsAgainAtLevelOne) {
    engine::LogCapture log;
    MessageLog messages({SendType::FloorPrestigeUpgrade});
    LandStripInfo& strip = Strip(1);
    // Taken at level 1, the level to which the prestige step returns, so that the two states
    // differ by the prestige alone.
    const double gain = strip.GetGain(), cost = strip.GetUpgradeCost();
    AtLevel(strip, 20);
    strip.PrestigeUpgrade();
    EXPECT_EQ(strip.Level(), 1);
    EXPECT_EQ(strip.PrestigeLv(), 1);
    EXPECT_DOUBLE_EQ(strip.GetGain(), 4 * gain);
    EXPECT_DOUBLE_EQ(strip.GetUpgradeCost(), 4 * cost);
    // After a prestige step the strip shows the fifth stage although its level is 1.
    EXPECT_EQ(strip.GetShowStep(), 5);
    EXPECT_EQ(messages.Count(SendType::FloorPrestigeUpgrade), 1);
    EXPECT_EQ(LocalSave::GetInt("LandStrip_1_1_FLOOR_PRESTIGE_LEVEL", -1), 1);
    EXPECT_TRUE(log.Contains("PrestigeUp:0002_001"));
}

TEST_F(LineInfoTest, StepsShowTheLevelInFiveStages) {
    struct Case {
        int level;
        int showStep;
        float progress;
        int stepLevel;
    };
    // The stages start at levels 1, 5, 10, 15 and 25, so the fourth is ten levels long and the
    // others before the last are shorter. Progress is the part of the stage already done: level 16
    // is (16 - 15) / 10 = 0.1, and the first stage counts from zero, so level 1 is 1 / 5. The last
    // column restarts every five levels, so level 16 gives 2 and level 20 gives 1 again.
    const Case cases[] = {
        {1, 1, 0.2f, 2},  {4, 1, 0.8f, 5},  {5, 2, 0.0f, 1},  {9, 2, 0.8f, 5},
        {10, 3, 0.0f, 1}, {14, 3, 0.8f, 5}, {15, 4, 0.0f, 1}, {16, 4, 0.1f, 2},
        {20, 4, 0.5f, 1}, {24, 4, 0.9f, 5}, {25, 5, 1.0f, 1},
    };
    LandStripInfo& strip = Strip(0);
    for (const auto& c : cases) {
        AtLevel(strip, c.level);
        EXPECT_EQ(strip.GetShowStep(), c.showStep) << c.level;
        EXPECT_EQ(strip.CheckStep(c.level), c.showStep) << c.level;
        EXPECT_FLOAT_EQ(strip.GetStepProgress(), c.progress) << c.level;
        EXPECT_EQ(strip.GetStepLevel(), c.stepLevel) << c.level;
        EXPECT_EQ(strip.IsMax(), c.level == 25) << c.level;
    }
}

TEST_F(LineInfoTest, TestsCompareTheBalanceWithTheRightPrice) {
    LandStripInfo& strip = Strip(1);
    // One below the price and then exactly the price: a balance that just covers it is enough.
    SetGold(7999);
    EXPECT_FALSE(strip.CanUnlock());
    SetGold(8000);
    EXPECT_TRUE(strip.CanUnlock());
    strip.SetState(UnlockState::Unlock);
    EXPECT_FALSE(strip.CanUnlock());
    // A strip's upgrade test uses its own, halved price.
    SetGold(1200);
    // The base cost is 2400, so 1200 suffices only if the halved price is used.
    EXPECT_TRUE(strip.CanUpgrade());
    AtLevel(strip, 25);
    // Far more than any price here, so only the top level can be the reason for the refusal.
    SetGold(1e30);
    EXPECT_FALSE(strip.CanUpgrade());
    EXPECT_FALSE(strip.CheckNextPrestigeMax());
    strip.SetPrestigeLv(2);
    EXPECT_TRUE(strip.CheckNextPrestigeMax());
}

TEST_F(LineInfoTest, AnUnlockIsOfferedForAnAdvertisementWithinAHundredSecondsOfIncome) {
    SetGold(0);
    // The first strip is free, so it can be bought with no gold. A hundred seconds of its income
    // are 560, far below the 8000 of the second strip.
    Strip(0).Unlock(false);  // 5.6 per second
    EXPECT_FALSE(Strip(1).CheckCanAD());
    AtLevel(Strip(0), 25);  // 99.68 per second
    // Setting the level directly does not update the income of the world, which the offer is
    // measured against.
    Worlds().RefreshSecondIncome();
    // A hundred seconds now bring 9968, enough for the 8000 of the second strip but not for the
    // 140000 of the third.
    EXPECT_TRUE(Strip(1).CheckCanAD());
    EXPECT_FALSE(Strip(2).CheckCanAD());
}

TEST_F(LineInfoTest, TheAchievementMultiplierNeverGoesDown) {
    LandStripInfo& strip = Strip(0);
    strip.achieveProfit = 2;
    strip.RefreshProfit();  // the world's achievement profit is 0 here
    // The refresh finds a lower value and keeps the 2, which doubles the gain of 140 to 280.
    EXPECT_EQ(strip.achieveProfit, 2);
    ExpectMoney(strip.GetGain(), 280, "gain with achievements");
}

TEST_F(LineInfoTest, ALevelOutsideItsRangeInTheSaveIsBroughtBack) {
    // One value below the range and one above it, stored before the restart because levels are
    // checked when they are loaded.
    LocalSave::SetInt("LandStrip_1_2_LEVEL", 0);
    LocalSave::SetInt("Fly_1_1_LEVEL", 900);
    engine::LogCapture log;
    RestartEconomy();
    // A level is moved to the nearest end of the range from 1 to 25, so 0 becomes 1 and 900
    // becomes 25.
    EXPECT_EQ(Strip(2).Level(), 1);
    EXPECT_EQ(Fly(1).Level(), 25);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LandStrip_1_2_LEVEL"));
}

}  // namespace
