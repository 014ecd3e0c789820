/*
 * Fills the shared tip window with the chest's texts and, on OK, pays the amount and closes. The
 * reward is read once at opening, so the sum shown is the sum paid.
 */
#include "ui/GoldItemWindow.h"

#include "economy/CurrencyMgr.h"
#include "economy/ToolMgr.h"
#include "rewards/ADMgr.h"
#include "ui/CoinFlight.h"
#include "ui/SoundMgr.h"

void GoldItemWindow::InitCtrl() {
    TipWindow::InitCtrl();
    txtDesc = FindCtrl<engine::ui::Text>("Root/BG/txtDesc");
    txtReward = FindCtrl<engine::ui::Text>("Root/BG/txtReward");
}

void GoldItemWindow::OpenWindow(TipGiftInfo* info, int _factoryID) {
    // If Take refuses the info, the window isn't opened and the earlier values stay.
    if (!Take(info, "tipGiftInfo cant be null")) return;
    tipGiftInfo = info;
    factoryID = _factoryID;
    reward = info->GetRewardCount();
    Util::SetText(txtTitle, TITLE);
    Util::SetText(txtDesc, DESC);
    SetIcon(ICON);
    Util::SetPlainText(txtReward, ToolMgr::ACNum(reward, false, 3));
    Util::SetText(txtBtn, "Sell");
    WindowMgr::Instance().OpenWindow<GoldItemWindow>();
}

void GoldItemWindow::OnBtnOK() {
    Util::PlayClick();
    // Posted while the window is still open, as the flight starts from the reward text's place on
    // the screen.
    if (txtReward) PostGoldFlight(txtReward->GetNode(), FLY_COINS);
    CurrencyMgr::Instance().AddCoin(reward);
    SoundMgr::Instance().PlaySound("money");
    CloseWindow();
    // Comes after the payment and the closing, so neither waits for an advertisement.
    ADMgr::Instance().CheckShowInterAD();
}
