/*
 * Binds one deck node to its WorldInfo and hands the station views their own child node and model
 * part. SetData looks the children up by path; Clear returns the nodes to the pool and nulls the
 * pointers, after which the same view objects can be bound to the next world. Questions about
 * strips, flyways and depots go on to the station views, while the worker sign, the boat and the
 * planes under flyPlaneRoot are handled here. A boat visit runs from EnterBoat through a tween to
 * ArriveBoat, and EnterBoatFinish puts the boat away.
 */
#include "scene/WorldView.h"

#include "economy/GuideState.h"
#include "economy/UpgradeLineMgr.h"
#include "economy/WorldInfo.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "scene/BoatProxy.h"
#include "scene/ClickColliderProxy.h"
#include "scene/DeckNodes.h"
#include "scene/FrigateView.h"
#include "scene/FuelView.h"
#include "scene/LandView.h"
#include "scene/MissileView.h"
#include "scene/PlaneProxy.h"
#include "scene/RunwayView.h"
#include "shell/ObjectPool.h"
#include "shell/Send.h"
#include "ui/ChangePlaneWindow.h"

namespace {
constexpr const char* kOwner = "WorldView";
}

WorldView::WorldView()
    : landView(std::make_unique<LandView>()),
      runwayView(std::make_unique<RunwayView>()),
      fuelView(std::make_unique<FuelView>()),
      missileView(std::make_unique<MissileView>()),
      frigateView(std::make_unique<FrigateView>()) {}

// Defined here because the header only forward-declares the station views, and unique_ptr needs
// their full types to delete them.
WorldView::~WorldView() = default;

// The world must not be null, since the addresses of its parts are taken without a check. Call
// Clear before binding another world, or the old deck node is overwritten here and never goes back
// to the pool.
void WorldView::SetData(engine::Node* item, WorldInfo* world) {
    itemGO = item;
    info = world;
    workerRoot = deck::FindChild(itemGO, "WorkerRoot", kOwner);
    flyPlaneRoot = deck::FindChild(itemGO, "FlyPlaneRoot", kOwner);
    workerUpgradeArea = deck::FindChild(itemGO, "ClickArea/WorkerArea", kOwner);
    waitRoot = deck::FindChild(itemGO, "WaitRoot", kOwner);
    tipGO = deck::FindChild(itemGO, "aircraft/aircraft/upgradeSign", kOwner);
    tipAnim = tipGO ? tipGO->GetComponentInChildren<engine::Animator>(true) : nullptr;
    boatRoot = deck::FindChild(itemGO, "BoatRoot", kOwner);
    if (workerUpgradeArea) workerUpgradeArea->GetOrAddComponent<ClickColliderProxy>();
    // The worker sign stays hidden while the guide runs; SetGuide switches it on at the steps that
    // need it.
    deck::SetActive(tipGO, !GuideState::Get().IsGuide());

    landView->SetData(deck::FindChild(itemGO, "aircraft/LandingStrip", kOwner), &info->landInfo);
    runwayView->SetData(deck::FindChild(itemGO, "aircraft/Runway", kOwner), &info->runwayInfo);
    fuelView->SetData(deck::FindChild(itemGO, "fuel", kOwner), &info->fuelInfo);
    missileView->SetData(deck::FindChild(itemGO, "Missile", kOwner), &info->missileInfo);
    frigateView->SetData(deck::FindChild(itemGO, "Frigate", kOwner), &info->frigateInfo);
    RefreshTip();
}

void WorldView::Clear() {
    // Without a bound deck there is nothing to give back, so a second Clear, or one before the
    // first SetData, does nothing.
    if (!itemGO) return;
    // A boat still on its visit goes with the deck: the visit ends with it.
    if (Boat()) ChangePlaneWindow::Instance().EndBoatVisit();
    landView->Clear();
    runwayView->Clear();
    fuelView->Clear();
    missileView->Clear();
    frigateView->Clear();
    // The children go back to the pool before the deck node that holds them, so they are not
    // stored away along with it.
    deck::RecycleChildren(workerRoot);
    deck::RecycleChildren(flyPlaneRoot);
    deck::RecycleChildren(boatRoot);
    ObjectPool::Instance().Recycle(itemGO);
    // Methods that test these pointers, such as Boat, EnterBoat, RefreshSpeed and GetWaitPoint,
    // rely on them being null while no deck is bound.
    itemGO = workerRoot = flyPlaneRoot = workerUpgradeArea = waitRoot = tipGO = boatRoot = nullptr;
    tipAnim = nullptr;
    info = nullptr;
}

void WorldView::StopWorld(bool isStop) {
    landView->StopWorld(isStop);
    runwayView->StopWorld(isStop);
    frigateView->StopWorld(isStop);
    if (BoatProxy* boat = Boat()) boat->StopWorld(isStop);
    // The fuel and missile views get no StopWorld call; the stop reaches them only through this
    // node, which holds their nodes.
    deck::SetActive(itemGO, !isStop);
}

