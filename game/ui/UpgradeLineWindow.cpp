/*
 * Drives a bottom sheet that lists the upgrade lines of one panel at a time. A SetUpgrade message
 * picks the panel, gives back the old rows and builds new ones from pooled objects; the other row
 * messages then refresh those rows in place. Two transforms move independently: the outer one
 * slides on opening and closing, while the inner one is lifted above the banner, so neither
 * movement overwrites the other. The tutorial is advanced from here and also decides when the
 * close button works.
 */
#include "ui/UpgradeLineWindow.h"

#include "battle/BattleMgr.h"
#include "economy/GuideState.h"
#include "economy/UpgradeLineMgr.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/ObjectPool.h"
#include "shell/Send.h"
#include "ui/Util.h"

namespace {
constexpr const char* kRowGroup = "UI";
constexpr const char* kRowName = "option";
}  // namespace

void UpgradeLineWindow::InitCtrl() {
    root = FindCtrl<engine::ui::RectTransform>("Root");
    rectTrans = FindCtrl<engine::ui::RectTransform>("Root/BG");
    btnClose = FindCtrl<engine::ui::Button>("Root/BG/btnClose");
    txtTitle = FindCtrl<engine::ui::Text>("Root/BG/TitleBar/txtTitle");
    if (auto* runway = FindCtrl<engine::ui::RectTransform>("Root/BG/Runway")) {
        runwayGO = &runway->GetNode();
        runwayRoot = runwayGO->Find("Content");
    }
    if (auto* worker = FindCtrl<engine::ui::RectTransform>("Root/BG/Worker")) {
        workerGO = &worker->GetNode();
        workerRoot = workerGO->Find("Content");
    }
    // The resting height has to be read before PlaceSheet moves the sheet, because PlaceSheet adds
    // the banner's lift to this value on each call.
    if (rectTrans) defaultY = rectTrans->AnchoredPosition().y;
    Provide();
}

void UpgradeLineWindow::OnPreOpen() {
    // Without this reset, a window closed by the slide and opened again would ignore its close
    // button.
    closing_ = false;
    PlaceSheet();
}

void UpgradeLineWindow::OnOpen() {
    if (!root) return;
    // The root jumps to the hidden height and slides up to 0, keeping its x. The tutorial moves on
    // only when the slide has completed, and only if it stands at the opening step.
    root->SetAnchoredPosition(engine::Vec2(root->AnchoredPosition().x, kHiddenY));
    Slide(0.0f, [] {
        const GuideState& guide = GuideState::Get();
        if (guide.IsGuide() && guide.GuideNum() == GUIDE_OPEN_STEP)
            Send::SendMsg(SendType::NextGuide);
    });
}

// Moves the root from wherever it stands now to `toY`, then runs `done`. The root must exist; both
// callers check it first.
void UpgradeLineWindow::Slide(float toY, std::function<void()> done) {
    engine::ui::RectTransform* rect = root;
    // A tap on close during the opening slide would otherwise leave two tweens writing the same
    // position.
    engine::Tweens::KillAll(rect);
    engine::Vec2 to(rect->AnchoredPosition().x, toY);
    engine::Tweens::To<engine::Vec2>(
        [rect] { return rect->AnchoredPosition(); },
        [rect](const engine::Vec2& p) { rect->SetAnchoredPosition(p); }, to, kSlideSeconds)
        .SetEase(engine::Ease::OutQuad)
        .SetTarget(rect)
        .BindTo(rect->GetNode())
        .SetUnscaled()
        .OnComplete(std::move(done));
}

void UpgradeLineWindow::InitMsg() {
    ListenButtons(this, true, {{btnClose, &UpgradeLineWindow::OnCloseClick}});
    Send::RegisterMsg(SendType::SetUpgrade, this, &UpgradeLineWindow::SetUpgrade);
    Send::RegisterMsg(SendType::UpgradeSuccess, this, &UpgradeLineWindow::Refresh);
    Send::RegisterMsg(SendType::GoldChange, this, &UpgradeLineWindow::Refresh);
    Send::RegisterMsg(SendType::FloorPrestigeUpgrade, this, &UpgradeLineWindow::Refresh);
    Send::RegisterMsg(SendType::ChangeBottomHeight, this, &UpgradeLineWindow::ChangeBottomHeight);
}

