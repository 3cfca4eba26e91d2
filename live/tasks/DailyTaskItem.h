#pragma once

#include <string>

#include "core/services/CurrencyTags.h"
#include "core/services/ETaskType.h"
#include "platform/runtime/Fields.h"

// A daily task's definition, shaped for a daily board the game does not show yet.
struct DailyTaskItem {
    RS_RECORD(DailyTaskItem)
    ETaskType EDailyTask = ETaskType::KillEnemy;
    std::string TaskDescription;
    int TotalTarget = 0;
    int TaskProgess = 0;
    ETagMoney TagReward = ETagMoney::gems;
    int RewardValue = 0;
    bool IsCollected = false;
    RS_FIELDS(RS_F(EDailyTask), RS_F(TaskDescription), RS_F(TotalTarget), RS_F(TaskProgess), RS_F(TagReward),
              RS_F(RewardValue), RS_F(IsCollected))
};
