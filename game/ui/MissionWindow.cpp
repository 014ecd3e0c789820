/*
 * Keeps one MissionView for each slot of MissionMgr's current list and animates the change when a
 * mission is completed. RefreshRows creates missing rows, fills them and sets their places. A tap
 * goes from the row to Collect, which completes the mission; the MissionComplete message then
 * starts the slide out, and its end refills the rows and starts the slide in. While animating_ is
 * set, taps collect nothing and value changes don't redraw the rows.
 */
#include "ui/MissionWindow.h"

#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "rewards/MissionMgr.h"
#include "scene/CameraMgr.h"
#include "scene/DeckNodes.h"
#include "shell/LocalAssetMgr.h"
#include "shell/Send.h"
#include "ui/CoinFlight.h"
#include "ui/SettingsMgr.h"
#include "ui/SoundMgr.h"
#include "ui/Util.h"

namespace {

constexpr const char* kRowPath = "Root/BG/missions/mission";
// Between the rows, and above the first.
constexpr float kRowGap = 16;
constexpr float kTopPadding = 10;

}  // namespace

MissionWindow::MissionWindow() = default;
MissionWindow::~MissionWindow() = default;

void MissionWindow::InitCtrl() {
    bgTrans = GetNode().Find("Root/BG");
    if (!bgTrans) engine::Log::Warning(GetNode().Name() + " has no control at Root/BG");
    btnClose = FindCtrl<engine::ui::Button>("Root/BG/btnClose");
    viewPrefab = GetNode().Find(kRowPath);
    if (!viewPrefab) engine::Log::Warning(GetNode().Name() + " has no control at " + kRowPath);
    // The row in the layout stays hidden and serves only for its parent and its height; the
    // visible rows are copies.
    deck::SetActive(viewPrefab, false);
}

void MissionWindow::OnPreOpen() {
    if (bgTrans) bgTrans->SetLocalScale(CameraMgr::Instance().windowScale);
    RefreshRows();
}

// A slide cut short by the closing leaves every row in its place.
void MissionWindow::OnPreClose() {
    slide_.Kill();
    // Otherwise only a finished slide clears this flag. Left set, it would keep Collect refusing
    // and RefreshRows from placing rows at the next opening.
    animating_ = false;
    for (const auto& view : views)
        if (view->rect) view->rect->SetAnchoredPosition({0, view->rect->AnchoredPosition().y});
}

// Rows are made on demand up to `index` and kept for reuse. Each sits behind its own pointer, so a
// view's address, held by its listener and by a running slide, survives growth of the vector. Null
// means that a row could not be made.
MissionView* MissionWindow::ViewAt(size_t index) {
    while (views.size() <= index) {
        if (!viewPrefab || !viewPrefab->Parent()) return nullptr;
        auto layout = LocalAssetMgr::Instance().Load_UI(WindowName());
        engine::Node* row =
            layout ? layout->InstantiatePart(kRowPath, viewPrefab->Parent()) : nullptr;
        if (!row) return nullptr;
        views.push_back(
            std::make_unique<MissionView>(row, [this](MissionView& view) { Collect(view); }));
    }
    return views[index].get();
}

void MissionWindow::RefreshRows() {
    const auto& slots = MissionMgr::Instance().CurMissionList();
    float pitch = 0;
    // The pitch is the row's height plus the gap. With a height of 100 it is 116, which puts the
    // rows at y -10, -126 and -242.
    if (auto* rect = viewPrefab ? viewPrefab->GetComponent<engine::ui::RectTransform>() : nullptr)
        pitch = rect->sizeDelta.y + kRowGap;
    for (size_t i = 0; i < slots.size(); ++i) {
        MissionView* view = ViewAt(i);
        if (!view) continue;
        view->SetData(slots[i].get());
        // During a slide the rows still get their data, but their positions are left to the tween.
        if (view->rect && !animating_) {
            engine::Vec2 at(0, -kTopPadding - pitch * static_cast<float>(i));
            view->rect->SetInitialAnchoredPosition(at);
            view->rect->SetAnchoredPosition(at);
        }
    }
    // Rows beyond the current slots are hidden, not destroyed.
    for (size_t i = slots.size(); i < views.size(); ++i)
        views[i]->SetData(nullptr);
}

void MissionWindow::InitMsg() {
    Buttons(true);
    Send::RegisterMsg(SendType::MissionComplete, this, &MissionWindow::MissionComplete);
    Send::RegisterMsg(SendType::MissionValueChange, this, &MissionWindow::MissionValueChange);
}

void MissionWindow::ClearMsg() {
    Buttons(false);
    Send::UnregisterMsg(SendType::MissionComplete, this, &MissionWindow::MissionComplete);
    Send::UnregisterMsg(SendType::MissionValueChange, this, &MissionWindow::MissionValueChange);
}

void MissionWindow::Buttons(bool listen) {
    ListenButtons(this, listen, {{btnClose, &MissionWindow::OnBtnClose}});
}

void MissionWindow::Collect(MissionView& view) {
    if (animating_ || !view.info || !view.info->CanComplete()) {
        Util::PlayClick();
        return;
    }
    SoundMgr::Instance().PlaySound("upgrade");
    SettingsMgr::Instance().Vibrate();
    // The flight is posted before CompleteMission, while the row's mission is still the one whose
    // reward is being paid.
    if (view.btnCollect) PostDiamondFlight(view.btnCollect->GetNode(), view.info->m_reward);
    view.info->CompleteMission();
}

void MissionWindow::MissionComplete(const Args& args) {
    // A negative slot counts as 0. A slot that has no row yet has nothing to slide, so the rows
    // are just refreshed.
    size_t slot = static_cast<size_t>(std::max(0, args.Int(0)));
    if (slot >= views.size()) {
        RefreshRows();
        return;
    }
    Slide(*views[slot], 0, SLIDE_X, true);
}

// Moves a row along x only. A completed row goes from 0 to 750, is refilled, then jumps to -750
// and returns to 0 through a second call with `out` false, which ends the chain.
void MissionWindow::Slide(MissionView& view, float from, float to, bool out) {
    engine::ui::RectTransform* rect = view.rect;
    if (!rect) {
        RefreshRows();
        return;
    }
    animating_ = true;
    // One tween serves all rows, so a new slide cuts off a running one; the refresh after the way
    // out puts the other rows back at x 0.
    slide_.Kill();
    rect->SetAnchoredPosition({from, rect->AnchoredPosition().y});
    slide_ = engine::Tweens::Value(from, to, SLIDE_SECONDS,
                                   [rect](float x) {
                                       rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
                                   })
                 .SetUnscaled()
                 .OnComplete([this, &view, out] {
                     // Cleared before RefreshRows, which would otherwise skip placing the rows;
                     // the Slide below sets it again.
                     animating_ = false;
                     if (!out) return;
                     RefreshRows();
                     Slide(view, -SLIDE_X, 0, false);
                 });
    if (view.go) slide_.BindTo(*view.go);
}

void MissionWindow::MissionValueChange(const Args&) {
    // Redrawing in mid-slide could put the next mission's text on the row that is still leaving.
    if (!animating_) RefreshRows();
}

void MissionWindow::OnBtnClose() {
    Util::PlayClick();
    CloseWindow();
}
