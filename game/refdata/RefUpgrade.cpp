#include "refdata/RefUpgrade.h"

#include "refdata/RowLookup.h"

OrderedMap<int, RefUpgrade> RefUpgrade::cacheMap;

void RefUpgrade::LoadByLine(const CellMap& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    Index = GetInt("Index");
    UpgradeType = GetEnum<::UpgradeType>("UpgradeType");
    Name = GetString("Name");
    Icon = GetString("Icon");
    Desc = GetString("Desc");
    BaseCost = GetInt("BaseCost");
    Profit = GetFloat("Profit");
    ProfitType = GetEnum<::ProfitType>("ProfitType");
    Max = GetInt("Max");
    GrindRate = GetFloat("GrindRate");
}

const RefUpgrade* RefUpgrade::GetRef(int key) {
    return LookupRow(cacheMap, key, "error RefUpgrade key:");
}
