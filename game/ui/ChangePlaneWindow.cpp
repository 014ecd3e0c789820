#include "ui/ChangePlaneWindow.h"

void ChangePlaneWindow::SetChangePlane(int rankNum, int planeIndex) {
    if (IsEmpty()) return;
    WindowMgr& windows = WindowMgr::Instance();
    windows.CloseGroupWindow(0);
    windows.OpenWindow<ChangePlaneWindow>();
    rankNum_ = rankNum;
    planeIndex_ = planeIndex;
}
