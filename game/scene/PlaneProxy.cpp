/*
 * Drives one pooled plane through its visit as a state machine. SetModel starts the landing; the
 * plane then joins its strip's queue, takes a free flyway, rolls there over several points, waits
 * for oil and missiles, rolls to the ready point, flies out for coins and is recycled. Entering a
 * state starts a tween whose completion callback leads to the next step, so killing a tween also
 * stops that chain. While the plane uses a flyway, offsetFly points to it; Recycle resets the
 * visit's data for the next use.
 */
#include "scene/PlaneProxy.h"

#include <algorithm>

#include "economy/ADBoosts.h"
#include "economy/BoostMul.h"
#include "economy/CurrencyMgr.h"
#include "economy/EconomyRandom.h"
#include "economy/GuideState.h"
#include "economy/LandStripInfo.h"
#include "economy/WorldMgr.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "scene/AutoRecycleFX.h"
#include "scene/DeckNodes.h"
#include "scene/FlyView.h"
#include "scene/LandStripView.h"
#include "scene/PlaneMgr.h"
#include "scene/WorldViewMgr.h"
#include "shell/ObjectPool.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"

using engine::Ease;
using engine::Node;
using engine::Space;
using engine::Tweens;
using engine::Vec3;

namespace {

constexpr const char* kOwner = "PlaneProxy";
constexpr float kPopScale = 1.2f, kPopHalf = 0.1f, kFlyOutSeconds = 1.0f;

// Rank multipliers by the first model of each rank.
struct RankStep {
    int firstModel;
    double mul;
};
// Must stay sorted from the highest model down, since RankMulOf returns the first match: model 22
// gets 1.25, model 15 gets 1.05 and model 14 falls through to 1.0.
constexpr RankStep kRanks[] = {{23, 1.5}, {21, 1.25}, {18, 1.1}, {15, 1.05}};

}  // namespace

double PlaneProxy::RankMulOf(int model) {
    for (const RankStep& rank : kRanks)
        if (model >= rank.firstModel) return rank.mul;
    return 1.0;
}

void PlaneProxy::OnCreate() {
    Node& node = GetNode();
    // Taken before any pop changes the scale; AddCount and Recycle return to this value.
    baseScale_ = node.LocalScale();
    modelRoot = deck::FindChild(&node, "model", kOwner);
    itemRoot = deck::FindChild(&node, "ItemRoot", kOwner);
    trail = node.Find("SpeedTrail");
    fxPoint = node.Find("FXPoint");
    deck::SetActive(trail, false);
    if (!modelRoot) return;
    // Each model's parts, found once.
    for (int i = 0; i < modelRoot->ChildCount(); ++i) {
        Node* model = modelRoot->Child(i);
        ModelParts parts;
        parts.model = model;
        parts.fire = model->Find("jetFX");
        parts.smoke = model->Find("SmokeTrail");
        parts.shadow = model->Find("fakeshadow");
        parts.animator = model->GetComponentInChildren<engine::Animator>(true);
        // Entry i belongs to child i of modelRoot. RefreshModel relies on this when it uses one
        // index both to show the child and to pick its parts.
        models_.push_back(parts);
    }
}

void PlaneProxy::SetModel(int line, int runwayIndex, int model, int flag) {
    lineIndex = line;
    landingRunwayIndex = runwayIndex;
    modelIndex = model;
    flyFlag = flag;
    RefreshRankMul();
    // Has to come before the effects are switched off, because it points fireFX, smokeFX and
    // shadow at the new model's parts.
    RefreshModel();
    deck::SetActive(fireFX, false);
    deck::SetActive(smokeFX, false);
    deck::SetActive(shadow, false);
    RefreshSpeed();
    // Comes last, as landing uses the model, its animator and its effects set up above. The switch
    // takes effect because Recycle left the state at None.
    SwitchState(PlaneState::Landing);
}

void PlaneProxy::RefreshRankMul() {
    rankMul = RankMulOf(modelIndex);
}

void PlaneProxy::RefreshModel() {
    if (models_.empty()) return;
    if (modelIndex < 0 || modelIndex >= static_cast<int>(models_.size())) {
        engine::Log::Error("PlaneProxy: no plane model " + std::to_string(modelIndex) +
                           ", model 0 instead");
        // The corrected index is stored, so later code sees the model that is really shown.
        modelIndex = 0;
    }
    deck::ShowOnly(modelRoot, modelIndex);
    const ModelParts& parts = models_[static_cast<size_t>(modelIndex)];
    curModel = parts.model;
    fireFX = parts.fire;
    smokeFX = parts.smoke;
    shadow = parts.shadow;
    planeAnim = parts.animator;
}

