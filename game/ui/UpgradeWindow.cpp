/*
 * Shows one of two research panels at a time and routes balance changes to them. Each panel's
 * proxy reports taps on its tab to OnTab, which leads to a new `curType`, the matching panel
 * shown, the other hidden and both tabs recoloured. The proxies are made in InitCtrl, while their
 * tab listeners come and go with InitMsg and ClearMsg. Either panel may be null when its object is
 * not in the window, so the code checks before each use.
 */
#include "ui/UpgradeWindow.h"

#include "economy/ToolMgr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/CameraMgr.h"
#include "shell/LocalAssetMgr.h"
#include "shell/Send.h"
#include "ui/Util.h"

namespace {

// Appended to a panel's path to find its row template in the layout, as in
// Root/BG/Common/panel/upgrades/upgrade.
constexpr const char* kRowPath = "/panel/upgrades/upgrade";
// A chosen tab is the title bar's blue with white text; the other one stays in the panel's tones.
constexpr const char* kTabOn = "#2F6FB3FF";
constexpr const char* kTabOff = "#DCD6C6FF";
constexpr const char* kTabTextOn = "#FFFFFFFF";
constexpr const char* kTabTextOff = "#5E6775FF";

}  // namespace

UpgradeWindow::UpgradeWindow() = default;
UpgradeWindow::~UpgradeWindow() = default;

void UpgradeWindow::InitCtrl() {
    bgTrans = GetNode().Find("Root/BG");
    if (!bgTrans) engine::Log::Warning(GetNode().Name() + " has no control at Root/BG");
    btnClose = FindCtrl<engine::ui::Button>("Root/BG/btnClose");
    auto layout = LocalAssetMgr::Instance().Load_UI(WindowName());
    // Both paths come from one name: "Epic" gives the panel Root/BG/Epic and the tab
    // Root/BG/btnEpic. Without the panel there is no proxy, and so its tab is not listened to
    // either.
    auto make = [&](UpgradeType type, const char* name) -> std::unique_ptr<UpgradePanelProxy> {
        std::string path = std::string("Root/BG/") + name;
        engine::Node* panel = GetNode().Find(path);
        auto* tab = FindCtrl<engine::ui::Button>(std::string("Root/BG/btn") + name);
        if (!panel) {
            engine::Log::Warning(GetNode().Name() + " has no control at " + path);
            return nullptr;
        }
        return std::make_unique<UpgradePanelProxy>(type, panel, tab, layout, path + kRowPath);
    };
    commonPanel = make(UpgradeType::Common, "Common");
    epicPanel = make(UpgradeType::Epic, "Epic");
}

// Any type but Epic gives the common panel; the result may be null.
UpgradePanelProxy* UpgradeWindow::Panel(UpgradeType type) const {
    return type == UpgradeType::Epic ? epicPanel.get() : commonPanel.get();
}

void UpgradeWindow::OnPreOpen() {
    if (bgTrans) bgTrans->SetLocalScale(CameraMgr::Instance().windowScale);
    // Show runs on both panels, so that the unselected one is hidden. `curType` is not reset here,
    // so the last chosen tab stays chosen.
    for (UpgradePanelProxy* panel : {commonPanel.get(), epicPanel.get()})
        if (panel) panel->Show(panel->Type() == curType);
    ShowTabs();
}

void UpgradeWindow::InitMsg() {
    ListenButtons(this, true, {{btnClose, &UpgradeWindow::OnCloseClick}});
    // The callback holds `this`; ClearData drops it again in ClearMsg.
    for (UpgradePanelProxy* panel : {commonPanel.get(), epicPanel.get()})
        if (panel) panel->SetData([this](UpgradeType type) { OnTab(type); });
    Send::RegisterMsg(SendType::GoldChange, this, &UpgradeWindow::GoldChange);
    Send::RegisterMsg(SendType::DiamondChange, this, &UpgradeWindow::DiamondChange);
    Send::RegisterMsg(SendType::ResearchRefresh, this, &UpgradeWindow::ResearchRefresh);
}

void UpgradeWindow::ClearMsg() {
    ListenButtons(this, false, {{btnClose, &UpgradeWindow::OnCloseClick}});
    for (UpgradePanelProxy* panel : {commonPanel.get(), epicPanel.get()})
        if (panel) panel->ClearData();
    Send::UnregisterMsg(SendType::GoldChange, this, &UpgradeWindow::GoldChange);
    Send::UnregisterMsg(SendType::DiamondChange, this, &UpgradeWindow::DiamondChange);
    Send::UnregisterMsg(SendType::ResearchRefresh, this, &UpgradeWindow::ResearchRefresh);
}

void UpgradeWindow::OnTab(UpgradeType type) {
    // A tap on the open tab is ignored entirely, without a click sound.
    if (type == curType) return;
    Util::PlayClick();
    SelectType(type);
}

void UpgradeWindow::SelectType(UpgradeType type) {
    // Showing the current panel again would reload its list and refill it from the top.
    if (type == curType) return;
    curType = type;
    for (UpgradePanelProxy* panel : {commonPanel.get(), epicPanel.get()})
        if (panel) panel->Show(panel->Type() == curType);
    // The colours follow `curType`, so this comes after it has changed.
    ShowTabs();
}

void UpgradeWindow::ShowTabs() {
    for (UpgradePanelProxy* panel : {commonPanel.get(), epicPanel.get()}) {
        if (!panel || !panel->Tab()) continue;
        bool on = panel->Type() == curType;
        engine::Node& tab = panel->Tab()->GetNode();
        if (auto* image = tab.GetComponent<engine::ui::Image>())
            image->color = ToolMgr::HexToColor(on ? kTabOn : kTabOff);
        if (engine::Node* label = tab.Find("txt"))
            if (auto* text = label->GetComponent<engine::ui::Text>())
                text->color = ToolMgr::HexToColor(on ? kTabTextOn : kTabTextOff);
    }
}

void UpgradeWindow::OnCloseClick() {
    Util::PlayClick();
    CloseWindow();
}

// Common research is priced in coins and epic research in diamonds, so each balance message
// redraws just the panel that depends on it.
void UpgradeWindow::GoldChange(const Args& /*args*/) {
    if (commonPanel) commonPanel->Refresh();
}

void UpgradeWindow::DiamondChange(const Args& /*args*/) {
    if (epicPanel) epicPanel->Refresh();
}

// Carries no type, so both panels are asked; the hidden one ignores the call.
void UpgradeWindow::ResearchRefresh(const Args& /*args*/) {
    for (UpgradePanelProxy* panel : {commonPanel.get(), epicPanel.get()})
        if (panel) panel->Refresh();
}