// Mirrors InitMsg pair by pair; a message added there has to be removed here as well.
void UpgradeLineWindow::ClearMsg() {
    ListenButtons(this, false, {{btnClose, &UpgradeLineWindow::OnCloseClick}});
    Send::UnregisterMsg(SendType::SetUpgrade, this, &UpgradeLineWindow::SetUpgrade);
    Send::UnregisterMsg(SendType::UpgradeSuccess, this, &UpgradeLineWindow::Refresh);
    Send::UnregisterMsg(SendType::GoldChange, this, &UpgradeLineWindow::Refresh);
    Send::UnregisterMsg(SendType::FloorPrestigeUpgrade, this, &UpgradeLineWindow::Refresh);
    Send::UnregisterMsg(SendType::ChangeBottomHeight, this, &UpgradeLineWindow::ChangeBottomHeight);
}

void UpgradeLineWindow::SetUpgrade(const Args& objs) {
    if (IsEmpty()) return;
    curType = objs.Enum<UsingType>(0);
    if (runwayGO) runwayGO->SetActive(curType == UsingType::Runway);
    if (workerGO) workerGO->SetActive(curType == UsingType::Worker);
    // The old rows must go before RefreshList, since RefreshPanel takes a holder with children as
    // already built and would only refresh them.
    ClearAll();
    RefreshList();
    Util::SetText(txtTitle, curType == UsingType::Runway ? "Take-off Runway" : "Worker");
}

void UpgradeLineWindow::Refresh(const Args& /*args*/) {
    RefreshList();
}

void UpgradeLineWindow::RefreshList() {
    if (curType == UsingType::Worker)
        RefreshWorker();
    else
        RefreshRunway();
}

void UpgradeLineWindow::RefreshRunway() {
    RefreshPanel(UsingType::Runway, runwayRoot, runwayViewList);
}

void UpgradeLineWindow::RefreshWorker() {
    RefreshPanel(UsingType::Worker, workerRoot, workerViewList);
}

void UpgradeLineWindow::RefreshPanel(UsingType type, engine::Node* holder, ViewList& list) {
    if (!holder) return;
    // The holder's child count, not the list, decides between refreshing and building, so nothing
    // else may be placed under the holder.
    if (holder->ChildCount() > 0) {
        for (auto& view : list)
            view->Refresh();
        return;
    }
    for (UpgradeLineInfo* line : UpgradeLineMgr::Instance().GetListByUsingType(type)) {
        engine::Node* row = ObjectPool::Instance().Get(kRowGroup, kRowName, holder, true);
        // Building stops at the first row the pool cannot give; the rows made so far stay.
        if (!row) return;
        row->SetLocalScale(1.0f);
        list.push_back(std::make_unique<UpgradeLineItemView>(row, line));
    }
}

void UpgradeLineWindow::ClearAll() {
    for (ViewList* list : {&workerViewList, &landViewList, &runwayViewList}) {
        // Recycle comes before clear: destroying a view does not return its row object to the pool
        // by itself.
        for (auto it = list->rbegin(); it != list->rend(); ++it)
            (*it)->Recycle();
        list->clear();
    }
}

void UpgradeLineWindow::ChangeBottomHeight(const Args& /*objs*/) {
    // The sheet moves first, so that listeners of RefreshGuide find its buttons at their new
    // place.
    PlaceSheet();
    Send::SendMsg(SendType::RefreshGuide);
}

void UpgradeLineWindow::PlaceSheet() {
    if (!rectTrans) return;
    // Computed from the resting height and not from the current one, so repeated calls do not add
    // up: a rest of 10 and a lift of 50 give 60 each time.
    rectTrans->SetAnchoredPosition(engine::Vec2(rectTrans->AnchoredPosition().x,
                                                defaultY + BattleMgr::Instance().BannerLift()));
}

void UpgradeLineWindow::OnCloseClick() {
    Util::PlayClick();
    const GuideState& guide = GuideState::Get();
    if (guide.IsGuide()) {
        // At any other tutorial step the tap only clicks, and the sheet stays.
        if (guide.GuideNum() != GUIDE_CLOSE_STEP) return;
        Send::SendMsg(SendType::NextGuide);
    }
    // A second tap during the closing slide would start that slide again.
    if (closing_) return;
    if (!root) {
        CloseWindow();
        return;
    }
    closing_ = true;
    // The window closes only after the sheet has slid out of view.
    Slide(kHiddenY, [this] { CloseWindow(); });
}

// Outside the tutorial this closes at once, without the click sound or the slide.
void UpgradeLineWindow::OnEmptyClick() {
    if (GuideState::Get().IsGuide())
        OnCloseClick();
    else
        CloseWindow();
}

// Null until the worker panel has built its rows, and again after ClearAll.
engine::Node* UpgradeLineWindow::GetFirstButtonPoint() const {
    return workerViewList.empty() ? nullptr : workerViewList.front()->GetButtonPoint();
}

engine::Node* UpgradeLineWindow::GetCloseBtnPoint() const {
    return btnClose ? &btnClose->GetNode() : nullptr;
}