// Tweens get their duration when they start, so a plane under way finishes its current leg at the
// old speed and uses the new one from the next leg on.
void PlaneProxy::RefreshSpeed() {
    bool boost = ADBoosts::Get().speedInUse();
    moveSpeed = boost ? boostSpeed : defaultSpeed;
    deck::SetActive(trail, boost);
}

void PlaneProxy::SetSpeedParam(float speed) {
    if (planeAnim) planeAnim->SetFloat("Speed", speed);
}

void PlaneProxy::SetFlyParam(bool fly) {
    if (planeAnim) planeAnim->SetBool("Fly", fly);
}

void PlaneProxy::SwitchState(PlaneState next) {
    if (next == state) return;
    // Set before the entry code runs, because that code may switch again: entering WaitPlace can
    // lead straight to MoveToStay. Asking for the current state does nothing.
    state = next;
    OnEnterState(next);
}

void PlaneProxy::OnEnterState(PlaneState entered) {
    switch (entered) {
        case PlaneState::Landing:
            EnterLanding();
            break;
        case PlaneState::MoveLine:
            SetFlyParam(false);
            SetSpeedParam(1);
            RefreshMoveLine();
            break;
        case PlaneState::WaitLine:
            SetSpeedParam(0);
            Tweens::KillAll(&GetNode());
            break;
        case PlaneState::WaitPlace:
            SetSpeedParam(0);
            Tweens::KillAll(&GetNode());
            // The head of the queue tries for a flyway at once; if none is free it stays in this
            // state.
            CheckWait();
            break;
        case PlaneState::MoveToStay:
            SetSpeedParam(1);
            Tweens::KillAll(&GetNode());
            EnterMoveToStay();
            break;
        case PlaneState::WaitStuff:
            SetSpeedParam(0);
            Tweens::KillAll(&GetNode());
            // The want must be set before CheckWorker goes out, so that workers looking for a
            // plane find its counts filled in.
            CheckWant();
            Send::SendMsg(SendType::CheckWorker);
            break;
        case PlaneState::MoveToReady:
            // Running tweens are left alone here: the last delivery has just started its pop in
            // AddCount, and killing it would leave the plane enlarged with isScale still set.
            SetSpeedParam(1);
            if (offsetFly) offsetFly->SetWant(0, 0, false);
            if (Node* ready = offsetFly ? offsetFly->GetReadyPoint() : nullptr)
                MoveTo(ready->Position(), false, moveSpeed, &PlaneProxy::ArriveReadyPoint);
            break;
        case PlaneState::ReadyFly:
            SetSpeedParam(0);
            SetFlyParam(true);
            deck::SetActive(fireFX, true);
            // The plane starts no further move of its own here; the count on the flyway comes
            // first.
            if (offsetFly) offsetFly->StartCount();
            break;
        case PlaneState::Fly:
            EnterFly();
            break;
        case PlaneState::None:
            break;
    }
}

void PlaneProxy::MoveTo(const Vec3& target, bool local, float speed, void (PlaneProxy::*next)()) {
    Node& node = GetNode();
    Vec3 from = local ? node.LocalPosition() : node.Position();
    // Time is distance over speed, so 6 units at speed 3 take 2 seconds. A speed of zero or less
    // gives no duration instead of a division by zero. `from` is read in the same space as the
    // target, otherwise the distance would be meaningless.
    float seconds = speed > 0 ? glm::length(target - from) / speed : 0.0f;
    Tweens::Move(node, target, seconds, local ? Space::Local : Space::World)
        .SetEase(Ease::Linear)
        .OnComplete([this, next] { (this->*next)(); });
}

// The plane must already have a parent, since the touch-down point lies on that holder's z axis.
// The look direction is built in world space and the move runs in local space, so the two agree
// while the holder is not rotated or scaled.
void PlaneProxy::EnterLanding() {
    Node& node = GetNode();
    SetFlyParam(true);
    deck::SetActive(fireFX, true);
    Node* holder = node.Parent();
    const Vec3 touchDown(0, 0, LandStripInfo::LADNDING_Z);
    node.LookAt(holder->Position() + touchDown);
    float seconds = glm::length(node.LocalPosition() - touchDown) / landingSpeed;
    // InExpo does nearly all of the turning at the end: the plane points along its glide path and
    // levels out just before it touches down.
    Tweens::Rotate(node, Vec3(0.0f), seconds, Space::Local).SetEase(Ease::InExpo);
    Tweens::Move(node, touchDown, seconds, Space::Local).SetEase(Ease::Linear).OnComplete([this] {
        LandingFinish();
    });
}

