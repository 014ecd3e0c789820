/*
 * Builds, restarts and steps an engine whose save folder lasts as long as the fixture.
 */
#include "support/EngineOnlyFixture.h"

#include <utility>

EngineOnlyFixture::EngineOnlyFixture(std::string saveFormat)
    : assetsDir_(FLIGHTDECK_ASSETS_DIR), saveFormat_(std::move(saveFormat)) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    engine_ = std::make_unique<engine::Engine>(
        engine::EngineConfig{assetsDir_, saveDir_.Path(), saveFormat_});
}

EngineOnlyFixture::~EngineOnlyFixture() {
    // A virtual call here would not reach a derived StopEngine, so a derived class tears down in
    // its own destructor.
    engine_.reset();
}

void EngineOnlyFixture::RestartEngine() {
    // The old engine ends before another opens the same save folder.
    StopEngine();
    engine_ = std::make_unique<engine::Engine>(
        engine::EngineConfig{assetsDir_, saveDir_.Path(), saveFormat_});
}

void EngineOnlyFixture::RunFrames(int frames, float step) {
    for (int i = 0; i < frames; ++i)
        engine_->Frame(step);
}
