#pragma once
#include <string>

#include "economy/UpgradeLineTypes.h"
#include "refdata/OrderedMap.h"
#include "refdata/RefBase.h"

// An upgrade line of every world: runway take-off speed, or worker hire, speed and capacity.
class RefUpgradeLine : public RefBase {
  public:
    int Index = 0;
    int LineNum = 0;
    std::string Title;
    std::string Icon;
    ::UsingType UsingType = ::UsingType{};
    ::UpgradeLineType UpgradeLineType = ::UpgradeLineType{};
    int MaxLv = 0;

    // Every row, in file order.
    static OrderedMap<int, RefUpgradeLine> cacheMap;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const CellMap& _value, int _line) override;
};
