#pragma once
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "support/TempDir.h"

// An engine with its own save folder over the game's assets (the engine's tests draw with the
// game's fonts and icons), and nothing of the game running.
class EngineOnlyFixture : public ::testing::Test {
  protected:
    // The store's save files start with `saveFormat`.
    explicit EngineOnlyFixture(std::string saveFormat = "flightdeck-engine-test 1");
    ~EngineOnlyFixture() override;

    // A new engine over the same save folder, as a restart would see it.
    void RestartEngine();
    // Frames of 1/60 s.
    void RunFrames(int frames, float step = 1.0f / 60.0f);
    // Runs frames until `done` holds, at most `seconds`; false when it never did.
    template <typename Done>
    bool RunUntil(Done done, float seconds = 120) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (done()) return true;
            RunFrames(1);
        }
        return done();
    }

    engine::Engine& GetEngine() { return *engine_; }
    engine::Scene& GetScene() { return engine_->GetScene(); }
    const std::string& SaveDir() const { return saveDir_.Path(); }

    // Ends the engine; fixtures of code above the engine also tear down what outlives it.
    virtual void StopEngine() { engine_.reset(); }

    std::string assetsDir_;
    std::string saveFormat_;
    TempDir saveDir_;
    std::unique_ptr<engine::Engine> engine_;
};
