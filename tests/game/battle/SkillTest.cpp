// Battle skills: unlock with the campaign, use, cooldown, recharge, time away and restarts, and
// the skill buttons' model.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/BattleMgr.h"
#include "battle/FightMgr.h"
#include "battle/MapMgr.h"
#include "battle/SkillMgr.h"
#include "battle/SkillPanel.h"
#include "engine/services/AdService.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"
#include "support/MessageLog.h"
#include "ui/SponsorCardWindow.h"

namespace {

class SkillTest : public BattleFixture {
  protected:
    // The submarine: unlock level 3, cooldown 10 minutes.
    SkillInfo& Submarine() { return *SkillMgr::Instance().GetCurList().at(0); }
    SkillInfo& Bomb() { return *SkillMgr::Instance().GetCurList().at(1); }
};

TEST_F(SkillTest, ASkillUnlocksOneLevelBeforeItsLevelAndIsNotRechargedByARestart) {
    ASSERT_EQ(Submarine().refSkill.UnlockLevel, 3);
    EXPECT_FLOAT_EQ(Submarine().cdDuration, 600);
    EXPECT_EQ(Submarine().State(), UnlockState::Lock);
    WinLevels(1);
    EXPECT_EQ(Submarine().State(), UnlockState::Lock);
    WinLevels(1);
    EXPECT_EQ(Submarine().State(), UnlockState::Unlock);
    EXPECT_TRUE(Submarine().CanUse());
    EXPECT_EQ(Bomb().State(), UnlockState::Lock);

    MessageLog log({SendType::UseSkill});
    Submarine().Use();
    EXPECT_EQ(log.Count(SendType::UseSkill), 1);
    EXPECT_FALSE(Submarine().CanUse());
    SkillMgr::Instance().Update(100);
    // Still one level before the unlock level: a new start does not make it ready for free.
    ClosedFor(1);
    EXPECT_EQ(MapMgr::Instance().GetCurLevel(), 2);
    EXPECT_FALSE(Submarine().CanUse());
    EXPECT_NEAR(Submarine().cdTimer, 101, 1) << "saved on quit, plus the second away";
}

TEST_F(SkillTest, TheCooldownRunsInFramesAndAwayAndSurvivesAKilledGame) {
    WinLevels(2);
    int ready = 0;
    Submarine().readyAction.Add(this, [&] { ++ready; });
    Submarine().Use();
    // The store reaches the disk (the minute's flush), then the game is killed before any save
    // of the cooldown: it goes on from the use, not ready at once.
    LocalSave::SaveAll();
    KilledFor(0);
    EXPECT_FALSE(Submarine().CanUse());
    EXPECT_LT(Submarine().cdTimer, 1);
    Submarine().readyAction.Add(this, [&] { ++ready; });
    Send::SendMsg(SendType::MinusOfflineTime, Args::Of(std::int64_t{200}));
    EXPECT_NEAR(Submarine().cdTimer, 200, 1);
    SkillMgr::Instance().Update(399);
    EXPECT_FALSE(Submarine().CanUse());
    SkillMgr::Instance().Update(2);
    EXPECT_TRUE(Submarine().CanUse());
    EXPECT_EQ(ready, 1);
    Submarine().Use();
    Send::SendMsg(SendType::MinusOfflineTime, Args::Of(std::int64_t{700}));
    EXPECT_TRUE(Submarine().CanUse());
    EXPECT_EQ(ready, 1) << "time away raises no ready event";
    Submarine().readyAction.Remove(this);
}

TEST_F(SkillTest, TheButtonsUseARecharge) {
    Carrier(2, 20);
    WinLevels(5);  // level 6 is next: both skills unlocked and ready
    engine::LocalAds().SetBannerEnabled(false);
    SkillPanel panel;
    panel.defaultY = 40;
    panel.OnPreOpen();
    panel.InitMsg();
    ASSERT_EQ(panel.viewList.size(), 2u);
    SkillItemView& submarine = *panel.viewList[0];
    EXPECT_TRUE(submarine.CheckType(SkillType::Submarine));
    EXPECT_EQ(submarine.icon, "skill_sub_1");
    EXPECT_TRUE(submarine.readyMark);
    EXPECT_FALSE(panel.shown);
    EXPECT_FLOAT_EQ(panel.anchoredY, 40);

    // Outside a fight a tap does nothing.
    submarine.OnADClick();
    EXPECT_TRUE(Submarine().CanUse());

    EnterBattle(21);
    EXPECT_TRUE(panel.shown);
    // Enemies that outlast the test's taps; the bomb still destroys them.
    for (auto& enemy : Fight().enemyDataList)
        enemy->curHP = enemy->maxHP *= 1e6;
    Fight().bossData.curHP = Fight().bossData.maxHP *= 1e6;
    Frames(2.1f);
    submarine.OnADClick();
    EXPECT_FALSE(Submarine().CanUse());
    EXPECT_FALSE(submarine.shown) << "hidden for EnableCD seconds";
    EXPECT_EQ(Stage().ActiveCount(ProjectileKind::Submarine), 1);
    Frames(5.1f);
    EXPECT_TRUE(submarine.shown);
    EXPECT_FALSE(submarine.timeText.empty());
    EXPECT_EQ(submarine.timeText.substr(0, 3), "09:");

    // In cooldown the tap asks for an advertisement; its reward arrives after the battle was
    // decided: the skill is recharged, no submarine comes.
    engine::LocalAds().SetReady(true);
    submarine.OnADClick();
    ASSERT_TRUE(SponsorCardWindow::Instance().IsRunning());
    Send::SendMsg(SendType::UseSkill, Args::Of(SkillType::Bomb));
    Frames(1.6f);
    ASSERT_TRUE(Fight().isFinish);
    const int submarines = Stage().ActiveCount(ProjectileKind::Submarine);
    MessageLog log({SendType::UseSkill});
    WatchSponsorBreak();
    EXPECT_TRUE(Submarine().CanUse());
    EXPECT_EQ(log.Count(SendType::UseSkill), 0);
    EXPECT_EQ(Stage().ActiveCount(ProjectileKind::Submarine), submarines);
    panel.ClearMsg();
}

}  // namespace
