#pragma once
#include <string>

#include "economy/ResearchTypes.h"
#include "refdata/OrderedMap.h"
#include "refdata/RefBase.h"

// A research: its kind, texts, price curve and bonus per level.
class RefUpgrade : public RefBase {
  public:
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

    // Every row, in file order.
    static OrderedMap<int, RefUpgrade> cacheMap;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const CellMap& _value, int _line) override;
    // The row, or nullptr after an error line.
    static const RefUpgrade* GetRef(int key);
};