void WorldView::RefreshUI() {
    landView->RefreshLine();
    runwayView->RefreshLine();
    frigateView->RefreshLine();
}

void WorldView::RefreshTip() {
    if (tipAnim)
        tipAnim->SetBool("Enable", UpgradeLineMgr::Instance().CheckCanUpgrade(UsingType::Worker));
    runwayView->RefreshTip();
}

void WorldView::EnableTip(bool enable) {
    deck::SetActive(tipGO, enable);
}

// At GUIDE_SIGNS_STEP both the worker and the runway sign are shown and then refreshed;
// GUIDE_FOLLOW_STEP only refreshes them, and GUIDE_WORKER_STEP_1 shows the worker sign alone.
// Other steps change nothing.
void WorldView::SetGuide() {
    int step = GuideState::Get().GuideNum();
    if (step == GUIDE_SIGNS_STEP) {
        EnableTip(true);
        runwayView->EnableTip(true);
        RefreshTip();
    } else if (step == GUIDE_FOLLOW_STEP) {
        RefreshTip();
    } else if (step == GUIDE_WORKER_STEP_1) {
        EnableTip(true);
    }
}

void WorldView::RefreshSpeed() {
    if (!flyPlaneRoot) return;
    // Children without a PlaneProxy are skipped.
    for (int i = 0; i < flyPlaneRoot->ChildCount(); ++i)
        if (auto* plane = flyPlaneRoot->Child(i)->GetComponent<PlaneProxy>()) plane->RefreshSpeed();
}

void WorldView::RefreshWaitPlane(int index) {
    landView->RefreshWaitPlane(index);
}

// Looks at the first child only, which is enough because EnterBoat empties boatRoot before it adds
// a boat. The result is null when no boat is there.
BoatProxy* WorldView::Boat() const {
    if (!boatRoot || boatRoot->ChildCount() == 0) return nullptr;
    return boatRoot->Child(0)->GetComponent<BoatProxy>();
}

void WorldView::EnterBoat() {
    if (!boatRoot) return;
    // One boat at a time.
    deck::RecycleChildren(boatRoot);
    engine::Node* node = ObjectPool::Instance().Get("Item", "exAirCraft", boatRoot, true);
    if (!node) return;
    auto* boat = node->GetOrAddComponent<BoatProxy>();
    boat->SetPlane();
    // Axis 2 is z: the boat slides to world z -60 in 3 seconds, slowing towards the end.
    engine::Tweens::MoveAxis(*node, 2, BOAT_END_Z, BOAT_SECONDS, engine::Space::World)
        .SetEase(engine::Ease::OutQuart)
        .OnComplete([this] { ArriveBoat(); });
    Send::SendMsg(SendType::LookAtBoat, Args::Of(true, node));
}

void WorldView::ArriveBoat() {
    Send::SendMsg(SendType::LookAtBoat, Args::Of(false));
    // The boat is looked up again on arrival instead of being captured by the tween, so one that
    // has left boatRoot in the meantime is not touched.
    if (BoatProxy* boat = Boat()) boat->OpenChange();
}

void WorldView::EnterBoatFinish() {
    deck::RecycleChildren(boatRoot);
}

void WorldView::CEOUpgrade() {
    landView->CEOUpgrade();
}

engine::Node* WorldView::GetWaitPoint(int index) const {
    // With four wait points the indices 0 to 3 are valid; -1 or 4 gives nullptr, so callers must
    // check the result.
    if (!waitRoot || index < 0 || index >= waitRoot->ChildCount()) return nullptr;
    return waitRoot->Child(index);
}

engine::Node* WorldView::GetNavPoint(ItemType type, int index) const {
    switch (type) {
        case ItemType::Missile:
            return missileView->GetNavPoint(index);
        case ItemType::Oil:
            return fuelView->GetNavPoint(index);
        default:
            return nullptr;
    }
}

FlyView* WorldView::GetEmptyFly(int index) const {
    return runwayView->GetEmptyFly(index);
}

engine::Node* WorldView::GetOutPoint(int index) const {
    return landView->GetOutPoint(index);
}

engine::Node* WorldView::GetMidPoint() const {
    return runwayView->GetMidPoint();
}

LandStripView* WorldView::GetLandByIndex(int index) const {
    return landView->GetLandByIndex(index);
}

// Two steps can share one target, and a step without a target on the deck gives nullptr.
engine::Node* WorldView::GetGuidePoint() const {
    switch (GuideState::Get().GuideNum()) {
        case GUIDE_FLYWAY_STEP_1:
        case GUIDE_FLYWAY_STEP_2:
            return runwayView->GetGuidePoint();
        case GUIDE_WORKER_STEP_1:
        case GUIDE_WORKER_STEP_2:
            return workerUpgradeArea;
        case GUIDE_STRIP_STEP:
            return landView->GetGuidePoint();
        default:
            return nullptr;
    }
}

// Gives the landing area's guide point whatever the current step, the same node GetGuidePoint
// returns at GUIDE_STRIP_STEP.
engine::Node* WorldView::GetRunwayPoint() const {
    return landView->GetGuidePoint();
}
