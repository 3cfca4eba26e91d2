#pragma once

#include "core/services/DataCheckReport.h"

// The data check of the merge screen's template: its parts, its slots and its tile's frames.
class MergeScreenCheck {
public:
    static constexpr const char* kScreen = "Prefab_Menu/MergeItem";
    static constexpr int kMinSlots = 5;        // base, result and three materials
    static constexpr int kMinBlankFrames = 3;  // one behind each material
    static constexpr int kRarityFrames = 6;

    static void CheckScreen(DataCheckReport& report);
};
