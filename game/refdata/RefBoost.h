#pragma once
#include <string>
#include <string_view>

#include "engine/core/EnumNames.h"
#include "refdata/RefTable.h"

// Timed income boosts; each kind's name states its factor.
enum class BoostType {
    Boost_x2 = 0,
    Boost_x4 = 1,
    Boost_x5 = 2,
    Boost_x10 = 3,
    Boost_x20 = 4,
    Boost_x50 = 5,
    Boost_x100 = 6,
    Boost_x500 = 7,
    Boost_x1000 = 8
};

ENUM_NAMES(BoostType, {BoostType::Boost_x2, "Boost_x2"}, {BoostType::Boost_x4, "Boost_x4"},
           {BoostType::Boost_x5, "Boost_x5"}, {BoostType::Boost_x10, "Boost_x10"},
           {BoostType::Boost_x20, "Boost_x20"}, {BoostType::Boost_x50, "Boost_x50"},
           {BoostType::Boost_x100, "Boost_x100"}, {BoostType::Boost_x500, "Boost_x500"},
           {BoostType::Boost_x1000, "Boost_x1000"});

// A boost pack: its kind, income factor, seconds added per use and icon.
class RefBoost : public RefTable<RefBoost> {
  public:
    static constexpr std::string_view kKeyColumn = "Index";
    static constexpr std::string_view kMissingKeyError = "error RefBoost key:";

    int Index = 0;
    ::BoostType BoostType = ::BoostType{};
    float Multiple = 0;
    int Time = 0;
    std::string IconStr;

    // Reads this row's columns from the line being loaded.
    void ReadColumns();
};
