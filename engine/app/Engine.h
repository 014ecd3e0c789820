#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PrefStore.h"

namespace engine {

struct EngineConfig {
    std::string assetsDir;
    // Where the preference store keeps its files; empty keeps it in memory.
    std::string saveDir;
    // The first line of every save file: the name the program gives its saves. Needed with a
    // save folder (left out, the store stays in memory).
    std::string saveFormat{};
};

// Owns the scene, the resources and the preference store of one run, and drives the frame loop.
// While it lives, it is what Scene::Current, Resources::Current and PrefStore::Current return.
class Engine {
  public:
    explicit Engine(const EngineConfig& config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Scene& GetScene() { return *scene_; }
    Resources& GetResources() { return resources_; }
    PrefStore& Prefs() { return prefs_; }

    // Engine modules hook their per-frame work in here: before the scene is stepped (input),
    // after it (tweens, particles, audio), and to draw.
    enum class FramePhase { BeforeScene, AfterScene, Render };
    void AddSystem(FramePhase phase, std::function<void()> system);

    // One frame of `unscaledSeconds`: time, BeforeScene systems, the scene's Start, Update and
    // LateUpdate, AfterScene systems, Render systems.
    void Frame(float unscaledSeconds);
    void SetFocus(bool focused);
    // Tells every component the game quits; the caller ends the loop afterwards.
    void Quit();
    bool HasQuit() const { return quit_; }

    // Begins the run again in place at the end of this frame, as a new engine over the same
    // store would: the scene goes without the quit message (nothing more is saved through it),
    // the modules and caches start clean, `teardown` lets go of what the program keeps beside
    // the scene, and `start` builds the new scene. The store keeps the values it holds.
    void RequestRestart(std::function<void()> teardown, std::function<void()> start);
    bool RestartPending() const { return static_cast<bool>(restartStart_); }

    // The engine that lives now (the newest one), or nullptr.
    static Engine* Current() { return current_; }

  private:
    // What making and destroying an engine do around the store.
    void Begin();
    void End();
    void Restart();

    Resources resources_;
    PrefStore prefs_;
    std::unique_ptr<Scene> scene_;
    bool quit_ = false;
    std::vector<std::pair<FramePhase, std::function<void()>>> systems_;
    void RunSystems(FramePhase phase);
    std::function<void()> restartTeardown_, restartStart_;
    Engine* previous_ = nullptr;
    static inline Engine* current_ = nullptr;
};

}  // namespace engine
