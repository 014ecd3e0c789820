#pragma once
#include <string>

#include "refdata/OrderedMap.h"
#include "refdata/RefBase.h"
#include "refdata/RewardType.h"

// A sign-in day (not loaded).
class RefSign : public RefBase {
  public:
    int Day = 0;
    ::RewardType RewardType = ::RewardType{};
    int RewardNum = 0;

    // Every row, in file order.
    static OrderedMap<int, RefSign> cacheMap;

    std::string GetFirstKeyName() const override { return "Day"; }
    void LoadByLine(const CellMap& _value, int _line) override;
    // The row, or nullptr after an error line.
    static const RefSign* GetRef(int key);
};
