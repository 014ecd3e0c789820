#include "battle/BattleMgr.h"

#include "shell/Send.h"

void BattleMgr::StartBattle() {
    state = BattleState::Game;
    Send::SendMsg(SendType::StartBattle);
}
