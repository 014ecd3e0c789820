/*
 * Recycles an effect's node when the last of its particle systems reports that it stopped.
 */
#include "scene/AutoRecycleFX.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "shell/ObjectPool.h"

void AutoRecycleFX::OnCreate() {
    systems_ = GetNode().GetComponentsInChildren<engine::ParticleSystem>(true);
    for (engine::ParticleSystem* system : systems_)
        system->SetStoppedCallback([this] { CheckStopped(); });
}

void AutoRecycleFX::CheckStopped() {
    // One system still playing is enough to wait, since its own stop leads here again.
    for (const engine::ParticleSystem* system : systems_)
        if (system->IsPlaying()) return;
    ObjectPool::Instance().Recycle(&GetNode());
}
