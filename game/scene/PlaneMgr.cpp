/*
 * Keeps an ordered list of planes and reacts to messages about them. When a flyway may be free,
 * CheckCanUse picks the first suitable queue head and calls its CheckWait; a plane that gets a
 * flyway sends PlaneFly, which moves it to the back of the list and starts the next search. The
 * list holds plain pointers and owns no plane, so a plane has to be forgotten when it flies out or
 * returns to the pool.
 */
#include "scene/PlaneMgr.h"

#include <algorithm>

#include "economy/WorldMgr.h"
#include "scene/PlaneProxy.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"

void PlaneMgr::Init() {
    InitMsg();
}

void PlaneMgr::Clear() {
    ClearMsg();
}

void PlaneMgr::InitMsg() {
    Send::RegisterMsg(SendType::AddPlane, this, &PlaneMgr::AddPlane);
    Send::RegisterMsg(SendType::PlaneFly, this, &PlaneMgr::PlaneFly);
    Send::RegisterMsg(SendType::UnlockFlyway, this, &PlaneMgr::CheckPlane);
    Send::RegisterMsg(SendType::CheckPlane, this, &PlaneMgr::CheckPlane);
    Send::RegisterMsg(SendType::RefreshWorld, this, &PlaneMgr::RefreshWorld);
    Send::RegisterMsg(SendType::UseAD, this, &PlaneMgr::UseAD);
    Send::RegisterMsg(SendType::PlaneFlyOut, this, &PlaneMgr::PlaneFlyOut);
}

// Mirrors InitMsg pair by pair: a message registered there needs its line here, including
// CheckPlane, which serves two message types.
void PlaneMgr::ClearMsg() {
    Send::UnregisterMsg(SendType::AddPlane, this, &PlaneMgr::AddPlane);
    Send::UnregisterMsg(SendType::PlaneFly, this, &PlaneMgr::PlaneFly);
    Send::UnregisterMsg(SendType::UnlockFlyway, this, &PlaneMgr::CheckPlane);
    Send::UnregisterMsg(SendType::CheckPlane, this, &PlaneMgr::CheckPlane);
    Send::UnregisterMsg(SendType::RefreshWorld, this, &PlaneMgr::RefreshWorld);
    Send::UnregisterMsg(SendType::UseAD, this, &PlaneMgr::UseAD);
    Send::UnregisterMsg(SendType::PlaneFlyOut, this, &PlaneMgr::PlaneFlyOut);
}

PlaneProxy* PlaneMgr::GetWaitStuffPlane() const {
    // A plane whose want is already covered is passed over, so workers move on to the next one in
    // the list.
    for (PlaneProxy* plane : planeList)
        if (plane->state == PlaneState::WaitStuff && !plane->CheckSurviceMax()) return plane;
    return nullptr;
}

engine::Node* PlaneMgr::GetFirstPlane() const {
    return planeList.empty() ? nullptr : &planeList.front()->GetNode();
}

void PlaneMgr::CheckCanUse() {
    if (!WorldMgr::Instance().CheckCanFly()) return;
    // The chosen plane's PlaneFly moves it to the end and runs this again for the next flyway,
    // so the walk ends with the first plane sent.
    for (PlaneProxy* plane : planeList)
        if ((plane->state == PlaneState::WaitPlace || plane->state == PlaneState::MoveLine) &&
            plane->IsQueueHead()) {
            plane->CheckWait();
            // CheckWait can reorder planeList through PlaneFly, so the loop must not continue over
            // it.
            return;
        }
}

void PlaneMgr::Forget(PlaneProxy* plane) {
    // Does nothing if the plane is not listed, which is normal for a plane that flew out and is
    // recycled afterwards.
    std::erase(planeList, plane);
}

void PlaneMgr::AddPlane(const Args& args) {
    PlaneProxy* plane = args.Object<PlaneProxy>(0);
    // A plane announced twice is kept once; a double entry would distort the order.
    if (plane && std::find(planeList.begin(), planeList.end(), plane) == planeList.end())
        planeList.push_back(plane);
}

void PlaneMgr::PlaneFly(const Args& args) {
    PlaneProxy* plane = args.Object<PlaneProxy>(0);
    auto it = std::find(planeList.begin(), planeList.end(), plane);
    // Moves the plane to the end and keeps the others in order: with A, B, C listed, sending A
    // gives B, C, A.
    if (it != planeList.end()) std::rotate(it, it + 1, planeList.end());
    CheckCanUse();
}

void PlaneMgr::CheckPlane(const Args&) {
    CheckCanUse();
}

void PlaneMgr::RefreshWorld(const Args&) {
    planeList.clear();
}

void PlaneMgr::UseAD(const Args& args) {
    if (args.Enum<ADType>(0) != ADType::Speed) return;
    for (PlaneProxy* plane : planeList)
        plane->RefreshSpeed();
}

void PlaneMgr::PlaneFlyOut(const Args& args) {
    // Dropped when the take-off starts, before the plane is back in the pool.
    Forget(args.Object<PlaneProxy>(0));
}
