#pragma once
#include <string>

#include "refdata/OrderedMap.h"
#include "refdata/RefBase.h"
#include "refdata/RewardType.h"

// A spin-wheel slot: its reward and draw weight.
class RefSpin : public RefBase {
  public:
    int Index = 0;
    ::RewardType RewardType = ::RewardType{};
    int Value = 0;
    int Probability = 0;

    // Every row, in file order.
    static OrderedMap<int, RefSpin> cacheMap;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const CellMap& _value, int _line) override;
    // The row, or nullptr after an error line.
    static const RefSpin* GetRef(int key);
};
