#pragma once
#include <string>

#include "refdata/OrderedMap.h"
#include "refdata/RefBase.h"
#include "shell/SendEnums.h"

// An achievement of every world: its target count and profit factor.
class RefAchievement : public RefBase {
  public:
    int Index = 0;
    ::AchievementType AchievementType = ::AchievementType{};
    std::string Desc;
    int ProductID = 0;
    int Condition = 0;
    float Profit = 0;

    // Every row, in file order.
    static OrderedMap<int, RefAchievement> cacheMap;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const CellMap& _value, int _line) override;
    // The row, or nullptr after an error line.
    static const RefAchievement* GetRef(int key);
};
