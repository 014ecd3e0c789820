/*
 * Lists the CEOs of CEOMgr as card rows and hires new ones. RefreshList is the single drawing
 * path: it runs before opening and again on each CEOUpgrade or DiamondChange message while the
 * window listens, pairing row i with CEO i. Rows are created on demand by ViewAt and kept for
 * reuse, and OnHire relies on the same pairing to find the card that was hired.
 */
#include "ui/CEOWindow.h"

#include "economy/ToolMgr.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "rewards/CEOMgr.h"
#include "scene/CameraMgr.h"
#include "scene/DeckNodes.h"
#include "shell/LocalAssetMgr.h"
#include "shell/Send.h"
#include "ui/MsgTipWindow.h"
#include "ui/SettingsMgr.h"
#include "ui/SoundMgr.h"
#include "ui/Util.h"

namespace {

constexpr const char* kRowPath = "Root/BG/CEOBG/CEOS/CEO";

}  // namespace

CEOWindow::CEOWindow() = default;
CEOWindow::~CEOWindow() = default;

void CEOWindow::InitCtrl() {
    bgTrans = GetNode().Find("Root/BG");
    if (!bgTrans) engine::Log::Warning(GetNode().Name() + " has no control at Root/BG");
    btnClose = FindCtrl<engine::ui::Button>("Root/BG/btnClose");
    hire = GetNode().Find("Root/BG/hire");
    if (!hire) engine::Log::Warning(GetNode().Name() + " has no control at Root/BG/hire");
    txtHireCost = FindCtrl<engine::ui::Text>("Root/BG/hire/btnHire/txtCount");
    btnHire = FindCtrl<engine::ui::Button>("Root/BG/hire/btnHire");
    list = FindCtrl<engine::ui::ScrollRect>("Root/BG/CEOBG");
    viewPrefab = GetNode().Find(kRowPath);
    if (!viewPrefab) engine::Log::Warning(GetNode().Name() + " has no control at " + kRowPath);
    // The template row is hidden and serves to mark the parent for the clones, which are the rows
    // on show.
    deck::SetActive(viewPrefab, false);
}

void CEOWindow::OnPreOpen() {
    if (bgTrans) bgTrans->SetLocalScale(CameraMgr::Instance().windowScale);
    RefreshList();
}

// Adds rows until the index exists, so rows stay in list order: asking for index 2 with one row
// present creates two. Returns null when the template, its parent, the layout or the clone is not
// there, and callers must test for it.
CEOView* CEOWindow::ViewAt(size_t index) {
    while (viewList.size() <= index) {
        if (!viewPrefab || !viewPrefab->Parent()) return nullptr;
        // The clone is taken from the loaded layout, not from the live template, which InitCtrl
        // has switched off.
        auto layout = LocalAssetMgr::Instance().Load_UI(WindowName());
        engine::Node* row =
            layout ? layout->InstantiatePart(kRowPath, viewPrefab->Parent()) : nullptr;
        if (!row) return nullptr;
        viewList.push_back(std::make_unique<CEOView>(row));
    }
    return viewList[index].get();
}

void CEOWindow::RefreshList() {
    const auto& infos = CEOMgr::Instance().InfoList();
    for (size_t i = 0; i < infos.size(); ++i)
        if (CEOView* view = ViewAt(i)) view->SetData(infos[i].get());
    // Rows beyond the list are hidden and detached rather than destroyed, so a longer list can
    // take them up again.
    for (size_t i = infos.size(); i < viewList.size(); ++i)
        viewList[i]->Clear();
    CEOMgr& ceo = CEOMgr::Instance();
    deck::SetActive(hire, ceo.HasCEOLock());
    // The price is read even when no card is left to hire; the section holding it is hidden then.
    // A cost of 0 or less reads "Free".
    double cost = ceo.GetHireCost(0);
    if (cost <= 0)
        Util::SetText(txtHireCost, "Free");
    else
        Util::SetPlainText(txtHireCost, ToolMgr::ACNum(cost, false, 3));
}

void CEOWindow::InitMsg() {
    Buttons(true);
    Send::RegisterMsg(SendType::CEOUpgrade, this, &CEOWindow::Changed);
    Send::RegisterMsg(SendType::DiamondChange, this, &CEOWindow::Changed);
}

// Must mirror InitMsg: each registration there has its removal here.
void CEOWindow::ClearMsg() {
    Buttons(false);
    Send::UnregisterMsg(SendType::CEOUpgrade, this, &CEOWindow::Changed);
    Send::UnregisterMsg(SendType::DiamondChange, this, &CEOWindow::Changed);
}

void CEOWindow::Buttons(bool listen) {
    ListenButtons(this, listen,
                  {{btnClose, &CEOWindow::OnBtnClose}, {btnHire, &CEOWindow::OnHire}});
}

void CEOWindow::Changed(const Args&) {
    RefreshList();
}

void CEOWindow::OnHire() {
    CEOMgr& ceo = CEOMgr::Instance();
    if (!ceo.CanHire(0)) {
        Util::PlayClick();
        MsgTipWindow::Instance().SetTip(DescType::NotEnoughDiamond);
        return;
    }
    // RandomHire is not asked which card it took, so the levels are noted beforehand and compared
    // afterwards. With levels 1, 0, 2 turning into 1, 1, 2, the second row is the one scrolled to
    // and popped.
    std::vector<int> before;
    for (const auto& info : ceo.InfoList())
        before.push_back(info->Lv);
    SoundMgr::Instance().PlaySound("unlock");
    SettingsMgr::Instance().Vibrate();
    ceo.RandomHire(false);
    // The card just hired comes into view and pops as its cover goes.
    for (size_t i = 0; i < before.size() && i < viewList.size(); ++i) {
        if (ceo.InfoList()[i]->Lv == before[i]) continue;
        engine::Node* go = viewList[i]->go;
        auto* row = go ? go->GetComponent<engine::ui::RectTransform>() : nullptr;
        // A missing list or row transform skips the scrolling alone; the pop still follows.
        if (list && row) list->ScrollIntoView(*row);
        deck::PopButton(go);
    }
}

void CEOWindow::OnBtnClose() {
    Util::PlayClick();
    CloseWindow();
}
