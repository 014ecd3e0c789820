#include "refdata/RefBoost.h"

#include "refdata/RowLookup.h"

OrderedMap<int, RefBoost> RefBoost::cacheMap;

void RefBoost::LoadByLine(const CellMap& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    Index = GetInt("Index");
    BoostType = GetEnum<::BoostType>("BoostType");
    Multiple = GetFloat("Multiple");
    Time = GetInt("Time");
    IconStr = GetString("IconStr");
}

const RefBoost* RefBoost::GetRef(int key) {
    return LookupRow(cacheMap, key, "error RefBoost key:");
}
