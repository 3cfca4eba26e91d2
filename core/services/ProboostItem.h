#pragma once

#include <vector>

#include "platform/runtime/Fields.h"

// One row of the account-level boost track, kept in the profile.
struct ProboostItem {
    RS_RECORD(ProboostItem)
    int LevelReward = 0;               // account level that opens the row
    std::vector<int> ListValueReward;  // gems of the free, x1 and x2 lanes
    bool FreeCollect = false;
    bool x1Collect = false;
    bool x2Collect = false;
    RS_FIELDS(RS_F(LevelReward), RS_F(ListValueReward), RS_F(FreeCollect), RS_F(x1Collect), RS_F(x2Collect))
};
