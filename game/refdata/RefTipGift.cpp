#include "refdata/RefTipGift.h"

#include "refdata/RowLookup.h"

OrderedMap<int, RefTipGift> RefTipGift::cacheMap;

void RefTipGift::LoadByLine(const CellMap& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    Index = GetInt("Index");
    TipGiftType = GetEnum<::TipGiftType>("TipGiftType");
    Desc = GetString("Desc");
}

const RefTipGift* RefTipGift::GetRef(int key) {
    return LookupRow(cacheMap, key, "error RefTipGift key:");
}
