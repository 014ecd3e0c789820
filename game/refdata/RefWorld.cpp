#include "refdata/RefWorld.h"

#include "refdata/RowLookup.h"

OrderedMap<int, RefWorld> RefWorld::cacheMap;

void RefWorld::LoadByLine(const CellMap& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    Index = GetInt("Index");
    Name = GetString("Name");
    Desc = GetString("Desc");
    Icon = GetString("Icon");
}

const RefWorld* RefWorld::GetRef(int key) {
    return LookupRow(cacheMap, key, "Error found refWorld:");
}
