#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "refdata/ResearchTypes.h"
#include "ui/UpgradeView.h"

namespace engine {
class Node;
class Template;
namespace ui {
class Button;
class RecyclingList;
}  // namespace ui
}  // namespace engine
class UpgradeInfo;

// One panel of the research window: the research of one kind in a recycling list, and the tab
// that selects the panel.
class UpgradePanelProxy {
  public:
    // The panel object `panel`, its tab button `tab`, and where its row template stands in the
    // window's layout (rows are made from that part of `layout`).
    UpgradePanelProxy(UpgradeType type, engine::Node* panel, engine::ui::Button* tab,
                      std::shared_ptr<const engine::Template> layout, std::string rowPath);
    UpgradePanelProxy(const UpgradePanelProxy&) = delete;
    UpgradePanelProxy& operator=(const UpgradePanelProxy&) = delete;

    // Listens to the tab; `onTab` runs when it is tapped.
    void SetData(std::function<void(UpgradeType)> onTab);
    // Stops listening to the tab.
    void ClearData();
    // Shown or hidden; a panel that is shown lists the research of now from the top.
    void Show(bool shown);
    // Redraws the rows in sight (balances or levels changed).
    void Refresh();

    UpgradeType Type() const { return type_; }
    engine::ui::Button* Tab() const { return tab_; }
    engine::ui::RecyclingList* List() const { return list_; }
    // The view of each row object the list has made.
    const std::map<engine::Node*, std::unique_ptr<UpgradeView>>& Views() const { return views_; }

  private:
    void OnTab();
    void FillRow(engine::Node* row, int position);

    UpgradeType type_;
    engine::Node* panel_ = nullptr;
    engine::ui::Button* tab_ = nullptr;
    engine::ui::RecyclingList* list_ = nullptr;
    std::function<void(UpgradeType)> onTab_;
    std::vector<UpgradeInfo*> infos_;
    std::map<engine::Node*, std::unique_ptr<UpgradeView>> views_;
};
