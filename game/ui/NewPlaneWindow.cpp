/*
 * Shows one plane model, chosen by line index, on a stage that follows the rectangles of the
 * window's own controls. InitCtrl builds the stage, OnPreOpen scales the card and shows the stage,
 * and SetNew changes the model by message while the window listens. OK also moves the tutorial on
 * or, outside it, runs the advertisement check.
 */
#include "ui/NewPlaneWindow.h"

#include "economy/GuideState.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "rewards/ADMgr.h"
#include "scene/CameraMgr.h"
#include "scene/DeckNodes.h"
#include "shell/Send.h"
#include "ui/Util.h"
#include "ui/WindowModelStage.h"

void NewPlaneWindow::InitCtrl() {
    groupTrans = GetNode().Find("Root/BG");
    if (!groupTrans) engine::Log::Warning(GetNode().Name() + " has no control at Root/BG");
    btnOK = FindCtrl<engine::ui::Button>("Root/BG/btnOK");
    stage_ = WindowModelStage::Create(GetNode());
    // Without a stage modelRoot stays null, and opening and closing skip their stage calls.
    if (!stage_) return;
    stage_->Mirror("Card", FindCtrl<engine::ui::RectTransform>("Root/BG"));
    stage_->Mirror("Sky", FindCtrl<engine::ui::RectTransform>("Root/BG/show"));
    stage_->Mirror("SpotAfter", FindCtrl<engine::ui::RectTransform>("Root/BG/show/spot"));
    modelRoot =
        stage_->AddPlane(FindCtrl<engine::ui::RectTransform>("Root/BG/show/plane"), PLANE_WIDTH);
}

void NewPlaneWindow::OnPreOpen() {
    if (groupTrans) groupTrans->SetLocalScale(CameraMgr::Instance().windowScale);
    // lineIndex keeps its value between openings and is 0 at first, so this model stands until
    // SetNew brings another.
    deck::ShowOnly(modelRoot, lineIndex);
    if (stage_) stage_->Show(true);
}

void NewPlaneWindow::OnClose() {
    if (stage_) stage_->Show(false);
    BaseWindow::OnClose();
}

void NewPlaneWindow::InitMsg() {
    ListenButtons(this, true, {{btnOK, &NewPlaneWindow::OnOKClick}});
    Send::RegisterMsg(SendType::SetNew, this, &NewPlaneWindow::SetNew);
}

void NewPlaneWindow::ClearMsg() {
    ListenButtons(this, false, {{btnOK, &NewPlaneWindow::OnOKClick}});
    Send::UnregisterMsg(SendType::SetNew, this, &NewPlaneWindow::SetNew);
}

void NewPlaneWindow::SetNew(const Args& objs) {
    lineIndex = objs.Int(0);
    deck::ShowOnly(modelRoot, lineIndex);
}

void NewPlaneWindow::OnOKClick() {
    Util::PlayClick();
    const GuideState& guide = GuideState::Get();
    // Only the step that waits for this OK is advanced; during another step the button just closes
    // the window.
    if (guide.IsGuide() && guide.GuideNum() == GUIDE_OK_STEP) Send::SendMsg(SendType::NextGuide);
    CloseWindow();
    // While the guide still runs after the message and the close, no advertisement is asked for.
    if (guide.IsGuide()) return;
    ADMgr::Instance().CheckShowInterAD();
}

// Outside the guide such a tap skips the click sound and the advertisement check that OK makes.
void NewPlaneWindow::OnEmptyClick() {
    if (GuideState::Get().IsGuide())
        OnOKClick();
    else
        CloseWindow();
}

engine::Node* NewPlaneWindow::GetBtnPoint() const {
    return btnOK ? &btnOK->GetNode() : nullptr;
}
