#pragma once
#include <functional>

#include "shell/GameRestarter.h"

// The start-up's restart in place: the engine ends the scene without saving, the game's
// singletons go, and the start-up object begins again over the store.
class GameRestart : public GameRestarter {
  public:
    static GameRestart& Instance();
    // Answers the restart requests from now on.
    void Init() { Provide(); }
    void Restart(std::function<void()> afterStart) override;
    // Called by the start-up once the game has started: runs what a restart asked for.
    static void RunAfterStart();
};
