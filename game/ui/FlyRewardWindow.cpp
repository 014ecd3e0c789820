/*
 * Offers one of three rewards and grants it once an advertisement has been watched. OpenWindow
 * stores the offer and fills in the texts before it asks WindowMgr to show the window; a tap on
 * the reward button goes to ADMgr, whose success callback runs Grant. Grant reads the stored type
 * and amount, not copies taken at the tap, so a check on the offer number ties the callback to the
 * opening it came from.
 */
#include "ui/FlyRewardWindow.h"

#include "economy/CurrencyMgr.h"
#include "economy/ToolMgr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rewards/ADMgr.h"
#include "scene/CameraMgr.h"
#include "shell/Send.h"
#include "ui/CoinFlight.h"
#include "ui/SoundMgr.h"
#include "ui/Util.h"

namespace {

// By FlyRewardType: the panel, title, description and reward text, and the placement.
struct OfferText {
    const char* panel;
    const char* title;
    const char* desc;
    // Empty for Coin, whose amount is formatted in OpenWindow.
    const char* reward;
    AdType placement;
};
// The order has to match the values of FlyRewardType, which index this table, and `offers` in the
// window follows the same order.
constexpr OfferText kOffers[] = {
    {"Coin", "Free Cash", "Get extra cash!", "", AdType::FlyReword_Coin},
    {"DoubleGain", "DOUBLE GAIN", "Income X2 for 3 MINS!", "3 MINUTE",
     AdType::FlyReword_DoubleGain},
    {"Boost", "SPEED UP", "Speed up for 3 MINS!", "3 MINUTE", AdType::FlyReword_Boost},
};

// There is no range check: `type` must be one of the three values that have a row.
const OfferText& TextOf(FlyRewardType type) {
    return kOffers[static_cast<int>(type)];
}

}  // namespace

void FlyRewardWindow::InitCtrl() {
    bg = GetNode().Find("Root/BG");
    btnClose = FindCtrl<engine::ui::Button>("Root/BG/btnClose");
    txtTitle = FindCtrl<engine::ui::Text>("Root/BG/TitleBar/txtTitle");
    txtDesc = FindCtrl<engine::ui::Text>("Root/BG/txtDesc");
    txtReward = FindCtrl<engine::ui::Text>("Root/BG/txtReward");
    // For the first row this looks up "Root/BG/Coin" and the button "Root/BG/Coin/btnAD".
    for (int i = 0; i < 3; ++i) {
        std::string panel = std::string("Root/BG/") + kOffers[i].panel;
        offers[i].panel = GetNode().Find(panel);
        offers[i].button = FindCtrl<engine::ui::Button>(panel + "/btnAD");
    }
}

void FlyRewardWindow::OpenWindow(FlyRewardType type, double _reward) {
    if (IsEmpty()) return;
    curRewardType = type;
    reward = _reward;
    // From here on, callbacks of an earlier offer no longer match.
    ++offer_;
    // Just the panel of this offer stays active, and with it the one button that can be tapped.
    for (int i = 0; i < 3; ++i)
        if (offers[i].panel) offers[i].panel->SetActive(i == static_cast<int>(type));
    const OfferText& text = TextOf(type);
    Util::SetText(txtTitle, text.title);
    Util::SetText(txtDesc, text.desc);
    if (txtReward) {
        if (type == FlyRewardType::Coin)
            txtReward->SetText(ToolMgr::ACNum(reward, false, 3));
        else
            Util::SetText(txtReward, text.reward);
        txtReward->GetNode().SetActive(type == FlyRewardType::Coin);
    }
    WindowMgr::Instance().OpenWindow<FlyRewardWindow>();
}

void FlyRewardWindow::OnPreOpen() {
    if (bg) bg->SetLocalScale(engine::Vec3(CameraMgr::Instance().windowScale));
}

void FlyRewardWindow::InitMsg() {
    Buttons(true);
}

void FlyRewardWindow::ClearMsg() {
    Buttons(false);
}

// The three reward buttons share a handler, which learns the offer from curRewardType rather than
// from the button.
void FlyRewardWindow::Buttons(bool listen) {
    ListenButtons(this, listen,
                  {{btnClose, &FlyRewardWindow::OnBtnClose},
                   {offers[0].button, &FlyRewardWindow::OnBtnReward},
                   {offers[1].button, &FlyRewardWindow::OnBtnReward},
                   {offers[2].button, &FlyRewardWindow::OnBtnReward}});
}

void FlyRewardWindow::OnBtnReward() {
    Util::PlayClick();
    // Copied so that the check below compares the offer at the tap with the current one. If offer
    // 4 is closed and offer 5 opened meanwhile, HasOpen() is true again, but 5 differs from 4 and
    // the check fails.
    int offer = offer_;
    ADMgr::Instance().CheckShowRewardAD(
        TextOf(curRewardType).placement, [this] { Grant(); },
        [this, offer] { return HasOpen() && offer_ == offer; });
}

// The boosts are only announced by message, while cash is credited right here. The coin flight is
// posted before CloseWindow, so its start is measured while the window is still up.
void FlyRewardWindow::Grant() {
    switch (curRewardType) {
        case FlyRewardType::Boost:
            Send::SendMsg(SendType::OpenBoost);
            SoundMgr::Instance().PlaySound("upgrade");
            break;
        case FlyRewardType::DoubleGain:
            Send::SendMsg(SendType::OpenDoubleGain);
            SoundMgr::Instance().PlaySound("upgrade");
            break;
        case FlyRewardType::Coin:
            CurrencyMgr::Instance().AddCoin(reward);
            SoundMgr::Instance().PlaySound("money");
            if (txtReward) PostGoldFlight(txtReward->GetNode(), FLY_COINS);
            break;
    }
    CloseWindow();
}

void FlyRewardWindow::OnBtnClose() {
    Util::PlayClick();
    CloseWindow();
}
