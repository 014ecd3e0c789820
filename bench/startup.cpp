// The headless program's start-up to its first frame: engine, store, start-up object, first frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "boot/GameStart.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "shell/LocalSave.h"
#include "shell/Singleton.h"

namespace {

void BM_StartUpToFirstFrame(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    // One directory serves all iterations, so whatever one of them saves is there for the next.
    std::string saveDir =
        (std::filesystem::temp_directory_path() / "flightdeck-bench-startup").string();
    for (auto _ : state) {
        {
            // The engine lives in a scope of its own and the timer is paused just before that
            // scope ends, so neither its destruction nor the reset of the singletons, which comes
            // after it, is counted.
            engine::Engine engine(
                engine::EngineConfig{FLIGHTDECK_ASSETS_DIR, saveDir, LocalSave::SAVE_FORMAT});
            StartGame();
            engine.Frame(1.0f / 60.0f);
            state.PauseTiming();
        }
        Singletons::Reset();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(saveDir);
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
