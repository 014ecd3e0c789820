#pragma once
#include <string>

#include "refdata/OrderedMap.h"
#include "refdata/RefBase.h"

// A number suffix: key k holds the suffix of 1000^(k+1).
class RefUnits : public RefBase {
  public:
    int UnitsID = 0;
    std::string Part;

    // Every row, in file order.
    static OrderedMap<int, RefUnits> cacheMap;

    std::string GetFirstKeyName() const override { return "UnitsID"; }
    void LoadByLine(const CellMap& _value, int _line) override;
    // The row, or nullptr after an error line.
    static const RefUnits* GetRef(int key);
};
