/*
 * Builds the shop's items from the table and answers purchase requests that arrive as
 * TryUnLockItem.
 */
#include "rewards/ShopMgr.h"

#include "shell/Send.h"

void ShopMgr::Init() {
    items_.clear();
    itemInfoDic.clear();
    for (const auto& [id, row] : RefShop::cacheMap) {
        items_.push_back(std::make_unique<ShopItemInfo>(row));
        // items_ owns the items and the lists only point to them; the pointers hold while items_
        // grows, but not past the next Init.
        itemInfoDic[row.ShopItemType].push_back(items_.back().get());
    }
    if (!registered_) Send::RegisterMsg(SendType::TryUnLockItem, this, &ShopMgr::TryUnLockItem);
    registered_ = true;
}

void ShopMgr::Clear() {
    if (registered_) Send::UnregisterMsg(SendType::TryUnLockItem, this, &ShopMgr::TryUnLockItem);
    registered_ = false;
}

ShopMgr::ItemList ShopMgr::GetTypeList(ShopItemType type) const {
    auto it = itemInfoDic.find(type);
    return it == itemInfoDic.end() ? ItemList{} : it->second;
}

ShopItemInfo* ShopMgr::GetItemInfo(int itemId) const {
    for (const auto& item : items_)
        if (item->refShop.ItemId == itemId) return item.get();
    return nullptr;
}

void ShopMgr::TryUnLockItem(const Args& args) {
    ShopItemInfo* item = GetItemInfo(args.Int(0));
    // An unknown id or a price that cannot be paid is dropped without a message.
    if (item && item->CanUnLock()) item->UnLock();
}
