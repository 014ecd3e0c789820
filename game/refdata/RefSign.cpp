#include "refdata/RefSign.h"

#include "refdata/RowLookup.h"

OrderedMap<int, RefSign> RefSign::cacheMap;

void RefSign::LoadByLine(const CellMap& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    Day = GetInt("Day");
    RewardType = GetEnum<::RewardType>("RewardType");
    RewardNum = GetInt("RewardNum");
}

const RefSign* RefSign::GetRef(int key) {
    return LookupRow(cacheMap, key, "error RefSign key:");
}
