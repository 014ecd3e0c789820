#include "engine/app/Engine.h"
#include "engine/app/Modules.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SynthesizedClips.h"
#include "engine/core/Time.h"

namespace engine {

// The backend outlives engines (a platform installs it once per process); each engine brings
// its own clips, synthesised from the recipes of its assets.
void InstallAudioModule(Engine& engine) {
    engine.GetResources().SetAssetMaker(SynthesizedClipMaker(engine.GetResources()));
    engine.AddSystem(Engine::FramePhase::AfterScene,
                     [] { Audio::Update(Time::UnscaledDeltaTime()); });
}

void UninstallAudioModule(Engine& /*engine*/) {
    Audio::StopAll();
}

}  // namespace engine