void PlaneProxy::LandingFinish() {
    deck::SetActive(shadow, true);
    deck::SetActive(fireFX, false);
    LandStripView* strip = WorldViewMgr::Instance().GetLandByIndex(lineIndex);
    if (!strip || !strip->GetPlaneRoot()) {
        engine::Log::Error("PlaneProxy: landing strip " + std::to_string(lineIndex) +
                           " has no queue, the plane goes back to the pool");
        Recycle();
        return;
    }
    // Joining the strip's plane root gives the plane its place in the queue: its sibling index is
    // its queue number, so it can be read only after this line.
    GetNode().SetParent(strip->GetPlaneRoot(), true);
    strip->CheckReplace(GetNode().SiblingIndex());
    SwitchState(PlaneState::MoveLine);
}

void PlaneProxy::RefreshMoveLine() {
    Node& node = GetNode();
    Tweens::KillAll(&node);
    // The head sits at z 0 and each plane behind it one spacing further back, so index 2 stands at
    // -2 * QUEUE_SPACING. The old tween is killed first because it may lead to a slot that no
    // longer applies.
    const Vec3 slot(0, 0, -QUEUE_SPACING * static_cast<float>(node.SiblingIndex()));
    float seconds = glm::length(slot - node.LocalPosition()) / moveSpeed;
    // The library's own easing: the plane rolls out and settles into its slot.
    Tweens::Move(node, slot, seconds, Space::Local).OnComplete([this] { MoveLineFinish(); });
}

void PlaneProxy::MoveLineFinish() {
    // The index is read on arrival, so a plane that became head while rolling goes to WaitPlace.
    // If it is in WaitPlace already, SwitchState ignores the call, which ends the loop between
    // CheckWait and RefreshMoveLine.
    SwitchState(GetNode().SiblingIndex() != 0 ? PlaneState::WaitLine : PlaneState::WaitPlace);
}

bool PlaneProxy::IsQueueHead() const {
    LandStripView* strip = WorldViewMgr::Instance().GetLandByIndex(lineIndex);
    // Index 0 alone proves nothing, because a plane can also be the first child of a flyway's
    // root; the parent must be this strip's queue.
    return strip && GetNode().Parent() == strip->GetPlaneRoot() && GetNode().SiblingIndex() == 0;
}

void PlaneProxy::CheckWait() {
    int fly = WorldMgr::Instance().GetEmptyFly();
    // Both the model's free flyway and its view in the scene are needed, as EnterMoveToStay uses
    // the view without a further check.
    if (fly < 0 || !WorldViewMgr::Instance().GetEmptyFly(fly)) {
        // Settle on the head slot and wait there for CheckPlane or UnlockFlyway.
        RefreshMoveLine();
        return;
    }
    // Set before the switch, because EnterMoveToStay reads it. PlaneFly follows the switch: by
    // then the flyway is marked as used and this plane no longer counts as waiting, so the
    // manager's new search looks at the others.
    flyIndex = fly;
    SwitchState(PlaneState::MoveToStay);
    Send::SendMsg(SendType::PlaneFly, Args::Of(this));
}

void PlaneProxy::EnterMoveToStay() {
    WorldViewMgr& scene = WorldViewMgr::Instance();
    offsetFly = scene.GetEmptyFly(flyIndex);
    // Reserved now, while the plane still has the whole way to go, so that no second plane is sent
    // here.
    offsetFly->SetUse(true);
    Send::SendMsg(SendType::DecreaseCount, Args::Of(lineIndex));
    if (offsetFly->GetPlaneRoot()) GetNode().SetParent(offsetFly->GetPlaneRoot(), true);
    Node* out = scene.GetOutPoint(lineIndex);
    // Without an out point the target is the plane's own position; the move then takes no time and
    // the chain goes on.
    MoveTo(out ? out->Position() : GetNode().Position(), false, moveSpeed,
           &PlaneProxy::ArriveOutPoint);
}

void PlaneProxy::ArriveOutPoint() {
    // Sent on reaching the out point, not when the plane leaves its slot.
    Send::SendMsg(SendType::RefreshWaitPlane, Args::Of(lineIndex));
    Node* mid = WorldViewMgr::Instance().GetMidPoint();
    Vec3 target = mid ? mid->Position() : GetNode().Position();
    Tweens::LookAt(GetNode(), target, rotateTime);
    MoveTo(target, false, moveSpeed, &PlaneProxy::ArriveMidPoint);
}

