#include "ui/UpgradeLineWindow.h"

void UpgradeLineWindow::SetUpgrade(const Args& objs) {
    if (IsEmpty()) return;
    curType = objs.Enum<UsingType>(0);
}
