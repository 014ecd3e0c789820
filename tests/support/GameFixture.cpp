#include "support/GameFixture.h"

#include "shell/GameStart.h"
#include "shell/LocalSave.h"
#include "shell/Singleton.h"

EngineFixture::EngineFixture() : assetsDir_(FLIGHTDECK_ASSETS_DIR) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    engine_ = std::make_unique<engine::Engine>(
        engine::EngineConfig{assetsDir_, saveDir_.Path(), LocalSave::SAVE_FORMAT});
}

EngineFixture::~EngineFixture() {
    engine_.reset();
    Singletons::Reset();
}

void EngineFixture::RestartEngine() {
    engine_.reset();
    Singletons::Reset();
    engine_ = std::make_unique<engine::Engine>(
        engine::EngineConfig{assetsDir_, saveDir_.Path(), LocalSave::SAVE_FORMAT});
}

void EngineFixture::RunFrames(int frames, float step) {
    for (int i = 0; i < frames; ++i)
        engine_->Frame(step);
}

GameFixture::GameFixture() {
    StartGame();
    RunFrames(1);
}

void GameFixture::RestartGame() {
    engine_->Quit();
    RestartEngine();
    StartGame();
    RunFrames(1);
}
