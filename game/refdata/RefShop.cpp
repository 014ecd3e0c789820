/*
 * Fills a shop row; an unknown UnLockType logs and becomes None, an unknown ShopItemType TimeWarp.
 */
#include "refdata/RefShop.h"

void RefShop::ReadColumns() {
    ItemId = GetInt("ItemId");
    UnLockType = GetEnum<::UnLockType>("UnLockType");
    ShopItemType = GetEnum<::ShopItemType>("ShopItemType");
    Param = GetInt("Param");
    Value = GetInt("Value");
    Desc = GetString("Desc");
}
