#include "refdata/RefTask.h"

#include "refdata/RowLookup.h"

OrderedMap<int, RefTask> RefTask::cacheMap;

void RefTask::LoadByLine(const CellMap& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    TaskId = GetInt("TaskId");
    TaskType = GetEnum<::TaskType>("TaskType");
    Condition = GetInt("Condition");
}

const RefTask* RefTask::GetRef(int key) {
    return LookupRow(cacheMap, key, "error RefTask key:");
}
