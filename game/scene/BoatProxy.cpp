/*
 * Dresses a pooled boat with a plane model and the hull that fits the current world, and returns
 * it to the pool. SetPlane fixes modelIndex and rank, which OpenChange then hands to the window,
 * so it has to run first.
 */
#include "scene/BoatProxy.h"

#include "economy/NumMgr.h"
#include "economy/WorldMgr.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "scene/CameraMgr.h"
#include "scene/DeckNodes.h"
#include "scene/PlaneProxy.h"
#include "shell/ObjectPool.h"
#include "ui/ChangePlaneWindow.h"

namespace {
constexpr const char* kOwner = "BoatProxy";
// The carrier look that sails in space.
constexpr int kSpaceModel = 3;
}  // namespace

void BoatProxy::OnCreate() {
    engine::Node& node = GetNode();
    plane = node.GetComponentInChildren<PlaneProxy>(true);
    if (!plane)
        if (engine::Node* holder = deck::FindChild(&node, "plane", kOwner))
            plane = holder->AddComponent<PlaneProxy>();
    ship = deck::FindChild(&node, "ModelRoot/Ship", kOwner);
    shipSpace = deck::FindChild(&node, "ModelRoot/Ship_space", kOwner);
}

int BoatProxy::RankOf(int model) {
    // Tested from the top down: 22 fails the first test, passes the second and gets rank 3.
    if (model >= 23) return 4;
    if (model >= 21) return 3;
    if (model >= 18) return 2;
    if (model >= 15) return 1;
    return 0;
}

void BoatProxy::SetPlane() {
    modelIndex = NumMgr::Instance().GetNum();
    rank = RankOf(modelIndex);
    if (plane) plane->BoatSetModel(modelIndex);
    bool space = WorldMgr::Instance().GetModelIndex() == kSpaceModel;
    deck::SetActive(ship, !space);
    deck::SetActive(shipSpace, space);
}

void BoatProxy::OpenChange() {
    ChangePlaneWindow::Instance().SetChangePlane(rank, modelIndex);
}

void BoatProxy::StopWorld(bool isStop) {
    if (isStop)
        engine::Tweens::PauseAll(&GetNode());
    else
        engine::Tweens::PlayAll(&GetNode());
}

void BoatProxy::Recycle() {
    // A second Recycle of a boat already in the pool does nothing.
    if (ObjectPool::Instance().IsIdle(GetNode())) return;
    // Pooled boats are used again, so the values of the last visit are cleared here.
    rank = 0;
    modelIndex = IDLE_MODEL;
    // Tweens still running would go on moving the node after the pool has it back.
    engine::Tweens::KillAll(&GetNode());
    // The camera stops following a boat that goes back to the pool.
    if (CameraMgr::Exists() && CameraMgr::Instance().followTarget == &GetNode()) {
        CameraMgr::Instance().canFollow = false;
        CameraMgr::Instance().followTarget = nullptr;
    }
    ObjectPool::Instance().Recycle(&GetNode());
}
