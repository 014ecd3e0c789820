#pragma once
#include <string>
#include <string_view>

#include "refdata/RefTable.h"
#include "refdata/ResearchTypes.h"

// A research: its kind, texts, price curve and bonus per level.
class RefUpgrade : public RefTable<RefUpgrade> {
  public:
    static constexpr std::string_view kKeyColumn = "Index";
    static constexpr std::string_view kMissingKeyError = "error RefUpgrade key:";

    int Index = 0;
    ::UpgradeType UpgradeType = ::UpgradeType{};
    std::string Name;
    std::string Icon;
    std::string Desc;
    int BaseCost = 0;
    float Profit = 0;
    ::ProfitType ProfitType = ::ProfitType{};
    int Max = 0;
    float GrindRate = 0;

    // Reads this row's columns from the line being loaded.
    void ReadColumns();
};
