// The busiest battle: the whole game headless on a late save (world 45, every strip at the top
// level), fighting level 25 (six planes, five boats and the boss) with two submarines out. The
// enemies and the carrier are given HP enough to fight on for the whole run. Measures the CPU
// time of the battle's frame step (fight model, stage with every plane, missile and torpedo in
// flight, skills) frame by frame, and prints its median and 99th percentile (goal: median under
// 100 us).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleMgr.h"
#include "battle/FightMgr.h"
#include "battle/SkillMgr.h"
#include "boot/GameStart.h"
#include "economy/EconomyRandom.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"
#include "shell/Singleton.h"
#include "support/LateSave.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void Endure(FightInfo& fight) {
    for (auto& enemy : fight.enemyDataList)
        enemy->curHP = enemy->maxHP *= 1e9;
    fight.bossData.curHP = fight.bossData.maxHP *= 1e9;
    fight.playerData.curHP = fight.playerData.maxHP *= 1e9;
}

void BM_BattleFrame(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    auto engine = std::make_unique<engine::Engine>(
        engine::EngineConfig{FLIGHTDECK_ASSETS_DIR, std::string()});
    FillLateSave();
    LocalSave::SetInt("Map_Level_45_CUR_LEVEL", 24);
    StartGame();
    engine->Frame(kFrame);
    EconomyRandom::Seed(2024);
    BattleMgr& battle = BattleMgr::Instance();
    Send::SendMsg(SendType::StopWorld, Args::Of(true));
    battle.SwitchState(BattleState::Map);
    battle.SwitchState(BattleState::Battle);
    FightMgr& fight = FightMgr::Instance();
    Endure(fight.info);
    Send::SendMsg(SendType::EnemyMoveIn);
    for (int frame = 0; frame < 60 * 3; ++frame)
        engine->Frame(kFrame);
    Send::SendMsg(SendType::UseSkill, Args::Of(SkillType::Submarine));
    Send::SendMsg(SendType::UseSkill, Args::Of(SkillType::Submarine));
    // A minute of fighting: every plane in the air, missiles and torpedoes on their way.
    for (int frame = 0; frame < 60 * 60; ++frame)
        engine->Frame(kFrame);

    std::vector<double> micros;
    micros.reserve(1 << 16);
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        fight.Update(kFrame);
        SkillMgr::Instance().Update(kFrame);
        auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(micros.begin(), micros.end());
    auto at = [&](double q) {
        return micros.empty() ? 0.0 : micros[static_cast<size_t>(q * (micros.size() - 1))];
    };
    state.counters["median_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["in_flight"] = static_cast<double>(fight.stage.Active().size());
    state.counters["enemies"] = static_cast<double>(fight.info.CheckEnemyCount());
    state.counters["finished"] = fight.info.isFinish ? 1 : 0;
    engine.reset();
    Singletons::Reset();
}
// Within the battle's time limit: 6000 frames after the first minute and a bit.
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond)->Iterations(6000);

}  // namespace

BENCHMARK_MAIN();
