#pragma once
#include <string>
#include <string_view>

#include "refdata/RefTable.h"

// A CEO card: its texts, skills (comma-separated ceoskill keys), draw weight and upgrade price.
class RefCEO : public RefTable<RefCEO> {
  public:
    static constexpr std::string_view kKeyColumn = "Index";
    static constexpr std::string_view kMissingKeyError = "error RefCEO key:";

    int Index = 0;
    std::string Name;
    std::string Skills;
    int Probability = 0;
    int Cost = 0;
    std::string Icon;
    std::string Desc;
    int BuildingID = 0;
    std::string BuildingName;

    // Reads this row's columns from the line being loaded.
    void ReadColumns();
};
