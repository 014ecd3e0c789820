#pragma once
#include <string>
#include <string_view>

#include "refdata/RefTable.h"

// A news tip (loaded, not shown).
class RefTipNews : public RefTable<RefTipNews> {
  public:
    static constexpr std::string_view kKeyColumn = "Index";
    static constexpr std::string_view kMissingKeyError = "error RefTipNews key:";

    int Index = 0;
    std::string Title;
    std::string Desc;

    // Reads this row's columns from the line being loaded.
    void ReadColumns();
};
