#pragma once
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "support/TempDir.h"

// An engine with its own save folder and the game's assets. Singletons are torn down after each
// test so that a case never sees the state of another.
class EngineFixture : public ::testing::Test {
  protected:
    EngineFixture();
    ~EngineFixture() override;

    // A new engine over the same save folder, as a restart would see it.
    void RestartEngine();
    // Frames of 1/60 s.
    void RunFrames(int frames, float step = 1.0f / 60.0f);

    engine::Engine& GetEngine() { return *engine_; }
    engine::Scene& GetScene() { return engine_->GetScene(); }
    const std::string& SaveDir() const { return saveDir_.Path(); }

    std::string assetsDir_;
    TempDir saveDir_;
    std::unique_ptr<engine::Engine> engine_;
};

// The whole game started and its first frame run.
class GameFixture : public EngineFixture {
  protected:
    GameFixture();
    // Quits the game (saving as it does), tears everything down and starts it again.
    void RestartGame();
};
