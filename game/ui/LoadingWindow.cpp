/*
 * Resets the start-up card's bar before each opening, then moves it with the LoadingProgress
 * messages heard between InitMsg and ClearMsg.
 */
#include "ui/LoadingWindow.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "shell/Send.h"

void LoadingWindow::InitCtrl() {
    imgFill = FindCtrl<engine::ui::Image>("Root/Bar/imgFill");
}

void LoadingWindow::OnPreOpen() {
    if (imgFill) imgFill->SetFillAmount(0);
}

void LoadingWindow::InitMsg() {
    Send::RegisterMsg(SendType::LoadingProgress, this, &LoadingWindow::LoadingProgress);
}

void LoadingWindow::ClearMsg() {
    Send::UnregisterMsg(SendType::LoadingProgress, this, &LoadingWindow::LoadingProgress);
}

void LoadingWindow::LoadingProgress(const Args& args) {
    // Values outside 0 to 1 are clamped, so 1.2 shows a full bar.
    if (imgFill) imgFill->SetFillAmount(std::clamp(args.Float(0), 0.0f, 1.0f));
}
