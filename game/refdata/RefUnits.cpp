#include "refdata/RefUnits.h"

#include "refdata/RowLookup.h"

OrderedMap<int, RefUnits> RefUnits::cacheMap;

void RefUnits::LoadByLine(const CellMap& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    UnitsID = GetInt("UnitsID");
    Part = GetString("Part");
}

const RefUnits* RefUnits::GetRef(int key) {
    return LookupRow(cacheMap, key, "error RefUnits key:");
}
