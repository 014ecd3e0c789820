#pragma once
#include "shell/Singleton.h"

// Where the player is: the deck (Game), the campaign map (Map) or a fight (Battle). Pause,
// WaitRevive and GameOver are never entered.
enum class BattleState {
    Wait = 0,
    Game = 1,
    Map = 2,
    Battle = 3,
    Pause = 4,
    WaitRevive = 5,
    GameOver = 6
};

// Play and campaign flow: where the player is, and the start of play on the deck.
class BattleMgr : public Singleton<BattleMgr> {
  public:
    BattleState state = BattleState::Wait;

    void Init() {}
    // Starts play on the deck: state Game, then posts StartBattle.
    void StartBattle();
};
