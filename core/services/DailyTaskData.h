#pragma once

#include "core/services/ETaskType.h"
#include "platform/runtime/Fields.h"

// A daily task counter, shaped as TaskItemData; the profile keeps none yet.
struct DailyTaskData {
    RS_RECORD(DailyTaskData)
    ETaskType _taskType = ETaskType::KillEnemy;
    int CurrentTaskLevel = 0;
    int CurrentTaskExp = 0;
    RS_FIELDS(RS_F(_taskType), RS_F(CurrentTaskLevel), RS_F(CurrentTaskExp))
};
