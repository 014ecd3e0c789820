/*
 * Shows one model line in the scene as either its for-sale group or its built group, and handles
 * the unlock click. SetData finds the parts and records the state the line already has; each
 * Refresh then compares the model with that record to notice a purchase, and updates price and
 * colours. Clear undoes the binding, after which Refresh and TryUnlock do nothing.
 */
#include "scene/LineView.h"

#include "economy/CurrencyMgr.h"
#include "economy/LineInfo.h"
#include "economy/ToolMgr.h"
#include "engine/audio/Haptics.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/DeckNodes.h"
#include "ui/ColorMgr.h"
#include "ui/MsgTipWindow.h"
#include "ui/SoundMgr.h"

namespace {
constexpr const char* kOwner = "LineView";
constexpr float kBuiltFrom = 0.85f, kBuiltSeconds = 0.3f;
}  // namespace

void LineView::SetData(engine::Node* item, LineInfo* line) {
    itemGO = item;
    info = line;
    lockGO = deck::FindChild(itemGO, "UnlockRoot", kOwner);
    unlockGO = deck::FindChild(itemGO, builtGroup_, kOwner);
    engine::Node* button = deck::FindChild(lockGO, "Canvas/btnUnlock", kOwner);
    btnUnlock = button ? button->GetComponent<engine::ui::Button>() : nullptr;
    imgUnlock = button ? button->GetComponent<engine::ui::Image>() : nullptr;
    shaUnlock = deck::FindComponent<engine::ui::Image>(lockGO, "Canvas/shadow", kOwner);
    imgL = deck::FindComponent<engine::ui::Image>(lockGO, "Canvas/btnUnlock/L", kOwner);
    txtCost = deck::FindComponent<engine::ui::Text>(lockGO, "Canvas/txtCost", kOwner);
    if (btnUnlock) btnUnlock->onClick.AddListener(this, &LineView::OnUnlockClick);
    // Starting from the model's present state keeps a line that was already built from playing the
    // grow-in on its first Refresh.
    shownState_ = info ? info->State() : UnlockState::Lock;
    shownCost_ = -1;
}

void LineView::Clear() {
    if (btnUnlock) btnUnlock->onClick.RemoveListener(this, &LineView::OnUnlockClick);
    // A grow-in may be stopped halfway, for example at scale 0.9, so the scale is put back to 1
    // for the object's next use.
    if (unlockGO) {
        engine::Tweens::KillAll(unlockGO);
        unlockGO->SetLocalScale(1.0f);
    }
    btnUnlock = nullptr;
    info = nullptr;
}

engine::Node* LineView::GetBtnPoint() const {
    return btnUnlock ? &btnUnlock->GetNode() : nullptr;
}

void LineView::Refresh() {
    if (!info) return;
    UnlockState state = info->State();
    // In any state other than WaitUnlock and Unlock both groups are hidden.
    deck::SetActive(lockGO, state == UnlockState::WaitUnlock);
    deck::SetActive(unlockGO, state == UnlockState::Unlock);
    // Only the change into Unlock starts the grow-in; shownState_ is updated right after, so later
    // refreshes do not repeat it.
    if (state == UnlockState::Unlock && shownState_ != UnlockState::Unlock) ShowBuilt();
    shownState_ = state;

    double cost = info->GetUnlockCost();
    if (cost != shownCost_) {
        deck::SetText(txtCost, cost == 0 ? std::string("Free") : ToolMgr::ACNum(cost, false, 3));
        shownCost_ = cost;
    }
    // Done on every call, outside the cost check, because gold changes while the price stays the
    // same. TryUnlock uses the same comparison, so the colour matches what a click will do.
    const ColorMgr::ButtonColors& colors = ColorMgr::Buy(CurrencyMgr::Instance().Gold() >= cost);
    deck::SetColor(imgUnlock, colors.button);
    deck::SetColor(shaUnlock, colors.shadow);
    deck::SetColor(imgL, colors.decoration);
}

void LineView::ShowBuilt() {
    if (!unlockGO) return;
    // A scale tween still running would fight the new one over the same value.
    engine::Tweens::KillAll(unlockGO);
    unlockGO->SetLocalScale(kBuiltFrom);
    engine::Tweens::Scale(*unlockGO, 1.0f, kBuiltSeconds).SetEase(engine::Ease::OutQuad);
}

void LineView::TryUnlock() {
    if (!info) return;
    // Exact change is enough: 100 gold buys a line that costs 100, while 99 brings the tip. No
    // gold is taken in this method; the purchase is handed to the model.
    if (CurrencyMgr::Instance().Gold() >= info->GetUnlockCost()) {
        SoundMgr::Instance().PlaySound("unlock");
        engine::Haptics::LightTap();
        info->Unlock(false);
    } else {
        SoundMgr::Instance().PlaySound("click");
        MsgTipWindow::Instance().SetTip(NOT_ENOUGH_MONEY);
    }
}
