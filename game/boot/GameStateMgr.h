#pragma once
#include "shell/GameState.h"
#include "shell/Singleton.h"

// Switches the game between its states, closing every window group and opening the windows of
// the new state.
class GameStateMgr : public Singleton<GameStateMgr> {
  public:
    GameState curState = GameState::None;
    GameState preState = GameState::None;

    void Init() {}
    void Clear() {}
    void SwitchState(GameState state);
};
