#pragma once
#include <string>

#include "refdata/OrderedMap.h"
#include "refdata/RefBase.h"

// A carrier model: worlds are built from these rows in table order, in cycles of three.
class RefWorld : public RefBase {
  public:
    int Index = 0;
    std::string Name;
    std::string Desc;
    std::string Icon;

    // Every row, in file order.
    static OrderedMap<int, RefWorld> cacheMap;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const CellMap& _value, int _line) override;
    // The row, or nullptr after an error line.
    static const RefWorld* GetRef(int key);
};
