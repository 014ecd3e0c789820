#include "ui/ResetFloorWindow.h"

void ResetFloorWindow::SetData(LineInfo* floorInfo) {
    if (IsEmpty()) return;
    floorInfo_ = floorInfo;
}
