#include "ui/BattleWindow.h"

#include "engine/scene/Node.h"
#include "scene/CameraMgr.h"
#include "scene/FlyRewardProxy.h"
#include "shell/Send.h"

void BattleWindow::InitCtrl() {
    if (engine::Node* reward = GetNode().Find("FlyReward"))
        flyReward = reward->GetOrAddComponent<FlyRewardProxy>();
}

void BattleWindow::OnPreOpen() {
    if (!flyReward) return;
    flyReward->GetNode().SetLocalScale(engine::Vec3(CameraMgr::Instance().flyScale));
}

void BattleWindow::InitMsg() {
    if (flyReward) flyReward->OnOpen();
    Send::RegisterMsg(SendType::StopWorld, this, &BattleWindow::StopWorld);
    Send::RegisterMsg(SendType::ResetFinishInit, this, &BattleWindow::ResetFinishInit);
}

void BattleWindow::ClearMsg() {
    if (flyReward) flyReward->OnClose();
    Send::UnregisterMsg(SendType::StopWorld, this, &BattleWindow::StopWorld);
    Send::UnregisterMsg(SendType::ResetFinishInit, this, &BattleWindow::ResetFinishInit);
}

void BattleWindow::Update() {
    if (flyReward) flyReward->Step();
}

void BattleWindow::StopWorld(const Args& args) {
    if (flyReward) flyReward->StopWorld(args.Bool(0));
}

void BattleWindow::ResetFinishInit(const Args&) {
    if (flyReward && flyReward->IsShown()) flyReward->Hide();
}
