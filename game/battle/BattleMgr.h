#pragma once
#include "shell/Singleton.h"

// Play and campaign flow: the start of play on the deck. There are no campaign states.
class BattleMgr : public Singleton<BattleMgr> {
  public:
    void Init() {}
    // Starts play on the deck: posts StartBattle.
    void StartBattle();
};
