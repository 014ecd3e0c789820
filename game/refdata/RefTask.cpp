/*
 * Fills a task row; an unknown TaskType logs and becomes the first value.
 */
#include "refdata/RefTask.h"

void RefTask::ReadColumns() {
    TaskId = GetInt("TaskId");
    TaskType = GetEnum<::TaskType>("TaskType");
    Condition = GetInt("Condition");
}
