// Battles fought headless from the campaign flow: outcomes, what is saved, the same seed giving
// the same battle, the time limit and the units' deaths.
#include <gtest/gtest.h>

#include <vector>

#include "BattleFixture.h"
#include "battle/BattleMgr.h"
#include "battle/FightMgr.h"
#include "battle/FightStage.h"
#include "battle/FightUnit.h"
#include "battle/MapMgr.h"
#include "battle/MapRows.h"
#include "economy/ToolMgr.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/EventMgr.h"
#include "shell/LocalSave.h"
#include "support/MessageLog.h"

namespace {

class BattleTest : public BattleFixture {
  protected:
    // A strong carrier in the battle of level 3 (two planes and a boat), the enemies arrived.
    FightStage& LevelThreeUnderWay() {
        Carrier(1, 25);
        WinLevels(2);
        EnterBattle(5);
        Frames(2.5f);
        return Stage();
    }
};

TEST_F(BattleTest, AStrongCarrierWinsLevelOneAndTheWinIsSaved) {
    Carrier(2, 25);
    MessageLog log({SendType::GameOver, SendType::CreateBattle, SendType::StartFight});
    NextLevel()->CheckFirst();
    EnterBattle(1);
    EXPECT_EQ(log.Count(SendType::CreateBattle), 1);
    Frames(1);
    EXPECT_EQ(log.Count(SendType::StartFight), 0) << "the enemies are still moving in";
    EXPECT_EQ(Fight().playerData.planes.planeCount, Fight().playerData.maxPlaneCount);
    ASSERT_TRUE(FightUntilResult(60));
    EXPECT_EQ(log.Count(SendType::StartFight), 1);
    EXPECT_TRUE(Fight().isWin);
    ASSERT_EQ(log.Count(SendType::GameOver), 1);
    EXPECT_TRUE(log.Last(SendType::GameOver).Bool(0));
    EXPECT_EQ(MapMgr::Instance().GetCurLevel(), 1);
    EXPECT_EQ(analytics.Count("Battle_First_Play"), 1);
    EXPECT_EQ(analytics.Count("Battle_Fail"), 0);
    // More frames after the result change nothing.
    Frames(5);
    EXPECT_EQ(log.Count(SendType::GameOver), 1);
    EXPECT_EQ(MapMgr::Instance().GetCurLevel(), 1);
    LeaveBattle();
    KilledFor(10);
    EXPECT_EQ(MapMgr::Instance().GetCurLevel(), 1) << "the win reached the disk before the claim";
    EXPECT_TRUE(MapMgr::Instance().GetCurInfo()->levelInfo.InfoList[0]->IsClear());
    EXPECT_EQ(NextLevel()->level, 2);
}

TEST_F(BattleTest, AWeakCarrierLosesABossLevelAndTheLevelStaysToFight) {
    Carrier(1, 1);
    WinLevels(4);
    ASSERT_TRUE(NextLevel()->HasBoss());
    MessageLog log({SendType::GameOver});
    EnterBattle(2);
    EXPECT_FALSE(Fight().canWin);
    ASSERT_TRUE(FightUntilResult(120));
    EXPECT_FALSE(Fight().isWin);
    EXPECT_TRUE(Fight().CheckPlayerDead());
    EXPECT_FALSE(log.Last(SendType::GameOver).Bool(0));
    EXPECT_EQ(analytics.Count("Battle_Fail"), 1);
    LeaveBattle();
    RestartGame();
    EXPECT_EQ(MapMgr::Instance().GetCurLevel(), 4);
    EXPECT_EQ(NextLevel()->level, 5);
    EXPECT_FALSE(NextLevel()->IsClear());
}

TEST_F(BattleTest, TheSameSeedGivesTheSameBattle) {
    Carrier(1, 3);
    auto trace = [this] {
        std::vector<double> hp;
        const int takenBefore = Stage().TakenCount();
        EnterBattle(77);
        for (int second = 0; second < 40 && !Fight().isFinish; ++second) {
            Frames(1);
            hp.push_back(Fight().GetEnemyTotalHP());
            hp.push_back(Fight().playerData.curHP);
            hp.push_back(Stage().TakenCount() - takenBefore);
        }
        hp.push_back(Fight().isWin);
        LeaveBattle();
        return hp;
    };
    const std::vector<double> first = trace();
    ASSERT_FALSE(Fight().isWin) << "a lost battle leaves the level to fight again";
    EXPECT_EQ(trace(), first);
    EXPECT_GT(first.size(), 10u);
}

TEST_F(BattleTest, ABattleThatNobodyEndsIsLostAtTheTimeLimit) {
    Carrier(1, 25);
    EnterBattle(3);
    // Neither side hurts the other: the enemies shoot blanks and the carrier holds its planes.
    for (auto& enemy : Fight().enemyDataList)
        enemy->atk = 0;
    Frames(2.05f);
    ASSERT_TRUE(Fight().started);
    Fight().playerData.canBattle = false;
    EXPECT_FALSE(FightUntilResult(FightInfo::FIGHT_TIME_LIMIT - 5));
    ASSERT_TRUE(FightUntilResult(10));
    EXPECT_FALSE(Fight().isWin);
    EXPECT_EQ(analytics.Count("Battle_Fail"), 1);
    EXPECT_EQ(MapMgr::Instance().GetCurLevel(), 0);
}

TEST_F(BattleTest, ALevelWithoutEnemiesIsWonAsTheFightStarts) {
    RefMap empty = *RefMap::cacheMap.Find(1);
    empty.PlaneCount = empty.BoatCount = empty.AircraftCount = 0;
    RefMap::cacheMap.InsertOrReplace(1, empty);
    MapMgr::Instance().infoDic.clear();
    MapMgr::Instance().InitDic();
    Carrier(1, 1);
    EnterBattle(4);
    EXPECT_DOUBLE_EQ(NextLevel()->GetSingleHP(ModelType::Plane), 0);
    ASSERT_TRUE(FightUntilResult(3));
    EXPECT_TRUE(Fight().isWin);
    EXPECT_EQ(Stage().TakenCount(), 0) << "nothing is launched at nobody";
}

// Boats and the boss die with an animation when their object has an animator, and at once
// without one; the player's carrier likewise ends the battle when its death is over.
TEST_F(BattleTest, DeathsEndWithTheAnimationOrAtOnceWithoutOne) {
    FightStage& stage = LevelThreeUnderWay();
    ASSERT_EQ(stage.boatList.size(), 1u);
    engine::Node* boatObject = GetScene().CreateNode("boat");
    boatObject->AddComponent<engine::Animator>();
    EventMgr& relay = *boatObject->AddComponent<EventMgr>();
    stage.boatList[0]->BindObject(boatObject);

    FightData& boat = *stage.boatList[0]->info;
    for (auto& plane : stage.planeList)
        plane->info->Damage(plane->info->maxHP);
    boat.Damage(boat.maxHP);
    EXPECT_TRUE(boat.deadAniming);
    EXPECT_FALSE(Fight().isFinish) << "the boat is still sinking";
    relay.EnemyDead();
    EXPECT_FALSE(boat.deadAniming);
    EXPECT_TRUE(Fight().isFinish);
    EXPECT_TRUE(Fight().isWin);
    stage.boatList[0]->BindObject(nullptr);
    EXPECT_FALSE(static_cast<bool>(relay.deadFinish));
    LeaveBattle();

    // Level 4 without any animator: the boat's death ends at once.
    EnterBattle(6);
    Frames(2.5f);
    for (auto& enemy : Fight().enemyDataList)
        enemy->Damage(enemy->maxHP);
    EXPECT_TRUE(Fight().isFinish);
    EXPECT_TRUE(Fight().isWin);
    LeaveBattle();

    // The player's carrier with an animator: the defeat comes with its PlayerDead event.
    EnterBattle(7);
    Frames(2.5f);
    engine::Node* carrier = GetScene().CreateNode("carrier");
    carrier->AddComponent<engine::Animator>();
    EventMgr& carrierRelay = *carrier->AddComponent<EventMgr>();
    stage.playerUnit.BindObject(carrier);
    Fight().playerData.Damage(Fight().playerData.maxHP + 1);
    EXPECT_FALSE(Fight().isFinish);
    carrierRelay.PlayerDead();
    EXPECT_TRUE(Fight().isFinish);
    EXPECT_FALSE(Fight().isWin);
    LeaveBattle();
}

// A unit's object shows the unit's HP on its bar as it takes damage; at its death the bar goes
// and the destroy effect shows. A plane's model goes at its death and its destroy effect plays.
TEST_F(BattleTest, UnitObjectsShowTheirHPAndTheirDeath) {
    FightStage& stage = LevelThreeUnderWay();
    ASSERT_EQ(stage.boatList.size(), 1u);
    ASSERT_FALSE(stage.planeList.empty());

    engine::Scene& scene = GetScene();
    engine::Node* boatObject = scene.CreateNode("boat");
    engine::Node* bar = scene.CreateNode("HPRoot", boatObject);
    auto* text = scene.CreateNode("txtHP", bar)->AddComponent<engine::ui::Text>();
    auto* fill = scene.CreateNode("fill", bar)->AddComponent<engine::ui::Image>();
    engine::Node* broken = scene.CreateNode("brokenFX", boatObject);
    stage.boatList[0]->BindObject(boatObject);
    FightData& boat = *stage.boatList[0]->info;
    EXPECT_TRUE(bar->ActiveSelf());
    EXPECT_FALSE(broken->ActiveSelf());
    EXPECT_EQ(text->GetText(), ToolMgr::ACNum(boat.maxHP) + "/" + ToolMgr::ACNum(boat.maxHP));
    boat.Damage(boat.maxHP / 4);
    EXPECT_EQ(text->GetText(), ToolMgr::ACNum(boat.curHP) + "/" + ToolMgr::ACNum(boat.maxHP));
    EXPECT_NEAR(fill->FillAmount(), 0.75f, 1e-4f);
    boat.Damage(boat.maxHP);
    EXPECT_FALSE(bar->ActiveSelf());
    EXPECT_TRUE(broken->ActiveSelf());

    engine::Node* planeObject = scene.CreateNode("plane");
    engine::Node* look = scene.CreateNode("Plane_1", scene.CreateNode("Root", planeObject));
    engine::Node* model = scene.CreateNode("model", look);
    engine::Node* glow = scene.CreateNode("enemyGlow", look);
    auto* boom = scene.CreateNode("destroyFX", look)->AddComponent<engine::ParticleSystem>();
    boom->settings.playOnEnable = false;
    boom->Stop(true);
    model->SetActive(false);  // as a pooled object comes back after a death
    PlaneUnit& plane = *stage.planeList[0];
    plane.BindObject(planeObject);
    EXPECT_TRUE(model->ActiveSelf());
    EXPECT_FALSE(boom->IsPlaying());
    plane.info->Damage(plane.info->maxHP);
    EXPECT_FALSE(model->ActiveSelf());
    EXPECT_FALSE(glow->ActiveSelf());
    EXPECT_TRUE(boom->IsPlaying());
    plane.BindObject(nullptr);
    stage.boatList[0]->BindObject(nullptr);
    LeaveBattle();
}

}  // namespace
