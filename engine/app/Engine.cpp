#include "engine/app/Engine.h"

#include <cstdlib>

#include "engine/core/Time.h"

namespace engine {

Engine::Engine(const EngineConfig& config) : resources_(config.assetsDir), prefs_(config.saveDir) {
    Time::Reset();
    Resources::SetCurrent(&resources_);
    PrefStore::SetCurrent(&prefs_);
    prefs_.Load();
    scene_ = std::make_unique<Scene>();
}

Engine::~Engine() {
    scene_.reset();
    PrefStore::SetCurrent(nullptr);
    Resources::SetCurrent(nullptr);
}

void Engine::Frame(float unscaledSeconds) {
    Time::Advance(unscaledSeconds);
    scene_->Update();
}

void Engine::SetFocus(bool focused) { scene_->SendFocus(focused); }

void Engine::Quit() {
    if (quit_) return;
    quit_ = true;
    scene_->SendQuit();
}

std::string DefaultSaveDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/flightdeck";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/flightdeck";
    return "flightdeck-save";
}

}  // namespace engine
