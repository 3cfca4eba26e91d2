#pragma once

#include <vector>

#include "menu/calendar/DailyRewardClass.h"
#include "platform/runtime/Fields.h"

// The login calendar's reward table, one row per tile in day order, stored under ListData.
struct DailyRewardTable {
    RS_RECORD(DailyRewardTable)
    static constexpr const char* kPath = "ListData/DailyRewardTable";

    std::vector<DailyRewardClass> ListItem;
    RS_FIELDS(RS_F(ListItem))

    // The shipped table (loaded once); none when the file cannot be read.
    static const DailyRewardTable* Load();
    // The fourteen rows the calendar is authored with.
    static std::vector<DailyRewardClass> CreateListItem();
};
