/*
 * Connects the window's single button to the darkening: a press closes the window and then sends
 * EnableDark with the ResetWorld type. The handler resets nothing itself.
 */
#include "ui/ResetGameWindow.h"

#include "shell/Send.h"
#include "shell/SendEnums.h"
#include "ui/ListenButtons.h"

void ResetGameWindow::InitCtrl() {
    btnOK = FindCtrl<engine::ui::Button>("Root/BG/btnOK");
}

void ResetGameWindow::InitMsg() {
    Buttons(true);
}

void ResetGameWindow::ClearMsg() {
    Buttons(false);
}

void ResetGameWindow::Buttons(bool listen) {
    ListenButtons(this, listen, {{btnOK, &ResetGameWindow::OnOKClick}});
}

// No sound: the darkening that follows is the answer.
void ResetGameWindow::OnOKClick() {
    CloseWindow();
    Send::SendMsg(SendType::EnableDark, Args::Of(DarkType::ResetWorld, true));
}
