/*
 * Turns seconds away into coins and pays them out once, times 1, 2 or 3 depending on how the
 * window is left. OpenWindow computes the amount and sets hasOffer_; the buttons and OnPreClose
 * all end in Collect, which clears it, so the first caller decides the factor. A button therefore
 * has to collect before it closes, or OnPreClose would already have paid the single amount.
 */
#include "ui/OfflineWindow.h"

#include <cmath>

#include "economy/CurrencyMgr.h"
#include "economy/ToolMgr.h"
#include "economy/WorldMgr.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rewards/ADMgr.h"
#include "ui/CoinFlight.h"
#include "ui/MsgTipWindow.h"
#include "ui/SoundMgr.h"
#include "ui/Util.h"

namespace {

constexpr const char* kButtons = "Root/BG/Buttons/";

std::string Button(const char* name) {
    return std::string(kButtons) + name;
}

}  // namespace

void OfflineWindow::InitCtrl() {
    txtCount = FindCtrl<engine::ui::Text>("Root/BG/txtCount");
    btnAD = FindCtrl<engine::ui::Button>(Button("btnAD"));
    btnDiamond = FindCtrl<engine::ui::Button>(Button("btnDiamond"));
    txtCost = FindCtrl<engine::ui::Text>(Button("btnDiamond/Cost/txtCost"));
    btnClose = FindCtrl<engine::ui::Button>(Button("btnClose"));
}

void OfflineWindow::OpenWindow(std::int64_t _offlineTime) {
    if (IsEmpty()) return;
    double add = WorldMgr::Instance().SecondIncome() * static_cast<double>(_offlineTime);
    // Written as !(add > 0) so that NaN is refused along with zero and negative income; isfinite
    // then keeps infinity out of the coins.
    if (!(add > 0) || !std::isfinite(add)) return;
    if (hasOffer_ && HasOpen()) {
        engine::Log::Info("OfflineWindow: " + ToolMgr::ACNum(add) + " more on the open offer");
        // The offer keeps its number, so an advertisement started before the addition still counts
        // and doubles the whole sum: 100 on offer plus 50 more pays 300.
        reward += add;
        RefreshReward();
        return;
    }
    reward = add;
    hasOffer_ = true;
    ++offer_;
    RefreshReward();
    WindowMgr::Instance().OpenWindow<OfflineWindow>();
}

void OfflineWindow::RefreshReward() {
    if (txtCount) txtCount->SetText(ToolMgr::ACNum(reward, false, 3));
    if (txtCost) txtCost->SetText(std::to_string(diamondCost));
}

void OfflineWindow::InitMsg() {
    Buttons(true);
}

void OfflineWindow::ClearMsg() {
    Buttons(false);
}

void OfflineWindow::Buttons(bool listen) {
    ListenButtons(this, listen,
                  {{btnClose, &OfflineWindow::OnBtnClose},
                   {btnAD, &OfflineWindow::OnBtnAD},
                   {btnDiamond, &OfflineWindow::OnBtnDiamond}});
}

void OfflineWindow::Collect(int mul) {
    if (!hasOffer_) return;
    // Cleared before the payout, so that the Collect(1) reached through OnPreClose finds nothing
    // left.
    hasOffer_ = false;
    CurrencyMgr::Instance().AddCoin(reward * mul);
    SoundMgr::Instance().PlaySound("money");
    if (txtCount) PostGoldFlight(txtCount->GetNode(), FLY_COINS);
}

void OfflineWindow::OnBtnClose() {
    Util::PlayClick();
    Collect(1);
    CloseWindow();
}

void OfflineWindow::OnBtnAD() {
    Util::PlayClick();
    // Copied at the tap, because offer_ read later through this would be compared with itself. If
    // offer 3 was tapped and offer 4 is open when the condition is asked, 4 == 3 fails and nothing
    // is paid for it.
    int offer = offer_;
    ADMgr::Instance().CheckShowRewardAD(
        AdType::Offline,
        [this] {
            Collect(2);
            CloseWindow();
        },
        [this, offer] { return hasOffer_ && HasOpen() && offer_ == offer; });
}

void OfflineWindow::OnBtnDiamond() {
    Util::PlayClick();
    CurrencyMgr& currency = CurrencyMgr::Instance();
    // Exactly 50 diamonds are enough; with 49 only the tip appears, and the offer stays open for
    // the other buttons.
    if (currency.Diamond() < diamondCost) {
        MsgTipWindow::Instance().SetTip(DescType::NotEnoughDiamond);
        return;
    }
    currency.MinusDiamond(diamondCost, DiamondSource::Offline);
    Collect(3);
    CloseWindow();
}

// However the window goes (a state switch, a restart), an offer still open is collected once.
void OfflineWindow::OnPreClose() {
    Collect(1);
}
