// The economy at its largest: all 48 worlds built, world 45 current with every strip, flyway and
// ship unlocked at the top level. Measures one frame step of the world registry and one start-up
// of the economy's managers from the store (the goals are 2 us and 5 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "boot/ManagerOrder.h"
#include "economy/UpgradeMgr.h"
#include "economy/WorldMgr.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "refdata/RefWorld.h"
#include "shell/LocalSave.h"
#include "shell/Singleton.h"
#include "support/EconomyTestData.h"
#include "support/LateSave.h"

namespace {

void AddLine(int index, int lineNum, UsingType usingType, UpgradeLineType type, int maxLv) {
    RefUpgradeLine::cacheMap.InsertOrReplace(index,
                                             LineRow(index, lineNum, usingType, type, maxLv));
}

void AddResearch(int index, UpgradeType type, ProfitType profit, int max) {
    RefUpgrade::cacheMap.InsertOrReplace(index,
                                         ResearchRow(index, type, profit, 0.1f, 100, max, 1));
}

// Tables shaped like the game's: three carriers, six upgrade lines, ten research rows.
void FillTables() {
    for (int key = 1; key <= 3; ++key) {
        RefWorld row;
        row.Index = key;
        RefWorld::cacheMap.InsertOrReplace(key, row);
    }
    for (int flyway = 1; flyway <= 3; ++flyway)
        AddLine(flyway, flyway, UsingType::Runway, UpgradeLineType::Upgrade, 25);
    AddLine(4, 1, UsingType::Worker, UpgradeLineType::Hire, 5);
    AddLine(5, 1, UsingType::Worker, UpgradeLineType::Speed, 25);
    AddLine(6, 1, UsingType::Worker, UpgradeLineType::Capacity, 10);
    const ProfitType common[] = {ProfitType::ProductPrice, ProfitType::Efficiency,
                                 ProfitType::Revenue,      ProfitType::ResearchCost,
                                 ProfitType::GoldProduct,  ProfitType::FreeCash};
    for (int i = 0; i < 6; ++i)
        AddResearch(i + 1, UpgradeType::Common, common[i], 10);
    const ProfitType epic[] = {ProfitType::ProductPrice, ProfitType::Revenue,
                               ProfitType::AutoCollectTime, ProfitType::BoostTime};
    for (int i = 0; i < 4; ++i)
        AddResearch(i + 7, UpgradeType::Epic, epic[i], 5);
}

// A late save with world 45's research at level 5.
void FillSave() {
    FillLateSave();
    for (int i = 1; i <= 6; ++i)
        LocalSave::SetInt("45_" + std::to_string(i) + "_UpgradeLv", 5);
}

void StartEconomy() {
    RunManagerInits(kEconomyManagers);
}

struct LateGame {
    LateGame() {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        FillTables();
        engine = std::make_unique<engine::Engine>(
            engine::EngineConfig{FLIGHTDECK_ASSETS_DIR, std::string()});
        FillSave();
        StartEconomy();
    }
    ~LateGame() {
        Singletons::Reset();
        engine.reset();
    }
    std::unique_ptr<engine::Engine> engine;
};

void BM_WorldFrameStep(benchmark::State& state) {
    LateGame game;
    WorldMgr& worlds = WorldMgr::Instance();
    worlds.Update(1.0f);  // planes and items in stock, as in play
    for (auto _ : state)
        worlds.Update(1.0f / 60.0f);
    state.counters["worlds"] = static_cast<double>(worlds.WorldDic().size());
}
BENCHMARK(BM_WorldFrameStep)->Unit(benchmark::kNanosecond);

void BM_EconomyStartUp(benchmark::State& state) {
    LateGame game;
    for (auto _ : state) {
        state.PauseTiming();
        Singletons::Reset();
        state.ResumeTiming();
        StartEconomy();
    }
    state.counters["worlds"] = static_cast<double>(WorldMgr::Instance().WorldDic().size());
}
BENCHMARK(BM_EconomyStartUp)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
