/*
 * Ties one flyway's FlyInfo to its scene nodes. SetData finds the nodes under unlockGO and
 * installs three callbacks, through which the info drives the countdown and the catapult's speed.
 * StartCount opens a count, RefreshCount moves its fill, and CountFinish closes it and switches
 * the first plane in planeRoot to flying. The demand sign runs apart from this: SetWant opens or
 * closes it and RefreshWantUI updates its rows. Clear removes the callbacks and gives planes, gain
 * effects and the flyway itself back to the pool.
 */
#include "scene/FlyView.h"

#include "economy/ADBoosts.h"
#include "economy/BoostMul.h"
#include "economy/FlyInfo.h"
#include "economy/ToolMgr.h"
#include "economy/WorldMgr.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/DeckNodes.h"
#include "scene/PlaneProxy.h"
#include "shell/EventMgr.h"
#include "shell/ObjectPool.h"
#include "ui/SoundMgr.h"

namespace {
constexpr const char* kOwner = "FlyView";
}

// The cast is unchecked, so this view must be given a FlyInfo; a null info stays null, which most
// callers test for.
FlyInfo* FlyView::Fly() const {
    return static_cast<FlyInfo*>(info);
}

void FlyView::BindRow(WantRow& row, engine::Node* node) {
    row.row = node;
    row.num = deck::FindComponent<engine::ui::Text>(node, "num", kOwner);
    row.icon = deck::FindComponent<engine::ui::Image>(node, "icon", kOwner);
    row.check = deck::FindChild(node, "check", kOwner);
}

void FlyView::SetData(engine::Node* item, LineInfo* line) {
    LineView::SetData(item, line);
    catapult = deck::FindComponent<engine::Animator>(unlockGO, "runway/Catapult", kOwner);
    countGroup = deck::FindChild(unlockGO, "CountCanvas/CountDown", kOwner);
    countFill = deck::FindComponent<engine::ui::Image>(countGroup, "fill", kOwner);
    wantSign = deck::FindChild(unlockGO, "WantCanvas/Want", kOwner);
    // The rows are told apart by child order alone: child 0 is oil, child 1 is missiles. With
    // fewer than two children neither row is bound.
    if (wantSign && wantSign->ChildCount() >= 2) {
        BindRow(oilRow, wantSign->Child(0));
        BindRow(missileRow, wantSign->Child(1));
    }
    txtNum = deck::FindComponent<engine::ui::Text>(unlockGO, "numCanvas/txtNum", kOwner);
    planeRoot = deck::FindChild(unlockGO, "PlaneRoot", kOwner);
    waitPoint = deck::FindChild(unlockGO, "WaitPoint", kOwner);
    submitPoint = deck::FindChild(unlockGO, "SubmitPoint", kOwner);
    readyPoint = deck::FindChild(unlockGO, "ReadyPoint", kOwner);
    if (engine::Node* fx = deck::FindChild(unlockGO, "CoinFX", kOwner))
        coinFX = fx->GetComponentInChildren<engine::ParticleSystem>(true);
    gainPoint = deck::FindChild(unlockGO, "GainPoint", kOwner);

    FlyInfo* fly = Fly();
    // curIndex counts from 0 and the label from 1, so index 0 reads "1".
    deck::SetText(txtNum, std::to_string(fly->curIndex + 1));
    deck::SetActive(countGroup, false);
    if (wantSign) {
        // A scale tween still running on the sign would overwrite the zero scale set next.
        engine::Tweens::KillAll(wantSign);
        wantSign->SetLocalScale(0.0f);
        deck::SetActive(wantSign, false);
    }
    if (catapult) catapult->speed = fly->GetMul();
    // The callbacks capture this view, so Clear has to remove them before the view goes away or is
    // bound to another info.
    fly->refreshCount = [this](float percent) { RefreshCount(percent); };
    fly->countFinish = [this] { CountFinish(); };
    fly->refreshAnim = [this](float mul) { RefreshAnim(mul); };
    Refresh();
}

void FlyView::Clear() {
    if (FlyInfo* fly = Fly()) {
        // The callbacks go first, so a count still running in the info cannot reach nodes that are
        // being given back.
        fly->refreshCount = nullptr;
        fly->countFinish = nullptr;
        fly->refreshAnim = nullptr;
    }
    LineView::Clear();
    // The planes are pooled objects of their own and go back before itemGO, so they do not travel
    // into the pool as its children.
    deck::RecycleChildren(planeRoot);
    // A take-off's gain still rising goes back with the flyway.
    deck::RecycleChildren(gainPoint);
    if (catapult) catapult->SetBool("Ready", false);
    deck::SetActive(countGroup, false);
    if (wantSign) engine::Tweens::KillAll(wantSign);
    ObjectPool::Instance().Recycle(itemGO);
    itemGO = planeRoot = waitPoint = submitPoint = readyPoint = gainPoint = nullptr;
}

