#pragma once

#include <vector>

#include "core/services/LeaderboarUserData.h"
#include "platform/runtime/Fields.h"

// The arena's offered duel opponents ("DuelListUse"), one won flag per opponent.
struct ListDuelSelect {
    RS_RECORD(ListDuelSelect)
    std::vector<LeaderboarUserData> ListUserSelect;
    std::vector<bool> ListWin;  // true once that opponent is beaten
    RS_FIELDS(RS_F(ListUserSelect), RS_F(ListWin))
};
