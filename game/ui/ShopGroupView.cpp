/*
 * Fits a list of row views to the shop's items of one kind. Refresh adds rows when there are too
 * few and never removes one, so a row left over is cleared and used again later.
 */
#include "ui/ShopGroupView.h"

#include "engine/resources/Template.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "rewards/ShopMgr.h"
#include "shell/LocalAssetMgr.h"

namespace {
constexpr const char* kShopWindow = "ShopWindow";
constexpr const char* kRowPath = "plane/item";
}  // namespace

ShopGroupView::ShopGroupView(engine::Node& node, ShopItemType type, std::string layoutPath)
    : go(&node), type_(type), layoutPath_(std::move(layoutPath)) {
    if (engine::Node* text = node.Find("title/Text"))
        title = text->GetComponent<engine::ui::Text>();
    itemTemplate = node.Find(kRowPath);
    // The template is itself the first row, so three items need only two copies.
    if (itemTemplate) viewList.push_back(MakeView(*itemTemplate));
}

std::unique_ptr<GroupItemView> ShopGroupView::MakeView(engine::Node& node) const {
    if (type_ == ShopItemType::Boost) return std::make_unique<BoostView>(node);
    return std::make_unique<TimeWarpView>(node);
}

void ShopGroupView::Refresh() {
    ShopMgr::ItemList items = ShopMgr::Instance().GetTypeList(type_);
    if (itemTemplate && items.size() > viewList.size()) {
        auto layout = LocalAssetMgr::Instance().Load_UI(kShopWindow);
        std::string path = layoutPath_ + "/" + kRowPath;
        while (layout && viewList.size() < items.size()) {
            engine::Node* row = layout->InstantiatePart(path, itemTemplate->Parent());
            // Without a new row the loop could not end; the items beyond the last row then stay
            // unshown.
            if (!row) break;
            viewList.push_back(MakeView(*row));
            // A row made after Listen(true) missed that call and would not react to taps.
            if (listening_) viewList.back()->Listen(true);
        }
    }
    for (size_t i = 0; i < viewList.size(); ++i) {
        if (i < items.size())
            viewList[i]->SetData(items[i]);
        else
            viewList[i]->Clear();
    }
}

void ShopGroupView::Clear() {
    // Drops only the item pointers; Refresh binds them again.
    for (auto& view : viewList)
        view->itemInfo = nullptr;
}

void ShopGroupView::Listen(bool listen) {
    listening_ = listen;
    for (auto& view : viewList)
        view->Listen(listen);
}
