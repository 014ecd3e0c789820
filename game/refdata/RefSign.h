#pragma once
#include <string>
#include <string_view>

#include "refdata/RefTable.h"
#include "refdata/RewardType.h"

// A sign-in day (not loaded).
class RefSign : public RefTable<RefSign> {
  public:
    static constexpr std::string_view kKeyColumn = "Day";
    static constexpr std::string_view kMissingKeyError = "error RefSign key:";

    int Day = 0;
    ::RewardType RewardType = ::RewardType{};
    int RewardNum = 0;

    // Reads this row's columns from the line being loaded.
    void ReadColumns();
};
