#pragma once

#include <string>

#include "core/services/CurrencyTags.h"
#include "core/services/ETaskType.h"
#include "platform/runtime/Fields.h"

// One endless task of the board: the counter it reads, its growing target and its reward.
struct TaskItem {
    RS_RECORD(TaskItem)
    ETaskType _taskType = ETaskType::KillEnemy;
    std::string TaskDescription;  // the row shows the counter's term instead
    int StartTarget = 10;         // the target's start and first step
    int TaskLevel = 0;
    int AddValue = 0;  // what each level adds to the step
    float AddValueMul = 0;
    int TaskProgess = 0;
    ETagMoney TagReward = ETagMoney::gems;
    int RewardValue = 0;
    bool IsCollected = false;
    RS_FIELDS(RS_F(_taskType), RS_F(TaskDescription), RS_F(StartTarget), RS_F(TaskLevel), RS_F(AddValue),
              RS_F(AddValueMul), RS_F(TaskProgess), RS_F(TagReward), RS_F(RewardValue), RS_F(IsCollected))
};
