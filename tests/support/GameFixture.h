#pragma once
#include "support/EngineOnlyFixture.h"

// An engine for the game's code: the game's singletons are torn down with each engine, so that
// a test never sees the state of another and a restart starts them afresh.
class EngineFixture : public EngineOnlyFixture {
  protected:
    EngineFixture();
    ~EngineFixture() override;
    void StopEngine() override;
};

// The whole game started and its first frame run.
class GameFixture : public EngineFixture {
  protected:
    GameFixture();
    // Quits the game (saving as it does), tears everything down and starts it again.
    void RestartGame();
};
