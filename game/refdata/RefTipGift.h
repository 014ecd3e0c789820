#pragma once
#include <string>

#include "engine/core/EnumNames.h"
#include "refdata/OrderedMap.h"
#include "refdata/RefBase.h"

// What a gift tip gives.
enum class TipGiftType { None = 0, Cash = 1, GoldProduct = 2 };

ENUM_NAMES(TipGiftType, {TipGiftType::None, "None"}, {TipGiftType::Cash, "Cash"},
           {TipGiftType::GoldProduct, "GoldProduct"});

// A gift tip: cash or a treasure chest, with its text.
class RefTipGift : public RefBase {
  public:
    int Index = 0;
    ::TipGiftType TipGiftType = ::TipGiftType{};
    std::string Desc;

    // Every row, in file order.
    static OrderedMap<int, RefTipGift> cacheMap;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const CellMap& _value, int _line) override;
    // The row, or nullptr after an error line.
    static const RefTipGift* GetRef(int key);
};
