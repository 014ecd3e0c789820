#include "battle/BattleMgr.h"

#include "rewards/ADMgr.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"

void BattleMgr::Init() {
    isFirstChange_ = LocalSave::GetBool(IS_FIRST_CHANGE, true);
}

void BattleMgr::SetIsFirstChange(bool value) {
    isFirstChange_ = value;
    LocalSave::SetBool(IS_FIRST_CHANGE, value);
}

float BattleMgr::BannerLift() const {
    return showBanner ? ADMgr::Instance().GetBannerHeigh() : 0.0f;
}

void BattleMgr::StartBattle() {
    state = BattleState::Game;
    Send::SendMsg(SendType::StartBattle);
}
