#pragma once
#include <map>
#include <memory>
#include <vector>

#include "rewards/ShopItemInfo.h"
#include "shell/Singleton.h"

class Args;

// The items of the shop, filed by kind in table order.
class ShopMgr : public Singleton<ShopMgr> {
  public:
    using ItemList = std::vector<ShopItemInfo*>;

    void Init();
    void Clear();
    // The items of that kind; empty for a kind without items.
    ItemList GetTypeList(ShopItemType type) const;
    // nullptr for an id no row has.
    ShopItemInfo* GetItemInfo(int itemId) const;

  private:
    void TryUnLockItem(const Args& args);

    std::vector<std::unique_ptr<ShopItemInfo>> items_;
    std::map<ShopItemType, ItemList> itemInfoDic;
    bool registered_ = false;
};
