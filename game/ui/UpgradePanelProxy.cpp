/*
 * Feeds one research panel's recycling list and passes on taps of its tab. The constructor hands
 * the list a factory that makes row objects and a callback that fills them. Show and Refresh
 * reload `infos_` before they touch the list, because the callback reads it by position. Views are
 * kept per row object, so a scrolled row is rebound rather than built anew.
 */
#include "ui/UpgradePanelProxy.h"

#include "economy/UpgradeMgr.h"
#include "engine/resources/Template.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "scene/DeckNodes.h"

UpgradePanelProxy::UpgradePanelProxy(UpgradeType type, engine::Node* panel, engine::ui::Button* tab,
                                     std::shared_ptr<const engine::Template> layout,
                                     std::string rowPath)
    : type_(type), panel_(panel), tab_(tab) {
    engine::Node* scroll = deck::FindChild(panel_, "panel", "UpgradePanelProxy");
    list_ = scroll ? scroll->GetComponent<engine::ui::RecyclingList>() : nullptr;
    // Without a list the panel can still be shown and hidden, and its tab still works.
    if (!list_) {
        if (scroll)
            engine::Log::Warning("UpgradePanelProxy: no recycling list on " + scroll->Path());
        return;
    }
    if (engine::Node* prefab = panel_->Find("panel/upgrades/upgrade")) prefab->SetActive(false);
    list_->SetRowFactory([layout, rowPath](engine::Node* content) -> engine::Node* {
        return layout ? layout->InstantiatePart(rowPath, content) : nullptr;
    });
    // The callback holds `this`, so the proxy must outlive the list's use of it.
    list_->SetRowCallback([this](engine::Node* row, int position) { FillRow(row, position); });
}

void UpgradePanelProxy::SetData(std::function<void(UpgradeType)> onTab) {
    onTab_ = std::move(onTab);
    if (tab_) tab_->onClick.AddListener(this, &UpgradePanelProxy::OnTab);
}

void UpgradePanelProxy::ClearData() {
    if (tab_) tab_->onClick.RemoveListener(this, &UpgradePanelProxy::OnTab);
    onTab_ = nullptr;
}

void UpgradePanelProxy::OnTab() {
    if (onTab_) onTab_(type_);
}

void UpgradePanelProxy::Show(bool shown) {
    deck::SetActive(panel_, shown);
    if (!shown || !list_) return;
    infos_ = UpgradeMgr::Instance().GetTypeList(type_);
    list_->SetTotalCount(static_cast<int>(infos_.size()));
    list_->RefillCells();
}

void UpgradePanelProxy::Refresh() {
    // A hidden panel is skipped, since Show reloads the research anyway.
    if (!list_ || !panel_ || !panel_->ActiveSelf()) return;
    infos_ = UpgradeMgr::Instance().GetTypeList(type_);
    if (list_->TotalCount() != static_cast<int>(infos_.size()))
        list_->SetTotalCount(static_cast<int>(infos_.size()));
    else
        list_->RefreshCells();
}

void UpgradePanelProxy::FillRow(engine::Node* row, int position) {
    auto& view = views_[row];
    if (!view) view = std::make_unique<UpgradeView>(row);
    // Positions count from 1: position 1 reads infos_[0]. A position outside the list binds null,
    // which leaves the row's buttons without effect.
    int index = position - 1;
    view->SetData(index >= 0 && index < static_cast<int>(infos_.size()) ? infos_[index] : nullptr);
}
