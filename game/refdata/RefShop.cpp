#include "refdata/RefShop.h"

#include "refdata/RowLookup.h"

OrderedMap<int, RefShop> RefShop::cacheMap;

void RefShop::LoadByLine(const CellMap& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    ItemId = GetInt("ItemId");
    UnLockType = GetEnum<::UnLockType>("UnLockType");
    ShopItemType = GetEnum<::ShopItemType>("ShopItemType");
    Param = GetInt("Param");
    Value = GetInt("Value");
    Desc = GetString("Desc");
}

const RefShop* RefShop::GetRef(int key) {
    return LookupRow(cacheMap, key, "error RefShop key:");
}
