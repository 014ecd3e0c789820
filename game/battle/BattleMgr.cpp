#include "battle/BattleMgr.h"

#include "shell/Send.h"

void BattleMgr::StartBattle() {
    Send::SendMsg(SendType::StartBattle);
}
