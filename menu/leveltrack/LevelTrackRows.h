#pragma once

#include <vector>

#include "core/services/ProboostItem.h"
#include "platform/runtime/Fields.h"

// The level track's authored rows, copied into a profile once, on its first build.
struct LevelTrackRows {
    RS_RECORD(LevelTrackRows)
    static constexpr const char* kPath = "Store/LevelTrack";

    std::vector<ProboostItem> ListBoostData;
    RS_FIELDS(RS_F(ListBoostData))

    // The shipped rows (loaded once); none when the file cannot be read.
    static const LevelTrackRows* Load();
};
