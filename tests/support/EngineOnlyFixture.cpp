#include "support/EngineOnlyFixture.h"

EngineOnlyFixture::EngineOnlyFixture() : assetsDir_(FLIGHTDECK_ASSETS_DIR) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    engine_ = std::make_unique<engine::Engine>(engine::EngineConfig{assetsDir_, saveDir_.Path()});
}

EngineOnlyFixture::~EngineOnlyFixture() {
    engine_.reset();
}

void EngineOnlyFixture::RestartEngine() {
    StopEngine();
    engine_ = std::make_unique<engine::Engine>(engine::EngineConfig{assetsDir_, saveDir_.Path()});
}

void EngineOnlyFixture::RunFrames(int frames, float step) {
    for (int i = 0; i < frames; ++i)
        engine_->Frame(step);
}
