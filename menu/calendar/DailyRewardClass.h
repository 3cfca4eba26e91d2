#pragma once

#include "menu/calendar/DailyRewardType.h"
#include "platform/runtime/Fields.h"

// One authored reward of the login calendar: its kind and amount.
struct DailyRewardClass {
    RS_RECORD(DailyRewardClass)
    int RewardValue = 0;
    DailyRewardType _Reward = DailyRewardType::gems;
    RS_FIELDS(RS_F(RewardValue), RS_F(_Reward))
};
