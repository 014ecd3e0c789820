/*
 * Drives the game's battle managers for the tests. A battle goes through EnterBattle, then frames,
 * then LeaveBattle, and the fight's state stays in the managers, which Fight, Stage and NextLevel
 * look up on each call.
 */
#include "BattleFixture.h"

#include <cmath>

#include "battle/BattleMgr.h"
#include "battle/FightMgr.h"
#include "battle/FightViewMgr.h"
#include "battle/MapMgr.h"
#include "economy/EconomyRandom.h"
#include "economy/WorldMgr.h"
#include "rewards/GuideMgr.h"
#include "shell/Send.h"

int AnalyticsRecorder::Count(const std::string& name) const {
    int count = 0;
    for (const auto& event : events)
        if (event == name) ++count;
    return count;
}

BattleFixture::BattleFixture() {
    engine::Analytics::SetSink(&analytics);
    // A player past the battle guide: levels cost their diamonds.
    GuideMgr::Instance().SetIsBattleGuide(false);
    // The fight's model runs without the battle scene: its units have no objects.
    FightViewMgr::Instance().Clear();
}

BattleFixture::~BattleFixture() {
    // The sink is a member of this fixture, so it is detached before it is destroyed.
    engine::Analytics::SetSink(nullptr);
}

void BattleFixture::Carrier(int strips, int level) {
    WorldInfo* world = WorldMgr::Instance().GetCurInfo();
    // A failed assertion here leaves only this helper; the test goes on.
    ASSERT_NE(world, nullptr);
    for (int i = 0; i < strips; ++i) {
        LineInfo* strip = world->landInfo.GetLineInfo(i);
        ASSERT_NE(strip, nullptr);
        if (!strip->IsUnlocked()) strip->Unlock(true);
        strip->SetLevel(level);
    }
    // The strips were changed directly, so the income is worked out again from their new levels.
    WorldMgr::Instance().RefreshSecondIncome();
}

void BattleFixture::WinLevels(int count) {
    for (int i = 0; i < count; ++i) {
        PointInfo* point = NextLevel();
        ASSERT_NE(point, nullptr);
        point->ClearLevel();
    }
}

void BattleFixture::EnterBattle(std::uint32_t seed) {
    BattleMgr& battle = BattleMgr::Instance();
    if (battle.state != BattleState::Map) {
        Send::SendMsg(SendType::StopWorld, Args::Of(true));
        battle.SwitchState(BattleState::Map);
    }
    // Seeding comes right before the fight is set up, so random draws made earlier cannot shift
    // its sequence.
    EconomyRandom::Seed(seed);
    battle.SwitchState(BattleState::Battle);
    Send::SendMsg(SendType::EnemyMoveIn);
}

bool BattleFixture::FightUntilResult(float seconds) {
    // Rounding keeps 2.05 seconds at 123 frames even if the float product falls slightly short.
    const int frames = static_cast<int>(std::lround(seconds * 60));
    for (int i = 0; i < frames && !Fight().isFinish; ++i)
        RunFrames(1);
    return Fight().isFinish;
}

void BattleFixture::Frames(float seconds) {
    RunFrames(static_cast<int>(std::lround(seconds * 60)));
}

void BattleFixture::LeaveBattle() {
    Send::SendMsg(SendType::ClearFight);
    BattleMgr::Instance().SwitchState(BattleState::Map);
}

FightInfo& BattleFixture::Fight() {
    return FightMgr::Instance().info;
}

FightStage& BattleFixture::Stage() {
    return FightMgr::Instance().stage;
}

PointInfo* BattleFixture::NextLevel() {
    return MapMgr::Instance().GetNextBattleInfo();
}
