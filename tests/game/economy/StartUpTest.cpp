/*
 * Starts the whole game on its shipped tables instead of the small rows of the economy fixture,
 * and checks the state of a new game and what a restart keeps. It catches tables and start-up
 * steps that do not fit together, which tests with made-up rows cannot show.
 */
#include <gtest/gtest.h>

#include "economy/CurrencyMgr.h"
#include "economy/NumMgr.h"
#include "economy/ToolMgr.h"
#include "economy/UpgradeLineMgr.h"
#include "economy/UpgradeMgr.h"
#include "economy/WorldMgr.h"
#include "refdata/RefUpgrade.h"
#include "shell/LocalSave.h"
#include "support/GameFixture.h"

namespace {

// The real start-up with the shipped tables.
class EconomyStartUpTest : public GameFixture {
  protected:
    // Asks the manager on every call, so it also gives the right world after RestartGame.
    WorldInfo& World() { return *WorldMgr::Instance().GetCurInfo(); }
};

TEST_F(EconomyStartUpTest, AFreshGameStartsInWorldOneWithNothingBought) {
    WorldMgr& worlds = WorldMgr::Instance();
    ASSERT_EQ(worlds.WorldDic().size(), 3u);
    EXPECT_EQ(worlds.CurWorldID(), 1);
    EXPECT_TRUE(World().IsUnlocked());
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 0);
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 0);
    for (const auto& strip : World().landInfo.InfoList()) {
        EXPECT_EQ(strip->Level(), 1);
        EXPECT_EQ(strip->PrestigeLv(), 0);
    }
    EXPECT_EQ(World().landInfo.GetLineInfo(0)->State(), UnlockState::WaitUnlock);
    EXPECT_EQ(UpgradeLineMgr::Instance().GetValue(UsingType::Worker, UpgradeLineType::Hire), 0);
    EXPECT_EQ(UpgradeLineMgr::Instance().GetListByUsingType(UsingType::Runway).size(), 3u);
    EXPECT_FALSE(UpgradeMgr::Instance().GetTypeList(UpgradeType::Common).empty());
    // Passes whether the key is absent or holds the untouched set, as the default text is also the
    // fallback.
    EXPECT_EQ(LocalSave::GetString("USE_NUM_DATA", NumMgr::DefaultText()), NumMgr::DefaultText());
    EXPECT_EQ(ToolMgr::ACNum(2.5e6), "2.5M");
    EXPECT_EQ(ToolMgr::ACNum(1.5e15), "1.5aa");
}

TEST_F(EconomyStartUpTest, TheFrameLoopStepsTheWorldAndARestartKeepsWhatWasBought) {
    // Turns the guide off first, since a running guide can hold flyways back and the runway line
    // below has to open.
    LocalSave::SetBool("IS_GUIDE", false);
    CurrencyMgr::Instance().SetGold(1e6);
    LandStripInfo& strip = *World().landInfo.GetLineInfo(0);
    strip.Unlock(false);
    strip.Upgrade();
    World().runwayInfo.GetLineInfo(0)->Unlock(false);
    // Frames are run through the real loop; the strip's count of 1 shows that the loop reaches the
    // world.
    RunFrames(2);
    EXPECT_EQ(strip.curCount, 1);
    // Read after the frames, so that whatever they changed is part of the expected balance.
    const double gold = CurrencyMgr::Instance().Gold();

    RestartGame();

    EXPECT_EQ(World().landInfo.GetLineInfo(0)->Level(), 2);
    EXPECT_EQ(World().landInfo.GetLineInfo(1)->State(), UnlockState::WaitUnlock);
    EXPECT_TRUE(World().runwayInfo.CheckUnlock(0));
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), gold);
    // 238 is the first strip's gain at level 2; over 25 seconds that makes 9.52.
    EXPECT_DOUBLE_EQ(WorldMgr::Instance().SecondIncome(), 238 / 25.0);
}

}  // namespace
