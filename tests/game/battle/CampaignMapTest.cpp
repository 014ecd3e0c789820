// The campaign map model: rounds of 25 levels, strength and cost, the two pots over time and
// across restarts, and the world reset.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/MapMgr.h"
#include "battle/SkillMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/WorldMgr.h"
#include "rewards/GuideMgr.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"
#include "support/MessageLog.h"

namespace {

class CampaignMapTest : public BattleFixture {
  protected:
    // Looked up afresh on each call, since ResetAll empties the manager's campaigns.
    LevelInfo& Campaign() { return MapMgr::Instance().GetCurInfo()->levelInfo; }
    // Levels count from 1 and the list from 0, so level 26 is at index 25.
    PointInfo& Level(int level) { return *Campaign().InfoList.at(level - 1); }
    // The campaign's frame step for `seconds`, one second at a time.
    void Pass(float seconds) {
        // A fraction counts as a whole step: Pass(2.5f) would advance three seconds.
        for (float t = 0; t < seconds; t += 1)
            MapMgr::Instance().Update(1);
    }
};

TEST_F(CampaignMapTest, RoundsAreBuiltFromTheLevelsWonAcrossTheRoundBoundary) {
    struct Case {
        int curLevel;
        size_t points;
    };
    // A round has 25 levels, and the next is added once 20 of the latest are won. So 19 wins give
    // 25 levels, 20 give 50, 44 still give 50, and 45, which is 25 + 20, give 75.
    for (Case c : {Case{0, 25}, Case{19, 25}, Case{20, 50}, Case{44, 50}, Case{45, 75}}) {
        SCOPED_TRACE(c.curLevel);
        // The count is written to the save and loaded by the restart, so the list is built in one
        // go and not win by win.
        LocalSave::SetInt("Map_Level_1_CUR_LEVEL", c.curLevel);
        RestartGame();
        const LevelInfo& campaign = Campaign();
        ASSERT_EQ(campaign.InfoList.size(), c.points);
        for (size_t k = 0; k < campaign.InfoList.size(); ++k)
            ASSERT_EQ(campaign.InfoList[k]->level, static_cast<int>(k) + 1);
        EXPECT_EQ(campaign.GetNextBattleInfo()->level, c.curLevel + 1);
        // Level 26 exists only with a second round. Rounds count from 0, so its number is 1.
        if (c.points > 25) {
            EXPECT_EQ(Level(26).roundNum, 1);
        }
    }
}

TEST_F(CampaignMapTest, WinningTheTwentiethLevelOfARoundAppendsTheNextRoundOnce) {
    int appended = 0;
    // The handler captures a local variable and is registered under this test, so it is removed
    // before the test ends.
    Campaign().createNewPointAction.Add(this, [&] { ++appended; });
    WinLevels(19);
    EXPECT_EQ(Campaign().InfoList.size(), 25u);
    WinLevels(1);
    EXPECT_EQ(Campaign().InfoList.size(), 50u);
    EXPECT_EQ(appended, 1);
    // Now 24 levels are won, still inside the first round, so nothing more may be added.
    WinLevels(4);
    EXPECT_EQ(Campaign().InfoList.size(), 50u);
    EXPECT_EQ(appended, 1);
    // The second round starts again from the table's first row, but the strength keeps rising:
    // rank 53 against 13 for level 1.
    EXPECT_EQ(Level(26).refMap.Index, 1);
    EXPECT_EQ(Level(26).GetRank(), 53);
    Campaign().createNewPointAction.Remove(this);
}

TEST_F(CampaignMapTest, StrengthAndCostFollowTheLevel) {
    struct Case {
        int level;
        int rank;
        double cost;
    };
    // Levels 9 and 10 share rank 21, yet the cost still rises from 5 to 6, so cost does not follow
    // from rank alone.
    for (Case c : {Case{1, 13, 1}, Case{2, 14, 2}, Case{3, 15, 2}, Case{4, 16, 3}, Case{9, 21, 5},
                   Case{10, 21, 6}, Case{11, 23, 6}, Case{12, 25, 7}}) {
        SCOPED_TRACE(c.level);
        const PointInfo& point = Level(c.level);
        EXPECT_EQ(point.GetRank(), c.rank);
        EXPECT_EQ(point.GetCost(), c.cost);
        EXPECT_DOUBLE_EQ(point.gain, WorldMgr::Instance().GetGainByRank(1, c.rank));
        EXPECT_GT(point.gain, 0);
    }
    EXPECT_EQ(Level(9).gain, Level(10).gain);
    EXPECT_FLOAT_EQ(Level(1).gainDuration, 180);
    EXPECT_FLOAT_EQ(Level(13).gainDuration, 240);

    // Level 5: two planes, a boat and the boss share the totals 2 : 3 : 5.
    const PointInfo& five = Level(5);
    // A type's share is split among its units: the planes' 0.2 over two planes is 0.1 each, while
    // the single boat and boss keep 0.3 and 0.5. A type that is not among the enemies gets 0.
    EXPECT_DOUBLE_EQ(five.GetPercent(ModelType::Plane), 0.1);
    EXPECT_DOUBLE_EQ(five.GetPercent(ModelType::Boat), 0.3);
    EXPECT_DOUBLE_EQ(five.GetPercent(ModelType::Aircraft), 0.5);
    EXPECT_DOUBLE_EQ(five.GetPercent(ModelType::Player), 0);
    // Each unit's value times the number of units must add up to the level's total, as 2 * 0.1 +
    // 0.3 + 0.5 = 1.
    const double hp = 2 * five.GetSingleHP(ModelType::Plane) + five.GetSingleHP(ModelType::Boat) +
                      five.GetSingleHP(ModelType::Aircraft);
    const double atk = 2 * five.GetSingleAtk(ModelType::Plane) +
                       five.GetSingleAtk(ModelType::Boat) + five.GetSingleAtk(ModelType::Aircraft);
    EXPECT_NEAR(hp, five.GetTotalHP(), five.GetTotalHP() * 1e-12);
    // The attack shared out is 0.8 of the level's gain.
    EXPECT_NEAR(atk, 0.8 * five.gain, five.gain * 1e-12);
    // Level 1 has planes only: each takes half.
    EXPECT_DOUBLE_EQ(Level(1).GetPercent(ModelType::Plane), 0.5);

    // With no diamonds even the cost of 1 is out of reach. The guide makes level 1 free, but level
    // 2 still has to be paid for.
    CurrencyMgr::Instance().SetDiamond(0);
    EXPECT_FALSE(Level(1).CheckUnlock());
    GuideMgr::Instance().SetIsBattleGuide(true);
    EXPECT_EQ(Level(1).GetCost(), 0);
    EXPECT_TRUE(Level(1).CheckUnlock());
    EXPECT_FALSE(Level(2).CheckUnlock());
}

TEST_F(CampaignMapTest, PotsFillOverTimeKeepAcrossARestartAndAreCollected) {
    EarnIncome();
    MessageLog log({SendType::RefreshTotalGain, SendType::RefreshTotalDiamond});
    Pass(300);
    EXPECT_EQ(log.Count(SendType::RefreshTotalDiamond), 0) << "no diamond before a win";
    WinLevels(1);
    // One payment is worth 20 seconds of income. It is the measure for the pot below.
    const double pay = Level(1).CollectGain();
    EXPECT_DOUBLE_EQ(pay, 20 * WorldMgr::Instance().SecondIncome());
    // Level 1 pays every 180 seconds, so after 100 the pot is still empty.
    Pass(100);
    EXPECT_EQ(Campaign().TotalMoney(), 0);
    RestartGame();
    // The pay period goes on where it stood; the diamond timer starts again.
    EXPECT_NEAR(Level(1).GainTimer(), 100, 0.1);
    // 100 seconds from before the restart and 80 after it complete the 180, which brings one
    // payment.
    Pass(80);
    EXPECT_DOUBLE_EQ(Campaign().TotalMoney(), pay);
    EXPECT_EQ(Campaign().TotalDiamond(), 0);
    // This makes 120 seconds since the restart and brings the first diamond. Had the 100 seconds
    // before it counted, the diamond would have come during the previous pass.
    Pass(40);
    EXPECT_EQ(Campaign().TotalDiamond(), 1);
    RestartGame();
    EXPECT_DOUBLE_EQ(Campaign().TotalMoney(), pay);
    EXPECT_EQ(Campaign().TotalDiamond(), 1);

    CurrencyMgr& currency = CurrencyMgr::Instance();
    const double gold = currency.Gold(), diamonds = currency.Diamond();
    MessageLog collect({SendType::RefreshTotalGain, SendType::RefreshTotalDiamond});
    Send::SendMsg(SendType::CollectTotalGain);
    EXPECT_DOUBLE_EQ(currency.Gold(), gold + pay);
    EXPECT_EQ(currency.Diamond(), diamonds + 1);
    EXPECT_EQ(Campaign().TotalMoney(), 0);
    // Each refresh carries the new total, so both report 0 after the collection.
    EXPECT_EQ(collect.Last(SendType::RefreshTotalGain).Double(0), 0);
    EXPECT_EQ(collect.Last(SendType::RefreshTotalDiamond).Double(0), 0);
    // Empty pots: both refreshes again, no balance changes.
    Send::SendMsg(SendType::CollectTotalGain);
    EXPECT_EQ(collect.Count(SendType::RefreshTotalGain), 2);
    EXPECT_DOUBLE_EQ(currency.Gold(), gold + pay);
}

TEST_F(CampaignMapTest, APayPeriodInTheSaveLagsAtMostASecondAndIsExactAtASave) {
    EarnIncome();
    WinLevels(1);
    // Reads the save directly, past the model; -1 would mean that nothing was stored.
    auto stored = [] { return LocalSave::GetFloat("LevelPoint_1_1_GAIN_TIMER", -1); };
    const float start = Level(1).GainTimer();
    // 150 frames of 1/60 second make 2.5 seconds, which ends between two whole seconds, where the
    // stored value may lag.
    for (int frame = 0; frame < 150; ++frame)
        MapMgr::Instance().Update(1.0f / 60);
    const float timer = Level(1).GainTimer();
    EXPECT_NEAR(timer - start, 2.5f, 1e-3f);
    EXPECT_LE(stored(), timer);
    EXPECT_GT(stored(), timer - 1) << "a crash costs at most a second";
    Send::SendMsg(SendType::SaveGame);
    EXPECT_FLOAT_EQ(stored(), timer);
    // A payment is saved at once, with the period started again.
    Pass(Level(1).gainDuration);
    // The timer already stood at 2.5 seconds or more, so a whole period on top of it must cross a
    // payment.
    EXPECT_FLOAT_EQ(stored(), Level(1).GainTimer());
}

TEST_F(CampaignMapTest, ALevelAlreadyWonLoadsAsWonAndAWorldResetStartsEveryCampaignAgain) {
    LocalSave::SetInt("Map_Level_1_CUR_LEVEL", 3);
    // The save contradicts itself: three levels won, but level 2 marked as not won. The count
    // decides, and loading corrects the stored mark.
    LocalSave::SetBool("LevelPoint_1_2_IS_CLEAR", false);
    RestartGame();
    EXPECT_TRUE(Level(2).IsClear());
    EXPECT_TRUE(LocalSave::GetBool("LevelPoint_1_2_IS_CLEAR", false));
    EXPECT_FALSE(Level(4).IsClear());
    // A claim on a level already won counts nothing twice.
    Level(2).ClearLevel();
    // Still 3: winning level 2 again must not move the campaign on.
    EXPECT_EQ(Campaign().CurLevel(), 3);

    MapMgr::Instance().ResetAll();
    EXPECT_TRUE(MapMgr::Instance().infoDic.empty());
    // The reset only empties the campaigns; this message builds them again, so it has to be sent
    // before Campaign() is used.
    Send::SendMsg(SendType::ResetFinishInit);
    ASSERT_NE(MapMgr::Instance().GetCurInfo(), nullptr);
    EXPECT_EQ(Campaign().CurLevel(), 0);
    EXPECT_EQ(Campaign().InfoList.size(), 25u);
    for (const auto& point : Campaign().InfoList)
        EXPECT_FALSE(point->IsClear());
}

}  // namespace
