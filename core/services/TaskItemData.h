#pragma once

#include "core/services/ETaskType.h"
#include "platform/runtime/Fields.h"

// One task counter in the profile.
struct TaskItemData {
    RS_RECORD(TaskItemData)
    ETaskType _taskType = ETaskType::KillEnemy;
    int CurrentTaskLevel = 0;  // tasks of this kind already collected
    int CurrentTaskExp = 0;    // progress toward the next collection
    RS_FIELDS(RS_F(_taskType), RS_F(CurrentTaskLevel), RS_F(CurrentTaskExp))
};
