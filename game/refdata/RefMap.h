#pragma once
#include <string>
#include <string_view>

#include "refdata/RefTable.h"

// A campaign level within a round of 25: its formation and enemy counts.
class RefMap : public RefTable<RefMap> {
  public:
    static constexpr std::string_view kKeyColumn = "Index";

    int Index = 0;
    int GroupIndex = 0;
    int PlaneCount = 0;
    int BoatCount = 0;
    int AircraftCount = 0;

    // Reads this row's columns from the line being loaded.
    void ReadColumns();
};
