#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "EconomyFixture.h"
#include "boot/ManagerOrder.h"
#include "economy/AchievementProfit.h"
#include "economy/CEOBonus.h"
#include "shell/LocalSave.h"

namespace {

// The economy asks the CEOs and the achievements through interfaces that those systems provide.
class Bonuses : public CEOBonus, public AchievementProfit {
  public:
    Bonuses() {
        CEOBonus::Provide();
        AchievementProfit::Provide();
    }
    float GetTypeAddition(CEOSkillType kind) const override {
        switch (kind) {
            case CEOSkillType::Profits:
                return 0.5f;
            case CEOSkillType::UpgradePrice1:
                return -0.25f;
            case CEOSkillType::UpgradePrice2:
                return 1.0f;
            default:
                return 0.0f;
        }
    }
    float GetProfit(int worldID) const override { return worldID == 1 ? 3.0f : 0.0f; }
};

class SystemsAboveTest : public EconomyFixture {};

TEST_F(SystemsAboveTest, LinesTakeTheBonusesOfTheSystemThatProvidesThem) {
    StartEconomy();
    LandStripInfo& first = Strip(0);
    LandStripInfo& fourth = Strip(3);
    {
        Bonuses bonuses;
        EXPECT_DOUBLE_EQ(first.GetGain(), 140 * 1.5);
        // The first three lines of a kind take the first price bonus, the others the second.
        EXPECT_DOUBLE_EQ(first.GetUpgradeCost(), 60 * 0.75);
        EXPECT_DOUBLE_EQ(fourth.GetUpgradeCost(), 240000 * 2.0);
        first.RefreshProfit();
        EXPECT_DOUBLE_EQ(first.GetGain(), 140 * 1.5 * 3);
    }
    // Without a provider there is no CEO; the achievement multiplier keeps what it reached.
    EXPECT_DOUBLE_EQ(first.GetGain(), 140 * 3);
    EXPECT_DOUBLE_EQ(first.GetUpgradeCost(), 60);
}

TEST_F(SystemsAboveTest, WithoutTheRewardSystemsTheEconomyPlaysWithNoGuideAndNoBoost) {
    // A first start: the saved guide would hold the flyways back until its step.
    LocalSave::SetBool("IS_GUIDE", true);
    LocalSave::SetInt("GUIDE_NUM", 0);
    RunManagerInits({"NumMgr", "WorldMgr", "UpgradeLineMgr", "UpgradeMgr", "CurrencyMgr"});
    Fly(0).Unlock(false);
    EXPECT_TRUE(Fly(0).IsUnlocked());
    EXPECT_DOUBLE_EQ(Strip(0).GetPerSecondIncome(), 140 / 25.0);
    EXPECT_FLOAT_EQ(Fly(0).GetMul(), 1.0f);
}

}  // namespace
