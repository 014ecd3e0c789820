#pragma once
#include "shell/Singleton.h"

// Play and campaign flow. For now only the start of play on the deck; the campaign states come
// with the campaign.
class BattleMgr : public Singleton<BattleMgr> {
  public:
    void Init() {}
    // Starts play on the deck: posts StartBattle.
    void StartBattle();
};
