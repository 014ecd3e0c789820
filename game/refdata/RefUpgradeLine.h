#pragma once
#include <string>
#include <string_view>

#include "refdata/RefTable.h"
#include "refdata/UpgradeLineTypes.h"

// An upgrade line of every world: runway take-off speed, or worker hire, speed and capacity.
class RefUpgradeLine : public RefTable<RefUpgradeLine> {
  public:
    static constexpr std::string_view kKeyColumn = "Index";

    int Index = 0;
    int LineNum = 0;
    std::string Title;
    std::string Icon;
    ::UsingType UsingType = ::UsingType{};
    ::UpgradeLineType UpgradeLineType = ::UpgradeLineType{};
    int MaxLv = 0;

    // Reads this row's columns from the line being loaded.
    void ReadColumns();
};
