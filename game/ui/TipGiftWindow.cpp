/*
 * Offers a cash gift with a plain collect button and a multiplied one behind an advertisement.
 * OpenWindow checks and takes the tip, fixes the amount and fills the texts before the window
 * opens; both buttons end in Collect, which differs only by its factor. The offer number ties a
 * pending advertisement to the opening it was started from.
 */
#include "ui/TipGiftWindow.h"

#include "economy/CurrencyMgr.h"
#include "economy/ToolMgr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "rewards/ADMgr.h"
#include "ui/CoinFlight.h"
#include "ui/PopInOut.h"
#include "ui/SoundMgr.h"

void TipGiftWindow::InitCtrl() {
    TipWindow::InitCtrl();
    btnAD = FindCtrl<engine::ui::Button>("Root/BG/btnAD");
    txtDesc = FindCtrl<engine::ui::Text>("Root/BG/txtDesc");
    txtReward = FindCtrl<engine::ui::Text>("Root/BG/txtReward");
    txtADMul = FindCtrl<engine::ui::Text>("Root/BG/btnAD/txtMul");
    txtADCount = FindCtrl<engine::ui::Text>("Root/BG/btnAD/txt");
}

void TipGiftWindow::OpenWindow(TipInfo* info) {
    // Only a tip of the wrong kind is handled here and given back by Recycle; null goes on to
    // Take, which reports it.
    if (info && info->tipType != TipType::Gift) {
        engine::Log::Error("TipGiftWindow: a hint is no gift");
        info->Recycle();
        return;
    }
    if (!Take(info, "tipGiftInfo cant be null")) return;
    tipGiftInfo = static_cast<TipGiftInfo*>(info);
    ++offer_;
    // Worked out once, so the sum paid is the sum shown even if income changes meanwhile: a reward
    // of 500 pays 500, or 5000 with the advertisement.
    reward = tipGiftInfo->GetRewardCount();
    SetIcon(tipGiftInfo->GetIconStr(false, 0));
    Util::SetText(txtDesc, tipGiftInfo->refTipGift.Desc);
    Util::SetPlainText(txtReward, ToolMgr::ACNum(reward, false, 3));
    Util::SetPlainText(txtADMul, "x" + ToolMgr::ACNum(adMul, false, 3));
    Util::SetPlainText(txtADCount, ToolMgr::ACNum(reward * adMul, false, 3));
    WindowMgr::Instance().OpenWindow<TipGiftWindow>();
}

void TipGiftWindow::OnPreOpen() {
    TipWindow::OnPreOpen();
    engine::Node* ok = btnOK ? &btnOK->GetNode() : nullptr;
    PopInOut::Set(ok, false, false);
    okDelay_.Kill();
    // A tween with an empty step serves as a timer on real time. It is bound to the window's node
    // and shows the collect button when it completes.
    okDelay_ = engine::Tweens::Value(0.0f, 1.0f, OK_DELAY_SECONDS, [](float) {})
                   .SetUnscaled()
                   .BindTo(GetNode())
                   .OnComplete([ok] { PopInOut::Set(ok, true); });
}

void TipGiftWindow::OnPreClose() {
    // Stops the timer, so a window closed within the two seconds does not bring its collect button
    // up afterwards.
    okDelay_.Kill();
    TipWindow::OnPreClose();
    tipGiftInfo = nullptr;
}

void TipGiftWindow::Buttons(bool listen) {
    TipWindow::Buttons(listen);
    ListenButtons(this, listen, {{btnAD, &TipGiftWindow::OnBtnAD}});
}

void TipGiftWindow::OnBtnOK() {
    Util::PlayClick();
    Collect(1);
}

void TipGiftWindow::OnBtnAD() {
    Util::PlayClick();
    // Copied by value, so the condition below compares the offer at the tap with the present one.
    // If the window was closed and opened for another gift, the numbers differ and the condition
    // fails.
    int offer = offer_;
    ADMgr::Instance().CheckShowRewardAD(
        AdType::TipGift, [this] { Collect(adMul); },
        [this, offer] { return HasOpen() && offer_ == offer && tipGiftInfo; });
}

void TipGiftWindow::Collect(double factor) {
    // The flight starts from the advertisement button's place for both ways of collecting, and is
    // posted while the window is still open. The credit below does not depend on it.
    if (btnAD) PostGoldFlight(btnAD->GetNode(), FLY_COINS);
    CurrencyMgr::Instance().AddCoin(reward * factor);
    SoundMgr::Instance().PlaySound("money");
    CloseWindow();
}