void PlaneProxy::ArriveMidPoint() {
    if (!offsetFly || !offsetFly->GetPlaneRoot()) return;
    Tweens::LookAt(GetNode(), offsetFly->GetPlaneRoot()->Position(), rotateTime);
    // The plane has been a child of the flyway's plane root since EnterMoveToStay, so local zero
    // is the very point it was just turned towards.
    MoveTo(Vec3(0.0f), true, moveSpeed, &PlaneProxy::ArriveHolder);
}

void PlaneProxy::ArriveHolder() {
    Node* wait = offsetFly ? offsetFly->GetWaitPoint() : nullptr;
    if (!wait) return;
    // Turns the plane to the world's axes, whatever direction it came from.
    Tweens::Rotate(GetNode(), Vec3(0.0f), rotateTime, Space::World);
    MoveTo(wait->Position(), false, moveSpeed, &PlaneProxy::ArriveWaitPoint);
}

void PlaneProxy::ArriveWaitPoint() {
    SwitchState(PlaneState::WaitStuff);
}

void PlaneProxy::ArriveReadyPoint() {
    SwitchState(PlaneState::ReadyFly);
}

int PlaneProxy::GetStuffCount() const {
    // Later strips ask for more: strip 0 draws from Range(3, 5) and strip 2 from Range(7, 9).
    int low = 2 * lineIndex + 3;
    return EconomyRandom::Range(low, low + 2);
}

void PlaneProxy::CheckWant() {
    const GuideState& guide = GuideState::Get();
    // The guide uses a fixed oil order without missiles, so its steps do not depend on chance.
    if (guide.IsGuide()) {
        oilWantCount = GUIDE_OIL_WANT;
        missileWantCount = 0;
    } else if (EconomyRandom::Range(0, 2) == 0) {
        // Outside the guide a plane wants missiles alone, oil alone or both. Each branch fills at
        // least one count, so the plane does not wait with an empty order.
        oilWantCount = 0;
        missileWantCount = GetStuffCount();
    } else {
        oilWantCount = GetStuffCount();
        missileWantCount = EconomyRandom::Range(0, 2) == 0 ? GetStuffCount() : 0;
    }
    if (offsetFly) offsetFly->SetWant(oilWantCount, missileWantCount, true);
}

// Counts items promised but not yet delivered, so that other workers do not bring the same ones;
// AddCount takes them off again one by one.
void PlaneProxy::AddOffset(ItemType type, int count) {
    if (type == ItemType::Missile) offsetMissile += count;
    if (type == ItemType::Oil) offsetOil += count;
}

void PlaneProxy::AddCount(ItemType type) {
    if (type == ItemType::Missile) {
        // One item moves from promised to delivered, which leaves the sum of the two unchanged.
        ++curMissile;
        --offsetMissile;
    } else if (type == ItemType::Oil) {
        ++curOil;
        --offsetOil;
    }
    // Deliveries that arrive during a pop do not start another; the flag is cleared after both
    // halves, 0.2 seconds in total.
    if (!isScale) {
        isScale = true;
        Node& node = GetNode();
        Tweens::Scale(node, baseScale_ * kPopScale, kPopHalf).OnComplete([this] {
            Tweens::Scale(GetNode(), baseScale_, kPopHalf).OnComplete([this] { isScale = false; });
        });
    }
    if (offsetFly) offsetFly->RefreshWantUI(oilWantCount - curOil, missileWantCount - curMissile);
    // Both orders must be met. With 4 oil and 0 missiles wanted, the fourth oil completes it,
    // since 0 >= 0 holds for missiles. The state test keeps a late item from starting the
    // departure again.
    if (curOil >= oilWantCount && curMissile >= missileWantCount && state == PlaneState::WaitStuff)
        SwitchState(PlaneState::MoveToReady);
}

Node* PlaneProxy::GetSubmitPoint() const {
    return offsetFly ? offsetFly->GetSubmitPoint() : nullptr;
}

