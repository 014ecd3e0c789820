/*
 * Shows a waiting tip as a button in the HUD's column and, on a tap, hands it to the window for
 * its kind. Show fills the button; OnBtnTip empties it, lets the panel close the gap and then
 * opens the window. A null tipInfo marks a button with nothing to open.
 */
#include "ui/TipBtnView.h"

#include "economy/WorldMgr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "rewards/TipInfo.h"
#include "ui/GoldItemWindow.h"
#include "ui/PopInOut.h"
#include "ui/TipGiftWindow.h"
#include "ui/TipGuideWindow.h"
#include "ui/TipPanelProxy.h"
#include "ui/Util.h"

TipBtnView::TipBtnView(engine::Node& node, TipPanelProxy& panel) : go(&node), tipPanel(&panel) {
    if (engine::Node* button = node.Find("BtnInformation"))
        btnTip = button->GetComponent<engine::ui::Button>();
    if (engine::Node* icon = node.Find("BtnInformation/Image"))
        imgIcon = icon->GetComponent<engine::ui::Image>();
}

void TipBtnView::Listen(bool listen) {
    if (!btnTip) return;
    if (listen)
        btnTip->onClick.AddListener(this, &TipBtnView::OnBtnTip);
    else
        btnTip->onClick.RemoveListener(this, &TipBtnView::OnBtnTip);
}

void TipBtnView::Show(TipInfo* info) {
    tipInfo = info;
    isShow = true;
    // The world is noted when the tip appears, and a gold product's window later gets this number
    // even if the current world has changed since.
    factoryID = WorldMgr::Instance().CurWorldID();
    if (imgIcon) {
        std::string icon = info->GetIconStr(true, factoryID);
        // The sprite is set only when the icon's name differs from the one shown last.
        if (icon != iconStr_) imgIcon->SetSprite("UI/" + icon);
        iconStr_ = icon;
    }
    // Moves the button behind its siblings, so the newest tip stands last: among 4 children it
    // gets index 3.
    go->SetSiblingIndex(go->Parent() ? go->Parent()->ChildCount() - 1 : 0);
    PopInOut::Set(go, true);
}

void TipBtnView::OnBtnTip() {
    if (!tipInfo) return;
    Util::PlayClick();
    // The tip is kept locally because the button is freed before the window opens; a second tap
    // during the hiding then finds no tip and does nothing.
    TipInfo* info = tipInfo;
    tipInfo = nullptr;
    isShow = false;
    PopInOut::Set(go, false);
    tipPanel->Resize();
    if (info->tipType == TipType::Guide) {
        TipGuideWindow::Instance().OpenWindow(info);
        return;
    }
    // This cast relies on tips of other types than Guide being TipGiftInfo objects.
    auto* gift = static_cast<TipGiftInfo*>(info);
    if (gift->tipGift == TipGiftType::GoldProduct)
        GoldItemWindow::Instance().OpenWindow(gift, factoryID);
    else
        TipGiftWindow::Instance().OpenWindow(gift);
}
