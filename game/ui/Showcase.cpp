#include "ui/Showcase.h"

#include "ui/LanguageMgr.h"
#include "ui/LanguageWindow.h"
#include "ui/MsgTipWindow.h"
#include "ui/SaveCodeWindow.h"
#include "ui/SettingWindow.h"
#include "ui/WindowMgr.h"

void ShowForScreenshot(const std::string& name, int code) {
    if (code >= 0) LanguageMgr::Instance().SetCurLang(code);
    WindowMgr& windows = WindowMgr::Instance();
    if (name == "LanguageWindow") {
        windows.OpenWindow<SettingWindow>();
        windows.OpenWindow<LanguageWindow>();
    } else if (name == "SaveCodeWindow") {
        windows.OpenWindow<SettingWindow>();
        SaveCodeWindow::Instance().ShowExport();
    } else if (name == "MsgTipWindow") {
        windows.OpenWindow<SettingWindow>();
        MsgTipWindow::Instance().SetTip(DescType::NotEnoughMoney);
    } else if (!name.empty()) {
        windows.OpenWindow(name);
    }
}
