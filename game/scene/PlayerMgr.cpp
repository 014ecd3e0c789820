/*
 * Polls the pointer once a frame and passes it on as messages: a press sends CtrlDown, a held
 * button sends CtrlDrag. Update does nothing until StartBattle has arrived, so InitMsg has to run
 * first.
 */
#include "scene/PlayerMgr.h"

#include <glm/geometric.hpp>

#include "engine/input/Input.h"
#include "engine/ui/UIEventSystem.h"
#include "shell/Send.h"

using engine::Input;

void PlayerMgr::InitMsg() {
    Send::RegisterMsg(SendType::StartBattle, this, &PlayerMgr::StartBattle);
}

void PlayerMgr::ClearMsg() {
    Send::UnregisterMsg(SendType::StartBattle, this, &PlayerMgr::StartBattle);
}

void PlayerMgr::StartBattle(const Args&) {
    canCtrl = true;
}

void PlayerMgr::Update() {
    if (!canCtrl) return;
    if (Input::GetMouseButtonDown()) {
        firstPos = Input::MousePosition();
        Send::SendMsg(SendType::CtrlDown, Args::Of(firstPos));
    }
    if (Input::GetMouseButton()) {
        curPos = Input::MousePosition();
        // Once false it stays so until the release or a Reset: a drag that comes back to its press
        // is still no tap.
        if (canOpenUpgradeWindow && glm::distance(firstPos, curPos) > TAP_DISTANCE)
            canOpenUpgradeWindow = false;
        Send::SendMsg(SendType::CtrlDrag, Args::Of(curPos));
    }
    if (Input::GetMouseButtonUp()) canOpenUpgradeWindow = true;
}

bool PlayerMgr::IsPointerOverUI() {
    return engine::UIEventSystem::IsPointerOverUI();
}
