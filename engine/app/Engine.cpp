#include "engine/app/Engine.h"

#include "engine/app/Modules.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {

Engine::Engine(const EngineConfig& config)
    : resources_(config.assetsDir), prefs_(config.saveDir, config.saveFormat) {
    Time::Reset();
    Resources::SetCurrent(&resources_);
    PrefStore::SetCurrent(&prefs_);
    prefs_.Load();
    scene_ = std::make_unique<Scene>();
    Input::Reset();
    AddSystem(FramePhase::BeforeScene, [] { Input::BeginFrame(); });
    InstallEngineModules(*this);
}

Engine::~Engine() {
    scene_.reset();
    UninstallEngineModules(*this);
    PrefStore::SetCurrent(nullptr);
    Resources::SetCurrent(nullptr);
}

void Engine::AddSystem(FramePhase phase, std::function<void()> system) {
    systems_.emplace_back(phase, std::move(system));
}

void Engine::RunSystems(FramePhase phase) {
    for (auto& [systemPhase, system] : systems_)
        if (systemPhase == phase) system();
}

void Engine::Frame(float unscaledSeconds) {
    Time::Advance(unscaledSeconds);
    RunSystems(FramePhase::BeforeScene);
    scene_->Update();
    RunSystems(FramePhase::AfterScene);
    RunSystems(FramePhase::Render);
}

void Engine::SetFocus(bool focused) {
    scene_->SendFocus(focused);
}

void Engine::Quit() {
    if (quit_) return;
    quit_ = true;
    scene_->SendQuit();
}

}  // namespace engine
