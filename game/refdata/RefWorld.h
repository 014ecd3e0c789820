#pragma once
#include <string>
#include <string_view>

#include "refdata/RefTable.h"

// A carrier model: worlds are built from these rows in table order, in cycles of three.
class RefWorld : public RefTable<RefWorld> {
  public:
    static constexpr std::string_view kKeyColumn = "Index";
    static constexpr std::string_view kMissingKeyError = "Error found refWorld:";

    int Index = 0;
    std::string Name;
    std::string Desc;
    std::string Icon;

    // Reads this row's columns from the line being loaded.
    void ReadColumns();
};
