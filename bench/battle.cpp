// The busiest battle, the whole headless frame (null render and audio backends): the game on a
// late save (world 45, every strip at the top level), gone from the deck to the map and into the
// battle of level 25 (six planes, five boats and the boss, the most of any level) through the
// darkening and the level window, with the battle scene and every unit's and projectile's object.
// Two submarines and a bomb are kept in flight; the units are given HP enough to fight on, and
// the battle's clock is held, for the whole run. Measures the CPU time of whole frames (fight
// model, stage, scene views, interface, render submission) and prints their median and 99th
// percentile (goal: median under 100 us) and the draw calls of the battle's frame (goal: under
// 150).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "FrameTiming.h"
#include "battle/BattleMgr.h"
#include "battle/FightMgr.h"
#include "battle/FightViewMgr.h"
#include "battle/MapMgr.h"
#include "boot/GameStart.h"
#include "economy/CurrencyMgr.h"
#include "economy/EconomyRandom.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UISystem.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"
#include "shell/Singleton.h"
#include "support/LateSave.h"
#include "ui/LevelInfoWindow.h"
#include "ui/TopDataWindow.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSubmarines = 2;

// Frames until `done` holds, at most a minute of them.
template <typename Done>
void RunUntil(engine::Engine& engine, Done done) {
    for (int frame = 0; frame < 60 * 60 && !done(); ++frame)
        engine.Frame(kFrame);
}

// A billion times the HP over the same maximum: a bomb takes a billionth of it.
void Endure(FightInfo& fight) {
    for (auto& enemy : fight.enemyDataList)
        enemy->curHP = enemy->maxHP * 1e9;
    fight.bossData.curHP = fight.bossData.maxHP * 1e9;
    fight.playerData.curHP = fight.playerData.maxHP * 1e9;
}

// Tops the skills in flight up (between frames, outside the measure) and holds the battle clock.
void KeepBusy(FightMgr& fight) {
    fight.info.fightTimer = 0;
    for (int i = fight.stage.ActiveCount(ProjectileKind::Submarine); i < kSubmarines; ++i)
        Send::SendMsg(SendType::UseSkill, Args::Of(SkillType::Submarine));
    if (fight.stage.ActiveCount(ProjectileKind::Bomb) == 0)
        Send::SendMsg(SendType::UseSkill, Args::Of(SkillType::Bomb));
}

// Deck, map, level window, battle: the taps' own steps, each through its darkening.
void EnterBattle(engine::Engine& engine) {
    auto light = [] { return !TopDataWindow::Instance().isDarking(); };
    Send::SendMsg(SendType::EnableDark, Args::Of(DarkType::Map, true));
    RunUntil(engine, [&] { return BattleMgr::Instance().state == BattleState::Map && light(); });
    CurrencyMgr::Instance().SetDiamond(1000);
    LevelInfoWindow& window = LevelInfoWindow::Instance();
    window.SetLevelInfoWindow(true, false, MapMgr::Instance().GetNextBattleInfo());
    for (int frame = 0; frame < 30; ++frame)
        engine.Frame(kFrame);
    window.OnBattle();
    RunUntil(engine, [&] { return BattleMgr::Instance().state == BattleState::Battle && light(); });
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
    EnterBattle(*engine);
    FightMgr& fight = FightMgr::Instance();
    Endure(fight.info);
    // A minute of fighting: every plane in the air, missiles and torpedoes on their way.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        KeepBusy(fight);
        engine->Frame(kFrame);
    }

    std::vector<double> frames;
    frames.reserve(1 << 16);
    // The most of any measured frame.
    double drawCalls = 0, meshes = 0;
    for (auto _ : state) {
        KeepBusy(fight);
        double start = ThreadMicroseconds();
        engine->Frame(kFrame);
        frames.push_back(ThreadMicroseconds() - start);
        const engine::RenderStats& drawn = engine::Renderer::Current()->LastFrame();
        drawCalls = std::max(drawCalls, static_cast<double>(drawn.drawCalls));
        meshes = std::max(meshes, static_cast<double>(drawn.submitted));
    }
    state.counters["median_us"] = Percentile(frames, 0.5);
    state.counters["p99_us"] = Percentile(frames, 0.99);
    state.counters["drawCalls"] = drawCalls;
    state.counters["meshes"] = meshes;
    state.counters["uiQuads"] = engine::ui::UISystem::Instance().LastStats().quads;
    state.counters["in_flight"] = static_cast<double>(fight.stage.Active().size());
    state.counters["enemies"] = static_cast<double>(fight.info.CheckEnemyCount());
    state.counters["scene"] = FightViewMgr::Instance().HasBattle() ? 1 : 0;
    state.counters["finished"] = fight.info.isFinish ? 1 : 0;
    engine.reset();
    Singletons::Reset();
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond)->Iterations(6000);

}  // namespace

BENCHMARK_MAIN();
