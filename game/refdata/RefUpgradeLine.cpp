#include "refdata/RefUpgradeLine.h"

OrderedMap<int, RefUpgradeLine> RefUpgradeLine::cacheMap;

void RefUpgradeLine::LoadByLine(const CellMap& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    Index = GetInt("Index");
    LineNum = GetInt("LineNum");
    Title = GetString("Title");
    Icon = GetString("Icon");
    UsingType = GetEnumByExactName<::UsingType>("UsingType");
    UpgradeLineType = GetEnumByExactName<::UpgradeLineType>("UpgradeLineType");
    MaxLv = GetInt("MaxLv");
}
