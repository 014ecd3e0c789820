#pragma once
#include "support/EngineOnlyFixture.h"

// An engine for the game's code: the game's singletons are torn down with each engine, so that
// a test never sees the state of another and a restart starts them afresh. The game's random
// draws start from a fixed seed.
class EngineFixture : public EngineOnlyFixture {
  protected:
    EngineFixture();
    ~EngineFixture() override;
    void StopEngine() override;
    // Saves the new players' guide as finished, as a game played past it has it: the one place
    // where tests of play that do not walk through the guide skip it.
    static void SaveGuideFinished();
};

// The whole game started and its first frame run. The save starts with the new players' guide
// finished, as the tests of play want it; `guideDone` false starts it as a first game does.
class GameFixture : public EngineFixture {
  protected:
    explicit GameFixture(bool guideDone = true);
    // Quits the game (saving as it does), tears everything down and starts it again.
    void RestartGame();
};
