#pragma once
#include <string>

#include "refdata/OrderedMap.h"
#include "refdata/RefBase.h"

// A news tip (loaded, not shown).
class RefTipNews : public RefBase {
  public:
    int Index = 0;
    std::string Title;
    std::string Desc;

    // Every row, in file order.
    static OrderedMap<int, RefTipNews> cacheMap;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const CellMap& _value, int _line) override;
    // The row, or nullptr after an error line.
    static const RefTipNews* GetRef(int key);
};
