/*
 * Fills a level row; a count cell left empty becomes 0.
 */
#include "refdata/RefMap.h"

void RefMap::ReadColumns() {
    Index = GetInt("Index");
    GroupIndex = GetInt("GroupIndex");
    PlaneCount = GetInt("PlaneCount");
    BoatCount = GetInt("BoatCount");
    AircraftCount = GetInt("AircraftCount");
}
