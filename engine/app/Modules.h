#pragma once

namespace engine {

class Engine;

// Each module hooks its frame work into the engine and registers its template components.
void InstallRenderModule(Engine& engine);  // engine/render
void InstallUIModule(Engine& engine);      // engine/ui, engine/text, engine/icons
void InstallMotionModule(Engine& engine);  // engine/tween, engine/anim, engine/physics
void InstallAudioModule(Engine& engine);   // engine/audio
// Undo what the modules keep in process-wide state, so that a later engine starts clean.
void UninstallRenderModule(Engine& engine);
void UninstallUIModule(Engine& engine);
void UninstallMotionModule(Engine& engine);
void UninstallAudioModule(Engine& engine);

inline void InstallEngineModules(Engine& engine) {
    InstallRenderModule(engine);
    InstallUIModule(engine);
    InstallMotionModule(engine);
    InstallAudioModule(engine);
}

inline void UninstallEngineModules(Engine& engine) {
    UninstallAudioModule(engine);
    UninstallMotionModule(engine);
    UninstallUIModule(engine);
    UninstallRenderModule(engine);
}

}  // namespace engine
