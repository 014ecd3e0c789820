#pragma once
#include <string>
#include <string_view>

#include "refdata/RefTable.h"

// A number suffix: key k holds the suffix of 1000^(k+1).
class RefUnits : public RefTable<RefUnits> {
  public:
    static constexpr std::string_view kKeyColumn = "UnitsID";
    static constexpr std::string_view kMissingKeyError = "error RefUnits key:";

    int UnitsID = 0;
    std::string Part;

    // Reads this row's columns from the line being loaded.
    void ReadColumns();
};
