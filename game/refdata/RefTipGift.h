#pragma once
#include <string>
#include <string_view>

#include "engine/core/EnumNames.h"
#include "refdata/RefTable.h"

// What a gift tip gives.
enum class TipGiftType { None = 0, Cash = 1, GoldProduct = 2 };

ENUM_NAMES(TipGiftType, {TipGiftType::None, "None"}, {TipGiftType::Cash, "Cash"},
           {TipGiftType::GoldProduct, "GoldProduct"});

// A gift tip: cash or a treasure chest, with its text.
class RefTipGift : public RefTable<RefTipGift> {
  public:
    static constexpr std::string_view kKeyColumn = "Index";
    static constexpr std::string_view kMissingKeyError = "error RefTipGift key:";

    int Index = 0;
    ::TipGiftType TipGiftType = ::TipGiftType{};
    std::string Desc;

    // Reads this row's columns from the line being loaded.
    void ReadColumns();
};
