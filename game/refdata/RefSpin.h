#pragma once
#include <string>
#include <string_view>

#include "refdata/RefTable.h"
#include "refdata/RewardType.h"

// A spin-wheel slot: its reward and draw weight.
class RefSpin : public RefTable<RefSpin> {
  public:
    static constexpr std::string_view kKeyColumn = "Index";
    static constexpr std::string_view kMissingKeyError = "error RefSpin key:";

    int Index = 0;
    ::RewardType RewardType = ::RewardType{};
    int Value = 0;
    int Probability = 0;

    // Reads this row's columns from the line being loaded.
    void ReadColumns();
};
