#include "refdata/RefMap.h"

OrderedMap<int, RefMap> RefMap::cacheMap;

void RefMap::LoadByLine(const CellMap& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    Index = GetInt("Index");
    GroupIndex = GetInt("GroupIndex");
    PlaneCount = GetInt("PlaneCount");
    BoatCount = GetInt("BoatCount");
    AircraftCount = GetInt("AircraftCount");
}
