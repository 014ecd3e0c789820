/*
 * Covers the prices, bonuses and texts of research, and how it is shared between worlds. Rows put
 * into the table by the fixture become research objects when the economy starts; their levels feed
 * the bonus sums, which in turn change the gains of the lines. Common research is kept once per
 * world and paid in gold, epic research once for the whole game and paid in diamonds. The tests
 * switch worlds with ChangeWorld messages, since prices, lists and bonus sums follow the current
 * world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "EconomyFixture.h"
#include "economy/UpgradeMgr.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"

namespace {

// Common rows 1 to 3, epic rows 10 and 11.
class ResearchTest : public EconomyFixture {
  protected:
    // The rows and the cleared flag must be in place before StartEconomy: the flag, when set, lets
    // a start raise the research of worlds left behind, which would spoil the level 0 the tests
    // begin with.
    ResearchTest() {
        AddRow(ResearchRow(1, UpgradeType::Common, ProfitType::ProductPrice, 0.1f, 100, 10, 1));
        AddRow(ResearchRow(2, UpgradeType::Common, ProfitType::ResearchCost, 0.02f, 500, 10, 1));
        AddRow(ResearchRow(3, UpgradeType::Common, ProfitType::Revenue, 0.5f, 200, 5, 1.5f));
        AddRow(ResearchRow(10, UpgradeType::Epic, ProfitType::ProductPrice, 0.05f, 10, 10, 5));
        AddRow(ResearchRow(11, UpgradeType::Epic, ProfitType::BoostTime, 1, 20, 5, 10));
        LocalSave::SetBool(UpgradeMgr::HAS_CHANGE_SAVE, false);
        StartEconomy();
    }
    static void AddRow(const RefUpgrade& row) {
        RefUpgrade::cacheMap.InsertOrReplace(row.Index, row);
    }
    // World 0 accepts any world and takes the first match, which suits epic rows as they exist
    // once. A common row exists in each world, so its callers name the world.
    UpgradeInfo& Research(int index, int world = 0) {
        for (const auto& [type, list] : UpgradeMgr::Instance().UpgradeDic())
            for (const auto& info : list)
                if (info->refUpgrade.Index == index && (world == 0 || info->worldIndex == world))
                    return *info;
        // ADD_FAILURE records the failure without leaving the function, so some research still has
        // to be returned.
        ADD_FAILURE() << "no research " << index;
        return *UpgradeMgr::Instance().UpgradeDic().begin()->second.front();
    }
};

// The common cases fit base x 10^(whole part of e) x (1 + fraction of e), with e = 0.86 x rate x
// (level + 1). Row 1 at level 4 has e = 4.3, so 100 x 10000 x 1.3 = 1.3e6. Epic row 10 at level 3
// costs 5 x 3 + 10 = 25 diamonds.
TEST_F(ResearchTest, PricesGrowByTheRowsRateAndTheCurrentWorld) {
    struct Case {
        int index;
        int level;
        double price;
    };
    const Case cases[] = {
        {1, 0, 186},              // e = 0.86
        {1, 1, 1720},             // e = 1.72
        {1, 4, 1.3e6},            // e = 4.3
        {3, 0, 10 * 200 * 1.29},  // e = 1.29
        {10, 0, 10},              // epic: diamonds, rate x level + base
        {10, 3, 25},
    };
    for (int world : {1, 2}) {
        Send::SendMsg(SendType::ChangeWorld, Args::Of(world));
        for (const auto& c : cases) {
            // Common research is always taken from world 1, even while world 2 is current: the
            // factor of 1250000 comes from the world being played and not from the one the
            // research belongs to.
            UpgradeInfo& research = Research(c.index, c.index >= 10 ? 0 : 1);
            research.SetLv(c.level);
            double factor = research.IsEpic() ? 1 : std::pow(1250000.0, world - 1);
            EXPECT_NEAR(research.GetCost(), c.price * factor, c.price * factor * 1e-6)
                << c.index << " level " << c.level << " world " << world;
            // Back to level 0, so that the next case and the check of 186 after the loop start
            // clean.
            research.SetLv(0);
        }
    }
    // Research cost research lowers the common prices only.
    Send::SendMsg(SendType::ChangeWorld, Args::Of(1));
    // Five levels of 0.02 take 10 % off: 186 becomes 167.4, while epic row 10 stays at 10
    // diamonds.
    Research(2, 1).SetLv(5);
    EXPECT_NEAR(Research(1, 1).GetCost(), 186 * 0.9, 1e-3);
    EXPECT_NEAR(Research(10).GetCost(), 10, 1e-6);
}

// Buys one common and one epic level in world 1 and compares the sums on both sides of a change of
// world: 0.1 + 0.05 = 0.15 in world 1, but only the epic 0.05 in world 2.
TEST_F(ResearchTest, CommonResearchCountsInItsOwnWorldAndEpicResearchEverywhere) {
    UpgradeMgr& research = UpgradeMgr::Instance();
    SetGold(1e6);
    CurrencyMgr::Instance().SetDiamond(100);
    ASSERT_TRUE(Research(1, 1).CanUpgrade());
    const double price = Research(1, 1).GetCost();
    Research(1, 1).Upgrade(false);
    Research(10).Upgrade(false);
    EXPECT_DOUBLE_EQ(Gold(), 1e6 - price);
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Diamond(), 90);
    EXPECT_FLOAT_EQ(research.GetProfit(ProfitType::ProductPrice), 0.15f);
    // The lines take the bonus at once.
    EXPECT_NEAR(Strip(0).GetGain(), 140 * 1.15, 1e-4);
    Send::SendMsg(SendType::ChangeWorld, Args::Of(2));
    EXPECT_FLOAT_EQ(research.GetProfit(ProfitType::ProductPrice), 0.05f);
    EXPECT_EQ(research.GetTypeList(UpgradeType::Common).size(), 3u);
    // The common list is that of the current world, so it has three rows and not three for each
    // world.
    EXPECT_EQ(research.GetTypeList(UpgradeType::Common)[0]->worldIndex, 2);
    EXPECT_EQ(research.GetTypeList(UpgradeType::Epic).size(), 2u);
    EXPECT_FALSE(Research(1, 1).IsUnLock());
    EXPECT_TRUE(Research(1, 2).IsUnLock());
    EXPECT_TRUE(Research(10).IsUnLock());
    // Nothing affordable with 0 gold: the free level is offered instead.
    SetGold(0);
    CurrencyMgr::Instance().SetDiamond(0);
    EXPECT_EQ(research.GetCanUpgradeCount(), 0);
    EXPECT_TRUE(Research(1, 2).CanFreeUpgradeCount());
    // Ten levels of 0.1 make 1.0, and with the epic 0.05 the sum reaches 1.05. A full research no
    // longer offers the free level.
    Research(1, 2).MaxAll();
    EXPECT_TRUE(Research(1, 2).IsMax());
    EXPECT_FALSE(Research(1, 2).CanFreeUpgradeCount());
    EXPECT_FLOAT_EQ(research.GetProfit(ProfitType::ProductPrice), 1.05f);
}

// A world's lines wear its own common research and every epic research, whichever world was
// current when the research was bought, and the worlds built later start with the epic bonus.
TEST_F(ResearchTest, EveryWorldsLinesWearTheirOwnResearch) {
    SetGold(1e30);
    CurrencyMgr::Instance().SetDiamond(100);
    Research(1, 1).Upgrade(false);  // world 1: price +10 %
    Research(10).Upgrade(false);    // everywhere: price +5 %
    // Divides the world's factor out of the gain, so the first lines of all worlds compare with
    // the same 140.
    auto gainOf = [this](int world) {
        return Worlds().GetWorldInfoFromID(world)->landInfo.GetLineInfo(0)->GetGain() /
               std::pow(1250000.0, world - 1);
    };
    EXPECT_NEAR(gainOf(1), 140 * 1.15, 1e-3);
    // World 2 has not been entered yet, but its line already carries the epic bonus and nothing of
    // world 1's common research.
    EXPECT_NEAR(gainOf(2), 140 * 1.05, 1e-3);
    Send::SendMsg(SendType::ChangeWorld, Args::Of(2));
    EXPECT_NEAR(gainOf(2), 140 * 1.05, 1e-3);
    Research(1, 2).Upgrade(false);
    EXPECT_NEAR(gainOf(2), 140 * 1.15, 1e-3);
    // World 1 is not current here; its line must keep its own bonus and take nothing from the
    // purchase just made in world 2.
    EXPECT_NEAR(gainOf(1), 140 * 1.15, 1e-3);
    Send::SendMsg(SendType::ChangeWorld, Args::Of(1));
    EXPECT_NEAR(gainOf(1), 140 * 1.15, 1e-3);
    // Worlds 4 to 6 appear when world 3 opens.
    World().SetState(UnlockState::Unlock);
    Worlds().GetWorldInfoFromID(3)->Unlock();
    ASSERT_NE(Worlds().GetWorldInfoFromID(4), nullptr);
    EXPECT_NEAR(gainOf(4), 140 * 1.05, 1e-3);
}

TEST_F(ResearchTest, BonusTextsShowMinutesOrPercent) {
    struct Case {
        int index;
        int ownLevel;
        int askedLevel;
        const char* text;
    };
    // An asked level of 0 means the research's own level: row 1 at level 3 gives 3 x 0.1, or 30 %.
    // Any other asked level replaces the own one: row 3 at level 1, asked for 2, gives 2 x 0.5, or
    // 100 %. Row 11 counts minutes.
    const Case cases[] = {
        {1, 0, 1, "+10.0%"},  {1, 3, 0, "+30.0%"},  {1, 4, 0, "+40%"},
        {3, 1, 2, "+100.0%"}, {11, 2, 0, "+2 min"}, {11, 0, 1, "+1 min"},
    };
    for (const auto& c : cases) {
        UpgradeInfo& research = Research(c.index, c.index >= 10 ? 0 : 1);
        research.SetLv(c.ownLevel);
        EXPECT_EQ(research.GetProfitStr(c.askedLevel), c.text) << c.index << " " << c.ownLevel;
    }
}

// World 3 is the furthest one open, so worlds 1 and 2 count as left behind and their common
// research is raised to its maximum. World 3 itself, the worlds after it and the epic research
// stay at 0.
TEST_F(ResearchTest, AnOldSaveGetsTheResearchOfTheWorldsItLeftBehindOnce) {
    LocalSave::SetString("World_2_IS_UNLOCK", "Unlock");
    LocalSave::SetString("World_3_IS_UNLOCK", "Unlock");
    LocalSave::SetInt("MAX_UNLOCK_WORLD_ID", 3);
    LocalSave::SetBool(UpgradeMgr::HAS_CHANGE_SAVE, true);
    RestartEconomy();
    for (int index : {1, 2, 3}) {
        EXPECT_TRUE(Research(index, 1).IsMax()) << index;
        EXPECT_TRUE(Research(index, 2).IsMax()) << index;
        EXPECT_EQ(Research(index, 3).Lv(), 0) << index;
        EXPECT_EQ(Research(index, 4).Lv(), 0) << index;
    }
    EXPECT_EQ(Research(10).Lv(), 0);
    // World 1's lines wear its maxed research from the start.
    EXPECT_NEAR(Strip(0).GetGain(), 140 * 2 * 3.5, 1e-3);  // price x2, revenue x3.5

    // Once the flag is cleared nothing is raised again.
    Research(1, 1).Reset();
    // The test clears the flag itself; the reset level of 0 then has to survive the restart.
    LocalSave::SetBool(UpgradeMgr::HAS_CHANGE_SAVE, false);
    RestartEconomy();
    EXPECT_EQ(Research(1, 1).Lv(), 0);
}

// The flag is set, but only world 1 is open, so no world lies behind the current one and nothing
// is raised.
TEST_F(ResearchTest, AFreshGameIsNotCaughtUp) {
    LocalSave::SetBool(UpgradeMgr::HAS_CHANGE_SAVE, true);
    RestartEconomy();
    EXPECT_EQ(Research(1, 1).Lv(), 0);
}

}  // namespace
