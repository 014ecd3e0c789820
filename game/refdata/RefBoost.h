#pragma once
#include <string>

#include "engine/core/EnumNames.h"
#include "refdata/OrderedMap.h"
#include "refdata/RefBase.h"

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
class RefBoost : public RefBase {
  public:
    int Index = 0;
    ::BoostType BoostType = ::BoostType{};
    float Multiple = 0;
    int Time = 0;
    std::string IconStr;

    // Every row, in file order.
    static OrderedMap<int, RefBoost> cacheMap;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const CellMap& _value, int _line) override;
    // The row, or nullptr after an error line.
    static const RefBoost* GetRef(int key);
};
