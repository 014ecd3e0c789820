/*
 * Builds, steps and restarts a run. The constructor makes the engine, its resources and its store
 * current before Begin installs the modules. Begin and End enclose what a restart replaces, while
 * the resources and store objects live on. A requested restart waits until Frame has run its last
 * systems, so the scene is not destroyed while it is being stepped.
 */
#include "engine/app/Engine.h"

#include "engine/app/Modules.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {

Engine::Engine(const EngineConfig& config)
    : resources_(config.assetsDir), prefs_(config.saveDir, config.saveFormat) {
    previous_ = current_;
    current_ = this;
    Resources::SetCurrent(&resources_);
    PrefStore::SetCurrent(&prefs_);
    prefs_.Load();
    Begin();
}

Engine::~Engine() {
    End();
    PrefStore::SetCurrent(nullptr);
    Resources::SetCurrent(nullptr);
    if (current_ == this) current_ = previous_;
}

void Engine::Begin() {
    Time::Reset();
    scene_ = std::make_unique<Scene>();
    Input::Reset();
    // Systems of one phase run in the order they were added, so input is prepared before any
    // module's BeforeScene work.
    AddSystem(FramePhase::BeforeScene, [] { Input::BeginFrame(); });
    InstallEngineModules(*this);
}

void Engine::End() {
    // The scene goes first, so its components are destroyed before the modules' state is torn
    // down.
    scene_.reset();
    UninstallEngineModules(*this);
    systems_.clear();
}

void Engine::RequestRestart(std::function<void()> teardown, std::function<void()> start) {
    // An empty function becomes a no-op: Restart calls both unchecked, and a set restartStart_ is
    // what marks a restart as pending.
    restartTeardown_ = teardown ? std::move(teardown) : [] {};
    restartStart_ = start ? std::move(start) : [] {};
}

void Engine::Restart() {
    auto teardown = std::move(restartTeardown_);
    auto start = std::move(restartStart_);
    // Cleared before the callbacks run, so `start` may itself request another restart.
    restartTeardown_ = restartStart_ = nullptr;
    End();
    teardown();
    resources_.ClearCache();
    Begin();
    start();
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
    if (restartStart_ && !quit_) Restart();
}

void Engine::SetFocus(bool focused) {
    scene_->SendFocus(focused);
}

void Engine::Quit() {
    if (quit_) return;
    // Set before the message goes out, so a Quit called while it is being delivered returns at
    // once.
    quit_ = true;
    scene_->SendQuit();
}

}  // namespace engine
