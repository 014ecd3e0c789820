#pragma once
#include <string>

#include "refdata/OrderedMap.h"
#include "refdata/RefBase.h"

// A campaign level within a round of 25: its formation and enemy counts.
class RefMap : public RefBase {
  public:
    int Index = 0;
    int GroupIndex = 0;
    int PlaneCount = 0;
    int BoatCount = 0;
    int AircraftCount = 0;

    // Every row, in file order.
    static OrderedMap<int, RefMap> cacheMap;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const CellMap& _value, int _line) override;
};
