#include "ui/Showcase.h"

#include "economy/WorldMgr.h"
#include "shell/Send.h"
#include "ui/FlyRewardWindow.h"
#include "ui/LanguageMgr.h"
#include "ui/LanguageWindow.h"
#include "ui/MsgTipWindow.h"
#include "ui/OfflineWindow.h"
#include "ui/SaveCodeWindow.h"
#include "ui/SettingWindow.h"
#include "ui/SponsorCardWindow.h"
#include "ui/WindowMgr.h"

namespace {

// The first landing strip bought, so that the deck earns.
void EnsureIncome() {
    WorldInfo* world = WorldMgr::Instance().GetCurInfo();
    LineInfo* strip = world ? world->landInfo.GetLineInfo(0) : nullptr;
    if (strip && !strip->IsUnlocked()) strip->Unlock(true);
}

}  // namespace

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
    } else if (name == "OfflineWindow") {
        EnsureIncome();
        OfflineWindow::Instance().OpenWindow(300);
    } else if (name == "SponsorCardWindow") {
        SponsorCardWindow::Instance().ShowBreak("Offline", nullptr, nullptr);
    } else if (name == "FlyRewardWindow") {
        EnsureIncome();
        FlyRewardWindow::Instance().OpenWindow(FlyRewardType::Coin,
                                               WorldMgr::Instance().SecondIncome() * 100);
    } else if (name == "FlyReward") {
        EnsureIncome();
        Send::SendMsg(SendType::ShowFlyReward);
    } else if (!name.empty()) {
        windows.OpenWindow(name);
    }
}
