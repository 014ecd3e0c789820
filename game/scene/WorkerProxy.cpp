/*
 * Runs one worker's round. CheckTarget picks a plane, ChooseTrip reserves a load on it and walks
 * to the depot, and the base class handles waiting and loading there. The worker then walks to the
 * plane's submit point, where HandOverOne gives the items over one at a time until CheckTarget
 * starts another round or sends it back to its spot. Update drives this by spotting arrivals,
 * which ArriveNav turns into the next state, and by timing the handovers.
 */
#include "scene/WorkerProxy.h"

#include <algorithm>

#include "economy/ADBoosts.h"
#include "economy/UpgradeLineMgr.h"
#include "engine/anim/Animator.h"
#include "engine/anim/NavAgent.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "scene/DeckNodes.h"
#include "scene/ItemFlyProxy.h"
#include "scene/PlaneMgr.h"
#include "scene/PlaneProxy.h"
#include "scene/WorldViewMgr.h"
#include "shell/ObjectPool.h"

using engine::Node;
using engine::Vec3;

namespace {
constexpr const char* kOwner = "WorkerProxy";
}

void WorkerProxy::OnCreate() {
    Node& node = GetNode();
    // Read at creation, before Appear sets the scale to 0; Appear grows back to it and Recycle
    // restores it.
    baseScale_ = node.LocalScale();
    nav = node.GetComponent<engine::NavAgent>();
    if (!nav) nav = node.AddComponent<engine::NavAgent>();
    if (Node* model = deck::FindChild(&node, "worker", kOwner))
        anim = model->GetComponent<engine::Animator>();
    itemRoot = deck::FindChild(&node, "ItemRoot", kOwner);
    trail = node.Find("speedTrail");
    deck::SetActive(trail, false);
}

void WorkerProxy::RefreshData() {
    UpgradeLineMgr& lines = UpgradeLineMgr::Instance();
    // A capacity of 0 would make trips that fetch nothing, hence at least 1.
    maxCount =
        std::max(1, static_cast<int>(lines.GetValue(UsingType::Worker, UpgradeLineType::Capacity)));
    bool boost = ADBoosts::Get().speedInUse();
    // Changed in place: a walk under way goes on at the new speed.
    nav->speed = static_cast<float>(lines.GetValue(UsingType::Worker, UpgradeLineType::Speed)) *
                 DEFAULT_SPEED * (boost ? BOOST_SPEED_MUL : 1.0f);
    deck::SetActive(trail, boost);
}

void WorkerProxy::StartMove() {
    nav->SetEnabled(true);
    nav->isStopped = true;
    deck::RecycleChildren(itemRoot);
    CheckTarget();
}

void WorkerProxy::Appear() {
    Node& node = GetNode();
    node.SetLocalScale(0.0f);
    engine::Tweens::Scale(node, baseScale_, APPEAR_SECONDS).SetEase(engine::Ease::OutQuad);
}

void WorkerProxy::CheckTarget() {
    targetPlane = nullptr;
    if (PlaneProxy* plane = PlaneMgr::Instance().GetWaitStuffPlane()) {
        targetPlane = plane;
        SwitchState(WorkerState::MoveToGet);
        return;
    }
    // Without a plane, a worker that is already walking back or waiting simply carries on.
    if (state() == WorkerState::Submit)
        SwitchState(WorkerState::MoveBack);
    else if (state() == WorkerState::None)
        SwitchState(WorkerState::WaitPlane);
}

void WorkerProxy::SetWalking(bool walking) {
    if (!anim) return;
    anim->SetFloat("moveSpeed", walking ? 1.0f : 0.0f);
    anim->SetBool("Walk", walking);
}

void WorkerProxy::Walk() {
    if (!navTarget) return;
    // WaitPlane and Recycle switch the agent off, so it has to be on again before it gets a
    // destination.
    if (!nav->Enabled()) nav->SetEnabled(true);
    SetWalking(true);
    nav->SetDestination(navTarget->Position());
    nav->isStopped = false;
}

