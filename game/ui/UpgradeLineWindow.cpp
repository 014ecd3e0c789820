#include "ui/UpgradeLineWindow.h"

#include "shell/Send.h"

void UpgradeLineWindow::SetUpgrade(const Args& objs) {
    if (IsEmpty()) return;
    curType = objs.Enum<UsingType>(0);
}

void UpgradeLineWindow::InitMsg() {
    Send::RegisterMsg(SendType::SetUpgrade, this, &UpgradeLineWindow::SetUpgrade);
}

void UpgradeLineWindow::ClearMsg() {
    Send::UnregisterMsg(SendType::SetUpgrade, this, &UpgradeLineWindow::SetUpgrade);
}
