// The busiest deck: the whole game headless (null render and audio backends) on a late save,
// world 45 current with every strip, flyway and ship bought at the top level and five workers.
// Measures one whole frame of the running deck once it has filled up (the goal is far below 50 us
// of CPU): the mean, and the median and 99th percentile of the frames' own CPU times.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "FrameTiming.h"
#include "boot/GameStart.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "scene/PlaneMgr.h"
#include "scene/WorkerMgr.h"
#include "shell/LocalSave.h"
#include "shell/Singleton.h"
#include "support/LateSave.h"

// Every allocation of the program is counted, to show what a frame allocates (the deck's agents
// allocate nothing in their steady state; what is left is the engine's).
namespace {
long long allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
// The compiler cannot see that this new and this delete are a pair.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept {
    std::free(memory);
}
#pragma GCC diagnostic pop
void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}

namespace {

int CountComponents(const engine::Node& node) {
    int count = static_cast<int>(node.Components().size());
    for (const auto& child : node.Children())
        count += CountComponents(*child);
    return count;
}

constexpr float kFrame = 1.0f / 60.0f;
// Game seconds played before measuring: every plane has landed by then.
constexpr int kWarmUpFrames = 60 * 180;

// One measured frame, apart so that `valgrind --tool=callgrind --toggle-collect=*MeasuredFrame*`
// counts the measured frames' instructions and nothing of the warm-up.
[[gnu::noinline]] void MeasuredFrame(engine::Engine& engine) {
    engine.Frame(kFrame);
}

// The late save with five workers at top speed, carrying the most (upgrade lines 4 to 6).
void FillSave() {
    FillLateSave();
    LocalSave::SetInt("Upgrade_45_4_LEVEL", 5);
    LocalSave::SetInt("Upgrade_45_5_LEVEL", 25);
    LocalSave::SetInt("Upgrade_45_6_LEVEL", 10);
}

void BM_DeckFrame(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    auto engine = std::make_unique<engine::Engine>(
        engine::EngineConfig{FLIGHTDECK_ASSETS_DIR, std::string()});
    FillSave();
    StartGame();
    for (int frame = 0; frame < kWarmUpFrames; ++frame)
        engine->Frame(kFrame);
    std::vector<double> frames;
    frames.reserve(1 << 20);
    long long before = allocations;
    long long canvasesDrawn = 0;
    for (auto _ : state) {
        double start = ThreadMicroseconds();
        MeasuredFrame(*engine);
        if (frames.size() < frames.capacity()) frames.push_back(ThreadMicroseconds() - start);
        canvasesDrawn += engine::ui::UISystem::Instance().LastStats().canvasesDrawn;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(allocations - before) / static_cast<double>(state.iterations());
    state.counters["median_us"] = Percentile(frames, 0.5);
    state.counters["p99_us"] = Percentile(frames, 0.99);
    state.counters["planes"] = static_cast<double>(PlaneMgr::Instance().PlaneList().size());
    state.counters["workers"] = static_cast<double>(WorkerMgr::Instance().WorkerList().size());
    state.counters["live"] = static_cast<double>(engine->GetScene().LiveComponentCount());
    state.counters["all"] = static_cast<double>(CountComponents(engine->GetScene().Root()));
    const engine::RenderStats& drawn = engine::Renderer::Current()->LastFrame();
    state.counters["meshes"] = drawn.submitted;
    state.counters["drawCalls"] = drawn.drawCalls;
    state.counters["uiElements"] = engine::ui::UISystem::Instance().LastStats().elements;
    state.counters["uiQuads"] = engine::ui::UISystem::Instance().LastStats().quads;
    state.counters["uiCanvases"] = static_cast<double>(engine::ui::Canvas::All().size());
    state.counters["uiDrawn/frame"] =
        static_cast<double>(canvasesDrawn) / static_cast<double>(state.iterations());
    engine.reset();
    Singletons::Reset();
}
BENCHMARK(BM_DeckFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
