#pragma once

#include <vector>

#include "core/services/ProboostItem.h"
#include "menu/chapters/PopupLevelSelect.h"
#include "menu/leveltrack/PopupProBoost.h"

namespace menu_test {

// Level-track rows at the given levels, paying base, base + 1 and base + 2 gems, base rising by
// ten a row.
inline std::vector<ProboostItem> TrackRows(const std::vector<int>& levels) {
    std::vector<ProboostItem> rows;
    for (size_t i = 0; i < levels.size(); ++i) {
        ProboostItem row;
        row.LevelReward = levels[i];
        const int base = 10 * static_cast<int>(i + 1);
        row.ListValueReward = {base, base + 1, base + 2};
        rows.push_back(row);
    }
    return rows;
}

inline PopupProBoost* LevelTrackOf(const PopupLevelSelect& group) {
    return group.popupProBoost ? group.popupProBoost->GetComponent<PopupProBoost>() : nullptr;
}

}  // namespace menu_test
