#include "refdata/RefCEO.h"

#include "refdata/RowLookup.h"

OrderedMap<int, RefCEO> RefCEO::cacheMap;

void RefCEO::LoadByLine(const CellMap& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    Index = GetInt("Index");
    Name = GetString("Name");
    Skills = GetString("Skills");
    Probability = GetInt("Probability");
    Cost = GetInt("Cost");
    Icon = GetString("Icon");
    Desc = GetString("Desc");
    BuildingID = GetInt("BuildingID");
    BuildingName = GetString("BuildingName");
}

const RefCEO* RefCEO::GetRef(int key) {
    return LookupRow(cacheMap, key, "error RefCEO key:");
}
