#include <vector>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/Animator.h"
#include "engine/anim/NavAgent.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Trail.h"
#include "engine/anim/WorldDrawLists.h"
#include "engine/app/Engine.h"
#include "engine/app/Modules.h"
#include "engine/core/Time.h"
#include "engine/physics/ColliderTaps.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/DrawList2D.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

WorldDrawLists effectLists;
int effectCollector = 0;

}  // namespace

void InstallMotionModule(Engine& engine) {
    Tweens::Clear();
    Physics::Reset();
    ColliderTaps::Reset();
    ForgetSoftDotTexture();
    RegisterAnimComponents();
    RegisterPhysicsComponents();

    // Taps read this frame's input, which the engine's first BeforeScene system prepares.
    engine.AddSystem(Engine::FramePhase::BeforeScene, [] { ColliderTaps::Step(); });
    // After the scene: walkers and tweens move things, then the events and effects that follow
    // them, and last the triggers against where everything ended up.
    engine.AddSystem(Engine::FramePhase::AfterScene, [] {
        float scaled = Time::DeltaTime(), unscaled = Time::UnscaledDeltaTime();
        NavAgent::StepAll(scaled);
        Tweens::Step(scaled, unscaled);
        Animator::StepAll(scaled, unscaled);
        ParticleSystem::StepAll(scaled, unscaled);
        Trail::StepAll(scaled, unscaled);
        Physics::StepTriggers();
        effectLists.Reset();
    });
    effectCollector =
        DrawListSources::AddWorldCollector([](const Mat4& viewProjection, std::uint32_t layerMask,
                                              std::vector<const DrawList2D*>& out) {
            DrawList2D& list = effectLists.Next(viewProjection);
            ParticleSystem::Draw(viewProjection, layerMask, list);
            Trail::Draw(viewProjection, layerMask, list);
            if (!list.commands.empty()) out.push_back(&list);
        });
}

void UninstallMotionModule(Engine& /*engine*/) {
    Tweens::Clear();
    Physics::Reset();
    ColliderTaps::Reset();
    ForgetSoftDotTexture();
    DrawListSources::Remove(effectCollector);
    effectCollector = 0;
}

}  // namespace engine
