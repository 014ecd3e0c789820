#pragma once
#include <memory>
#include <string>
#include <vector>

#include "refdata/RefShop.h"
#include "ui/GroupItemView.h"

namespace engine {
class Node;
class Template;
namespace ui {
class Text;
}
}  // namespace engine

// One group of the shop ("TimeWarp" or "Boost"): its title "title/Text" and a row per item of
// its kind, the first row being the template "plane/item" and the others made from its part of
// the window's layout.
class ShopGroupView {
  public:
    // `layoutPath` is the group's path in the window's layout.
    ShopGroupView(engine::Node& node, ShopItemType type, std::string layoutPath);

    // Binds a row to every item of the kind, in table order; hides the rows left over.
    void Refresh();
    // Every row drops its binding.
    void Clear();
    void Listen(bool listen);
    const std::vector<std::unique_ptr<GroupItemView>>& ViewList() const { return viewList; }

    engine::Node* go = nullptr;
    engine::ui::Text* title = nullptr;
    engine::Node* itemTemplate = nullptr;

  private:
    std::unique_ptr<GroupItemView> MakeView(engine::Node& node) const;

    ShopItemType type_;
    std::string layoutPath_;
    std::vector<std::unique_ptr<GroupItemView>> viewList;
    bool listening_ = false;
};
