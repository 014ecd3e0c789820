#pragma once
#include <string>

#include "refdata/OrderedMap.h"
#include "refdata/RefBase.h"

// A CEO card: its texts, skills (comma-separated ceoskill keys), draw weight and upgrade price.
class RefCEO : public RefBase {
  public:
    int Index = 0;
    std::string Name;
    std::string Skills;
    int Probability = 0;
    int Cost = 0;
    std::string Icon;
    std::string Desc;
    int BuildingID = 0;
    std::string BuildingName;

    // Every row, in file order.
    static OrderedMap<int, RefCEO> cacheMap;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const CellMap& _value, int _line) override;
    // The row, or nullptr after an error line.
    static const RefCEO* GetRef(int key);
};