void WorkerProxy::ChooseTrip() {
    PlaneProxy* plane = targetPlane;
    if (!plane) return;
    int uncovered = 0;
    // Oil comes first: missiles are fetched only when the oil aboard and on its way meets the
    // want.
    if (!plane->CheckOilSurviceMax()) {
        itemType = ItemType::Oil;
        uncovered = plane->CheckOilWant();
    } else if (!plane->CheckMissileSurviceMax()) {
        itemType = ItemType::Missile;
        uncovered = plane->CheckMissileWant();
    } else {
        return;
    }
    // If 5 are wanted, 1 is aboard and 2 are on their way, 2 are uncovered; a worker able to carry
    // 3 takes 2.
    getCount = std::min(maxCount, uncovered);
    // Reserved at the start of the walk, so that the next worker to ask counts this load as
    // covered.
    plane->AddOffset(itemType, getCount);
    navTarget = WorldViewMgr::Instance().GetNavPoint(itemType, index);
    Walk();
}

void WorkerProxy::OnEnterState(WorkerState entered) {
    switch (entered) {
        case WorkerState::MoveToGet:
            nav->SetEnabled(true);
            ChooseTrip();
            break;
        case WorkerState::MoveToSubmit:
            navTarget = targetPlane ? targetPlane->GetSubmitPoint() : nullptr;
            // Without a plane to go to the worker stands with its load.
            Walk();
            break;
        case WorkerState::Submit:
            HandOverOne();
            break;
        case WorkerState::MoveBack:
            navTarget = WorldViewMgr::Instance().GetWaitPoint(index);
            Walk();
            break;
        case WorkerState::WaitPlane:
            SetWalking(false);
            nav->SetEnabled(false);
            engine::Tweens::Rotate(GetNode(), Vec3(0.0f), TURN_SECONDS);
            break;
        default:
            // WaitGet queues at the depot, Get asks it for the load.
            WorkerModel::OnEnterState(entered);
            break;
    }
}

void WorkerProxy::Update() {
    // A negative delaySubmit means that no handover is pending.
    if (delaySubmit >= 0) {
        delaySubmit -= engine::Time::DeltaTime();
        if (delaySubmit < 0) HandOverOne();
    }
    // ArriveNav sets isStopped, so one walk arrives only once.
    if (nav->Enabled() && !nav->isStopped && navTarget &&
        deck::DeckDistance(GetNode().Position(), navTarget->Position()) <= stopDis)
        ArriveNav();
}

void WorkerProxy::ArriveNav() {
    if (!nav->Enabled()) return;
    // Stopped before the state changes, because the next state may call Walk, and stopping
    // afterwards would halt that new walk.
    nav->isStopped = true;
    SetWalking(false);
    switch (state()) {
        case WorkerState::MoveBack:
            SwitchState(WorkerState::WaitPlane);
            break;
        case WorkerState::MoveToSubmit:
            SwitchState(WorkerState::Submit);
            break;
        case WorkerState::MoveToGet:
            engine::Tweens::Rotate(GetNode(), Vec3(0, 90, 0), TURN_SECONDS);
            SwitchState(WorkerState::WaitGet);
            break;
        default:
            break;
    }
}

void WorkerProxy::HandOverOne() {
    // Cleared first, so leaving through CheckTarget leaves no handover pending. The timer also
    // runs after the last item: the worker stands one more interval, then finds itemRoot empty and
    // moves on.
    delaySubmit = -1;
    Node* item = itemRoot ? itemRoot->LastChild() : nullptr;
    if (!item) {
        CheckTarget();
        return;
    }
    --curCount;
    PlaneProxy* plane = targetPlane;
    if (plane && plane->state == PlaneState::WaitStuff) {
        plane->AddCount(itemType);
        // The item leaves itemRoot here, so the next call gets another one and none is counted
        // twice.
        item->SetParent(plane->GetItemRoot(), true);
        item->GetOrAddComponent<ItemFlyProxy>()->FlyTo(Vec3(0.0f), true);
    } else {
        // The plane went away with its world: the load goes back to the pool.
        deck::RecycleObject(item);
    }
    delaySubmit = SUBMIT_INTERVAL;
}

void WorkerProxy::Recycle() {
    // A second call on a worker already back in the pool does nothing.
    if (ObjectPool::Instance().IsIdle(GetNode())) return;
    delaySubmit = -1;
    if (nav->Enabled()) nav->SetEnabled(false);
    // Ended before the scale is restored, or an Appear still running would go on changing it.
    engine::Tweens::KillAll(&GetNode());
    GetNode().SetLocalScale(baseScale_);
    ResetModel();
    SetWalking(false);
    deck::SetActive(trail, false);
    deck::RecycleChildren(itemRoot);
    targetPlane = nullptr;
    navTarget = nullptr;
    // Comes last, so the pool gets the worker with its load, targets and timer already cleared.
    ObjectPool::Instance().Recycle(&GetNode());
}
