// The play and campaign flow of BattleMgr: entry into play, the switches between deck, map and
// battle, the research catch-up that runs once, and the banner.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/BattleMgr.h"
#include "battle/FightMgr.h"
#include "battle/SkillPanel.h"
#include "economy/UpgradeMgr.h"
#include "economy/WorldMgr.h"
#include "engine/services/AdService.h"
#include "rewards/GuideMgr.h"
#include "shell/LocalSave.h"
#include "support/MessageLog.h"

namespace {

class BattleFlowTest : public BattleFixture {
  protected:
    // The ad service is shared and outlives the test, so the banner is put back to disabled,
    // unloaded and without height for the next one.
    ~BattleFlowTest() override {
        engine::LocalAds().SetBannerEnabled(false);
        engine::LocalAds().SetBannerLoaded(false);
        engine::LocalAds().SetBannerHeight(0);
    }
    // Its level tells whether the catch-up has run: the maximum after a run, 0 once a test has set
    // it back.
    UpgradeInfo& FirstResearch() {
        return *UpgradeMgr::Instance().GetTypeList(UpgradeType::Common).at(0);
    }
};

// Each switch is requested twice. The second request names the state already held and must post
// nothing, so the counts stay at 1.
TEST_F(BattleFlowTest, PlayStartsOnTheDeckAndEachSwitchPostsItsMessagesOnce) {
    BattleMgr& battle = BattleMgr::Instance();
    EXPECT_EQ(battle.state, BattleState::Game);
    MessageLog log({SendType::SetBattle, SendType::BackToMain, SendType::CreateBattle});
    battle.SwitchState(BattleState::Map);
    battle.SwitchState(BattleState::Map);
    EXPECT_EQ(battle.state, BattleState::Map);
    battle.SwitchState(BattleState::Battle);
    battle.SwitchState(BattleState::Battle);
    EXPECT_EQ(log.Count(SendType::SetBattle), 1);
    EXPECT_EQ(log.Count(SendType::CreateBattle), 1);
    // The switch alone builds the stage. EnemyMoveIn is not sent here, unlike in EnterBattle, so
    // the fight stays unstarted.
    EXPECT_TRUE(FightMgr::Instance().stage.built);
    // No unit acts before the fight starts.
    Frames(3);
    EXPECT_FALSE(Fight().started);
    EXPECT_EQ(Stage().TakenCount(), 0);
    LeaveBattle();
    battle.SwitchState(BattleState::Game);
    EXPECT_EQ(log.Count(SendType::BackToMain), 1);
}

TEST_F(BattleFlowTest, TheBattleGuideEndsWhenABattleStartsHoweverItWasStarted) {
    struct Case {
        int step;
        int guideMessages;
    };
    // Steps 1 and 2 lie inside the guide, so the battle has to end it and post one SetGuide. Step
    // 3 is already past it and nothing is posted.
    for (Case c : {Case{1, 1}, Case{2, 1}, Case{3, 0}}) {
        SCOPED_TRACE(c.step);
        GuideMgr::Instance().SetIsBattleGuide(c.step < GuideMgr::MAX_BATTLE_GUIDE);
        GuideMgr::Instance().SetBattleGuideNum(c.step);
        // The log starts after the guide is set up, so it counts only what entering the battle
        // posts.
        MessageLog log({SendType::SetGuide});
        EnterBattle(9);
        EXPECT_FALSE(GuideMgr::Instance().IsBattleGuide());
        EXPECT_EQ(GuideMgr::Instance().BattleGuideNum(), GuideMgr::MAX_BATTLE_GUIDE);
        ASSERT_EQ(log.Count(SendType::SetGuide), c.guideMessages);
        if (c.guideMessages) {
            EXPECT_EQ(log.Last(SendType::SetGuide).Enum<GuideType>(0), GuideType::MapGuide);
        }
        LeaveBattle();
        // The restart shows that the end of the guide was saved and not just held in memory.
        RestartGame();
        EXPECT_FALSE(GuideMgr::Instance().IsBattleGuide());
    }
}

TEST_F(BattleFlowTest, TheResearchCatchUpRunsOnceAcrossRestarts) {
    EXPECT_FALSE(BattleMgr::Instance().HasChange()) << "a fresh game has started play";
    // An old save: a second world unlocked and the catch-up not yet run.
    WorldMgr::Instance().GetWorldInfoFromID(2)->SetState(UnlockState::Unlock);
    // True means the catch-up is still due; running it must store false.
    LocalSave::SetBool(BattleMgr::HAS_CHANGE_SAVE, true);
    RestartGame();
    EXPECT_EQ(FirstResearch().Lv(), FirstResearch().refUpgrade.Max) << "the catch-up ran";
    EXPECT_FALSE(LocalSave::GetBool(BattleMgr::HAS_CHANGE_SAVE, true));
    // Set back to 0 by hand, so that a second run would show as the maximum again.
    FirstResearch().SetLv(0);
    RestartGame();
    EXPECT_EQ(FirstResearch().Lv(), 0) << "and only once";
    KilledFor(5);
    EXPECT_EQ(FirstResearch().Lv(), 0);
}

TEST_F(BattleFlowTest, TheBannerShowsASecondAfterPlayStartsOrWhenItHasLoaded) {
    struct Case {
        bool enabled;
        bool loadedAtStart;
        bool showsAfterASecond;
        bool showsOnLoad;
    };
    // A disabled banner stays hidden even when loaded. An enabled one shows after a second if it
    // was loaded by then, otherwise at the moment it loads.
    for (Case c : {Case{false, true, false, false}, Case{true, true, true, true},
                   Case{true, false, false, true}}) {
        // The trace reads as two digits: 11 is enabled and loaded, 10 enabled only, 1 loaded only.
        SCOPED_TRACE(c.enabled * 10 + c.loadedAtStart);
        engine::LocalAds().SetBannerEnabled(c.enabled);
        engine::LocalAds().SetBannerLoaded(c.loadedAtStart);
        engine::LocalAds().SetBannerHeight(90);
        // Play starts again with the banner settings in place, so the second is counted from here.
        RestartGame();
        MessageLog log({SendType::ChangeBottomHeight});
        SkillPanel panel;
        panel.defaultY = 40;
        panel.InitMsg();
        Frames(0.5f);
        EXPECT_FALSE(BattleMgr::Instance().showBanner);
        // The two waits fall on either side of one second: 0.5, then 1.1 in all.
        Frames(0.6f);
        EXPECT_EQ(BattleMgr::Instance().showBanner, c.showsAfterASecond);
        EXPECT_EQ(log.Count(SendType::ChangeBottomHeight), c.showsAfterASecond ? 1 : 0);
        engine::LocalAds().SetBannerLoaded(true);
        // No frame runs in between, so the load itself has to show the banner.
        EXPECT_EQ(BattleMgr::Instance().showBanner, c.showsOnLoad);
        // The default 40 plus the banner's 90 makes 130. Without a banner nothing moves the panel,
        // so it stays at 0 and not at 40.
        EXPECT_FLOAT_EQ(panel.anchoredY, c.showsOnLoad ? 130 : 0);
        EXPECT_FLOAT_EQ(BattleMgr::Instance().BannerLift(), c.showsOnLoad ? 90 : 0);
        // The panel is local to the loop, so it stops listening before it is destroyed.
        panel.ClearMsg();
    }
}

}  // namespace
