#pragma once
#include <string>
#include <string_view>

#include "refdata/RefTable.h"
#include "shell/SendEnums.h"

// An achievement of every world: its target count and profit factor.
class RefAchievement : public RefTable<RefAchievement> {
  public:
    static constexpr std::string_view kKeyColumn = "Index";
    static constexpr std::string_view kMissingKeyError = "error RefAchievement key:";

    int Index = 0;
    ::AchievementType AchievementType = ::AchievementType{};
    std::string Desc;
    int ProductID = 0;
    int Condition = 0;
    float Profit = 0;

    // Reads this row's columns from the line being loaded.
    void ReadColumns();
};