void PlaneProxy::EnterFly() {
    double gain = WorldMgr::Instance().GetGain(lineIndex);
    double boost = ADBoosts::Get().doubleGainInUse() ? 2.0 : 1.0;
    // With a gain of 100, rank 1.25, the double-gain boost and a total multiplier of 1, the player
    // gets 250; the flyway is given 125, which is gain and rank alone.
    CurrencyMgr::Instance().AddCoin(gain * rankMul * boost * BoostMul::Get().GetTotalMul());
    if (offsetFly) offsetFly->SetGain(gain * rankMul);
    Send::SendMsg(SendType::PlaneFlyOut, Args::Of(this));
    Send::SendMsg(SendType::AddAchievement,
                  Args::Of(AchievementType::Product, landingRunwayIndex, 1));
    // Freed after PlaneFlyOut, so the departing plane is already off the manager's list when the
    // flyway opens up.
    if (offsetFly) offsetFly->SetUse(false);
    deck::SetActive(smokeFX, true);
    if (Node* out = WorldViewMgr::Instance().GetFlyPlaneRoot()) GetNode().SetParent(out, true);
    Send::SendMsg(SendType::StopFollow);
    // Axis 2 is z: the plane flies straight along it to outZ while x and y stay.
    Tweens::MoveAxis(GetNode(), 2, outZ, kFlyOutSeconds, Space::World).OnComplete([this] {
        FlyOutFinish();
    });
}

void PlaneProxy::FlyOutFinish() {
    const GuideState& guide = GuideState::Get();
    if (guide.IsGuide() && guide.GuideNum() == FOLLOW_GUIDE_STEP)
        Send::SendMsg(SendType::NextGuide);
    Recycle();
}

void PlaneProxy::Replace(int value) {
    Send::SendMsg(SendType::LookAtReplacePlane, Args::Of(&GetNode()));
    // Read from the old model's parts before RefreshModel points these fields at the new ones, so
    // a burning jet or a smoke trail carries over to the new model.
    bool fireOn = fireFX && fireFX->ActiveSelf();
    bool smokeOn = smokeFX && smokeFX->ActiveSelf();
    modelIndex = value;
    RefreshRankMul();
    RefreshModel();
    deck::SetActive(fireFX, fireOn);
    deck::SetActive(smokeFX, smokeOn);
    // Worked out from the state rather than copied: a plane in the air has no ground shadow.
    deck::SetActive(shadow, state != PlaneState::Landing && state != PlaneState::Fly);
    // The new model brings its own animator, which knows nothing of the old one's parameters.
    if (planeAnim) {
        SetFlyParam(false);
        if (state == PlaneState::MoveLine || state == PlaneState::MoveToStay) SetSpeedParam(1);
        if (state == PlaneState::WaitLine || state == PlaneState::WaitPlace) SetSpeedParam(0);
    }
    if (Node* fx = ObjectPool::Instance().Get("Particle", "ChangeFx", fxPoint, true))
        fx->GetOrAddComponent<AutoRecycleFX>();
}

// Changes the look alone: no state is entered and the rank multiplier is left as it was.
void PlaneProxy::BoatSetModel(int index) {
    modelIndex = index;
    RefreshModel();
    deck::SetActive(fireFX, false);
    deck::SetActive(smokeFX, false);
}

void PlaneProxy::StopWorld(bool isStop) {
    if (isStop) {
        // The tweens keep their progress, so on resuming the plane continues from where it
        // stopped. Delivered items are kept as well; only the promises are dropped.
        Tweens::PauseAll(&GetNode());
        return;
    }
    // The workers that made these promises are gone; the new crew sees the whole want.
    offsetOil = 0;
    offsetMissile = 0;
    Tweens::PlayAll(&GetNode());
}

void PlaneProxy::Recycle() {
    Node& node = GetNode();
    // A plane already in the pool is left alone, so a repeated call does not return it twice.
    if (ObjectPool::Instance().IsIdle(node)) return;
    // Tweens go first, otherwise a running pop or move could change the plane again after the
    // reset.
    Tweens::KillAll(&node);
    node.SetLocalScale(baseScale_);
    isScale = false;
    offsetFly = nullptr;
    oilWantCount = missileWantCount = curOil = curMissile = offsetOil = offsetMissile = 0;
    lineIndex = landingRunwayIndex = flyIndex = -1;
    // Assigned directly, since None has no entry steps; it also lets the next SetModel enter
    // Landing.
    state = PlaneState::None;
    SetSpeedParam(0);
    deck::SetActive(trail, false);
    // Items still flying to it and a model-change effect go back with it.
    deck::RecycleChildren(itemRoot);
    deck::RecycleChildren(fxPoint);
    // Needed for planes that never flew out, such as one whose strip has no queue, because they
    // sent no PlaneFlyOut. Exists is asked first in case the manager is not there.
    if (PlaneMgr::Exists()) PlaneMgr::Instance().Forget(this);
    // Comes last, so the pool receives a plane that is fully reset.
    ObjectPool::Instance().Recycle(&node);
}
