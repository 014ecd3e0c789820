#pragma once
#include <string>
#include <string_view>

#include "engine/core/EnumNames.h"
#include "refdata/RefTable.h"

// How a shop item is paid for.
enum class UnLockType { None = 0, Gold = 1, Task = 2, Diamond = 3 };
// What a shop item gives: seconds of income at once, or a boost.
enum class ShopItemType { TimeWarp = 0, Boost = 1 };

ENUM_NAMES(UnLockType, {UnLockType::None, "None"}, {UnLockType::Gold, "Gold"},
           {UnLockType::Task, "Task"}, {UnLockType::Diamond, "Diamond"});
ENUM_NAMES(ShopItemType, {ShopItemType::TimeWarp, "TimeWarp"}, {ShopItemType::Boost, "Boost"});

// An item-shop offer: how it is paid, what it is, its price and its amount.
class RefShop : public RefTable<RefShop> {
  public:
    static constexpr std::string_view kKeyColumn = "ItemId";
    static constexpr std::string_view kMissingKeyError = "error RefShop key:";

    int ItemId = 0;
    ::UnLockType UnLockType = ::UnLockType{};
    ::ShopItemType ShopItemType = ::ShopItemType{};
    int Param = 0;
    int Value = 0;
    std::string Desc;

    // Reads this row's columns from the line being loaded.
    void ReadColumns();
};
