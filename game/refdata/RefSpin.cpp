#include "refdata/RefSpin.h"

#include "refdata/RowLookup.h"

OrderedMap<int, RefSpin> RefSpin::cacheMap;

void RefSpin::LoadByLine(const CellMap& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    Index = GetInt("Index");
    RewardType = GetEnum<::RewardType>("RewardType");
    Value = GetInt("Value");
    Probability = GetInt("Probability");
}

const RefSpin* RefSpin::GetRef(int key) {
    return LookupRow(cacheMap, key, "error RefSpin key:");
}
