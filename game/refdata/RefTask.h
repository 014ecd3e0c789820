#pragma once
#include <string>
#include <string_view>

#include "refdata/RefTable.h"
#include "shell/SendEnums.h"

// A task (not loaded).
class RefTask : public RefTable<RefTask> {
  public:
    static constexpr std::string_view kKeyColumn = "TaskId";
    static constexpr std::string_view kMissingKeyError = "error RefTask key:";

    int TaskId = 0;
    ::TaskType TaskType = ::TaskType{};
    int Condition = 0;

    // Reads this row's columns from the line being loaded.
    void ReadColumns();
};
