// Per-frame cost of the motion module: 2,000 running tweens, and battle-sized trigger checks.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"

namespace {

using engine::Vec3;

// Split over the five kinds in StartMixed, this gives 400 tweens of each.
constexpr int kTweens = 2000;
constexpr float kFrame = 1.0f / 60.0f;

// Long tweens, so that every step of the run has all of them running.
void StartMoves(engine::Scene& scene) {
    for (int i = 0; i < kTweens; ++i) {
        engine::Node* node = scene.CreateNode("plane");
        // At kFrame a step, 1e6 seconds is about 60 million steps, so no tween ends and leaves the
        // later iterations with less work.
        engine::Tweens::Move(*node, Vec3(i, 0, 100), 1e6f).SetEase(engine::Ease::Linear);
    }
}

void StartMixed(engine::Scene& scene) {
    for (int i = 0; i < kTweens; ++i) {
        // Each moving node gets a holder of its own, so these tweens act on child nodes, unlike
        // the top-level nodes of StartMoves.
        engine::Node* parent = scene.CreateNode("holder");
        engine::Node* node = scene.CreateNode("plane", parent);
        switch (i % 5) {
            case 0:
                engine::Tweens::Move(*node, Vec3(i, 0, 100), 1e6f);
                break;
            case 1:
                engine::Tweens::Rotate(*node, Vec3(0, 90, 0), 1e6f);
                break;
            case 2:
                engine::Tweens::Scale(*node, 1.2f, 1e6f);
                break;
            case 3:
                engine::Tweens::Path(*node, {{10, 0, 10}, {20, 0, 0}, {30, 0, 10}, {40, 0, 0}},
                                     1e6f, {engine::Space::World, 10, true});
                break;
            default:
                // This kind touches no node, and the callback is empty, so its cost is that of the
                // tween itself; the holder and node made above simply stay idle.
                engine::Tweens::Value(0, 1, 1e6f, [](float) {});
                break;
        }
    }
}

void Run(benchmark::State& state, void (*start)(engine::Scene&)) {
    // Tweens are shared by the whole process, so those left by an earlier benchmark would be
    // stepped and counted here too.
    engine::Tweens::Clear();
    engine::Scene scene;
    start(scene);
    engine::Tweens::Step(kFrame, kFrame);  // the first step reads the start values
    for (auto _ : state)
        engine::Tweens::Step(kFrame, kFrame);
    // Read before the Clear below, while the tweens still run; a count under 2,000 would mean that
    // some had ended during the run.
    state.counters["tweens"] = engine::Tweens::ActiveCount();
    // Done while the scene is still alive, as the running tweens refer to its nodes.
    engine::Tweens::Clear();
}

void BM_Step2000Moves(benchmark::State& state) {
    Run(state, StartMoves);
}
void BM_Step2000MixedTweens(benchmark::State& state) {
    Run(state, StartMixed);
}

// 60 planes (bodies) crossing 30 unit triggers.
void BM_TriggerChecksBattle(benchmark::State& state) {
    engine::Physics::Reset();
    engine::Scene scene;
    std::vector<engine::Node*> planes;
    for (int i = 0; i < 30; ++i) {
        engine::Node* unit = scene.CreateNode("unit");
        // The units stand at x = 0, 20, ... 580 on the line z = 100, and with a radius of 15
        // neighbours overlap.
        unit->SetPosition(Vec3(i * 20.0f, 0, 100));
        auto* sphere = unit->AddComponent<engine::SphereCollider>();
        sphere->isTrigger = true;
        sphere->radius = 15;
    }
    for (int i = 0; i < 60; ++i) {
        engine::Node* plane = scene.CreateNode("plane");
        auto* sphere = plane->AddComponent<engine::SphereCollider>();
        // Only the planes are marked as bodies; the units above are plain triggers.
        sphere->isTrigger = sphere->body = true;
        planes.push_back(plane);
    }
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // The moves are inside the timed loop, so each iteration pays for 60 position changes as
        // well as the check. Plane i keeps x = 10 * i while z runs from 0 to 199 and jumps back,
        // so the line of units at z = 100 is crossed once every 200 frames.
        for (size_t i = 0; i < planes.size(); ++i)
            planes[i]->SetPosition(
                Vec3(static_cast<float>(i) * 10, 0, static_cast<float>(frame % 200)));
        engine::Physics::StepTriggers();
    }
    engine::Physics::Reset();
}

}  // namespace

BENCHMARK(BM_Step2000Moves)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Step2000MixedTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TriggerChecksBattle)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
