#pragma once
#include <string>

#include "refdata/OrderedMap.h"
#include "refdata/RefBase.h"
#include "shell/SendEnums.h"

// A task (not loaded).
class RefTask : public RefBase {
  public:
    int TaskId = 0;
    ::TaskType TaskType = ::TaskType{};
    int Condition = 0;

    // Every row, in file order.
    static OrderedMap<int, RefTask> cacheMap;

    std::string GetFirstKeyName() const override { return "TaskId"; }
    void LoadByLine(const CellMap& _value, int _line) override;
    // The row, or nullptr after an error line.
    static const RefTask* GetRef(int key);
};