void FlyView::StopWorld(bool isStop) {
    if (!planeRoot) return;
    // Counting down keeps the remaining indexes valid should a plane leave the holder during its
    // call.
    for (int i = planeRoot->ChildCount() - 1; i >= 0; --i)
        if (auto* plane = planeRoot->Child(i)->GetComponent<PlaneProxy>()) plane->StopWorld(isStop);
}

void FlyView::RefreshAnim(float mul) {
    if (catapult) catapult->speed = mul;
}

void FlyView::SetUse(bool enable) {
    if (FlyInfo* fly = Fly()) fly->SetUse(enable);
}

void FlyView::SetWant(int oilWant, int missileWant, bool enable) {
    if (!wantSign) return;
    // Ends a closing tween still under way, which would otherwise hide a sign that has just been
    // opened again.
    engine::Tweens::KillAll(wantSign);
    if (!enable) {
        // The callback holds the node itself and not this view, so it hides the sign that was
        // shrunk whatever wantSign points to by then.
        engine::Node* sign = wantSign;
        engine::Tweens::Scale(*wantSign, 0.0f, SIGN_SECONDS).OnComplete([sign] {
            sign->SetActive(false);
        });
        return;
    }
    deck::SetActive(wantSign, true);
    wantSign->SetLocalScale(0.0f);
    engine::Tweens::Scale(*wantSign, 1.0f, SIGN_SECONDS);
    // A row shows only if its item was wanted at the start: SetWant(3, 0, true) shows the oil row
    // with "3" and hides the missile row.
    deck::SetActive(oilRow.row, oilWant > 0);
    deck::SetActive(missileRow.row, missileWant > 0);
    std::string model = std::to_string(WorldMgr::Instance().GetModelIndex());
    if (oilRow.icon) oilRow.icon->SetSprite("UI/drum_" + model);
    if (missileRow.icon) missileRow.icon->SetSprite("UI/missile_" + model);
    ShowRow(oilRow, oilWant);
    ShowRow(missileRow, missileWant);
}

// The number and the check exclude each other: 2 left shows "2" without a check, 0 left shows the
// check alone.
void FlyView::ShowRow(WantRow& row, int left) {
    deck::SetText(row.num, std::to_string(left));
    deck::SetActive(row.num ? &row.num->GetNode() : nullptr, left != 0);
    deck::SetActive(row.check, left == 0);
}

// Leaves the rows' own visibility as SetWant set it, so a row that reaches 0 stays on the sign
// with its check.
void FlyView::RefreshWantUI(int oilLeft, int missileLeft) {
    ShowRow(oilRow, oilLeft);
    ShowRow(missileRow, missileLeft);
}

// The gain is printed as passed in; the suffix only tells which boosts are on. One of them gives
// "X2", both give "X4".
void FlyView::SetGain(double gain) {
    bool doubled = ADBoosts::Get().doubleGainInUse();
    bool boosted = BoostMul::Get().GetTotalMul() > 1;
    std::string text = ToolMgr::ACNum(gain, false, 3);
    if (doubled && boosted)
        text += "X4";
    else if (doubled || boosted)
        text += "X2";
    // Without a pooled effect only the floating text is lost; the coin burst and the sound still
    // play.
    if (engine::Node* fx = ObjectPool::Instance().Get("Particle", "FxEarn", gainPoint, true)) {
        // Its animation's last event sends it back to the pool.
        fx->GetOrAddComponent<EventMgr>();
        deck::SetText(deck::FindComponent<engine::ui::Text>(fx, "Canvas/Text", kOwner), text);
    }
    if (coinFX) coinFX->Play();
    SoundMgr::Instance().PlaySound("money");
}

void FlyView::StartCount() {
    if (FlyInfo* fly = Fly()) fly->StartCount();
    if (catapult) catapult->SetBool("Ready", true);
    // Emptied before the group is shown, so the full fill of the last count does not appear.
    if (countFill) countFill->SetFillAmount(0);
    deck::SetActive(countGroup, true);
}

void FlyView::RefreshCount(float percent) {
    if (countFill) countFill->SetFillAmount(percent);
}

void FlyView::CountFinish() {
    deck::SetActive(countGroup, false);
    if (catapult) catapult->SetBool("Ready", false);
    // Child 0 is the plane that takes off. With an empty holder the countdown just closes.
    if (planeRoot && planeRoot->ChildCount() > 0)
        if (auto* plane = planeRoot->Child(0)->GetComponent<PlaneProxy>())
            plane->SwitchState(PlaneState::Fly);
}
