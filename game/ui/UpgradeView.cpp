/*
 * Draws one research into a reusable row and turns taps on its buttons into upgrades. The
 * constructor finds the controls and hooks the buttons once; SetData sets what is fixed for a
 * research, and Refresh sets what changes with level and balance. Refresh also stores whether a
 * level can be bought, and the buy button goes by that stored answer, so a tap agrees with the
 * grey state on screen. The handlers do not redraw the row themselves; that takes another Refresh.
 */
#include "ui/UpgradeView.h"

#include "economy/ToolMgr.h"
#include "economy/UpgradeInfo.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/ADMgr.h"
#include "scene/DeckNodes.h"
#include "ui/CoinBurstUI.h"
#include "ui/MsgTipWindow.h"
#include "ui/SettingsMgr.h"
#include "ui/SoundMgr.h"
#include "ui/Util.h"

namespace {

constexpr const char* kOwner = "UpgradeView";

template <typename T>
T* Control(engine::Node* row, const char* path) {
    return deck::FindComponent<T>(row, path, kOwner);
}

}  // namespace

UpgradeView::UpgradeView(engine::Node* row) : itemGO(row) {
    imgIcon = Control<engine::ui::Image>(row, "icon");
    txtName = Control<engine::ui::Text>(row, "txtName");
    txtLv = Control<engine::ui::Text>(row, "txtLv");
    txtDesc = Control<engine::ui::Text>(row, "txtDesc");
    imgProgress = Control<engine::ui::Image>(row, "bar/fill");
    txtProfit = Control<engine::ui::Text>(row, "bar/txtProfit");
    btnBuy = Control<engine::ui::Button>(row, "btnBuy");
    imgCurrency = Control<engine::ui::Image>(row, "btnBuy/icon");
    txtCost = Control<engine::ui::Text>(row, "btnBuy/txtCost");
    grayGO = deck::FindChild(row, "btnBuy/gray", kOwner);
    btnAD = Control<engine::ui::Button>(row, "btnAD");
    txtAD = Control<engine::ui::Text>(row, "btnAD/txt");
    finishGO = deck::FindChild(row, "finish", kOwner);
    lockGO = deck::FindChild(row, "lock", kOwner);
    moneyFX = deck::FindChild(row, "moneyFX", kOwner);
    // One hook per row object is enough: the handlers read `info` at the time of the tap, so
    // rebinding the row needs no new listeners.
    if (btnBuy) btnBuy->onClick.AddListener(this, &UpgradeView::OnBuyClick);
    if (btnAD) btnAD->onClick.AddListener(this, &UpgradeView::OnADClick);
    Util::SetTextFormat(txtAD, "level+{0}", {"1"});
}

void UpgradeView::SetData(UpgradeInfo* research) {
    // The effect is switched off only when the row changes to another research; a redraw of the
    // same one lets it play on.
    if (info != research) deck::SetActive(moneyFX, false);
    info = research;
    if (!info) return;
    const RefUpgrade& row = info->refUpgrade;
    if (imgIcon) imgIcon->SetSprite("UI/" + row.Icon);
    if (imgCurrency) imgCurrency->SetSprite(info->IsEpic() ? "UI/diamond_11" : "UI/coin_02");
    Util::SetText(txtName, row.Name);
    Refresh();
}

void UpgradeView::Refresh() {
    if (!info) return;
    Util::SetTextFormat(txtDesc, info->refUpgrade.Desc, {info->GetProfitStr(1)});
    Util::SetTextFormat(txtLv, "LV {0}", {std::to_string(info->Lv())});
    if (imgProgress) imgProgress->SetFillAmount(info->GetLvProgress());
    // At level 0 the bar carries no text.
    Util::SetPlainText(txtProfit, info->Lv() > 0 ? info->GetProfitStr(0) : std::string());
    Util::SetPlainText(txtCost, ToolMgr::ACNum(info->GetCost(), false, 3));

    canUpgrade_ = info->CanUpgrade();
    // Full progress hides both buttons and shows the finish mark; at 0.8, say, the buy button
    // stays, grey or not.
    const bool finished = info->GetLvProgress() >= 1.0f;
    deck::SetActive(grayGO, !canUpgrade_);
    deck::SetActive(lockGO, !info->IsUnLock());
    deck::SetActive(finishGO, finished);
    if (btnBuy) deck::SetActive(&btnBuy->GetNode(), !finished);
    if (btnAD)
        deck::SetActive(&btnAD->GetNode(),
                        !info->IsEpic() && !finished && info->CanFreeUpgradeCount());
}

void UpgradeView::OnBuyClick() {
    if (!info) return;
    if (!canUpgrade_) {
        // A grey button still answers: the click and what is missing.
        Util::PlayClick();
        // A research at its maximum gets only the click, as no balance is missing.
        if (!info->IsMax())
            MsgTipWindow::Instance().SetTip(info->IsEpic() ? DescType::NotEnoughDiamond
                                                           : DescType::NotEnoughMoney);
        return;
    }
    SoundMgr::Instance().PlaySound("upgrade");
    SettingsMgr::Instance().Vibrate();
    if (btnBuy) deck::PopButton(&btnBuy->GetNode());
    CoinBurstUI::Play(moneyFX);
    info->Upgrade(false);
}

void UpgradeView::OnADClick() {
    if (!info) return;
    // Sound and vibration answer the tap itself, before the advertisement is offered.
    SoundMgr::Instance().PlaySound("upgrade");
    SettingsMgr::Instance().Vibrate();
    // The list may bind this row to another research before the reward arrives. Capturing the
    // research instead of `this` gives the level to the one that was tapped; it must still exist
    // by then.
    UpgradeInfo* research = info;
    ADMgr::Instance().CheckShowRewardAD(AdType::FreeUpgrade,
                                        [research] { research->Upgrade(true); });
}
