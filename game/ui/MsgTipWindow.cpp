#include "ui/MsgTipWindow.h"

#include "engine/core/Log.h"

void MsgTipWindow::SetTip(const std::string& tipDesc) {
    if (IsEmpty()) return;
    WindowMgr::Instance().OpenWindow<MsgTipWindow>();
    tipText_ = tipDesc;
    engine::Log::Info("MsgTipWindow: " + tipDesc);
}
