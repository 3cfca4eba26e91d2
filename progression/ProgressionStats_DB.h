#pragma once

#include "platform/runtime/Fields.h"
#include "progression/LevelProgressionStats.h"

namespace Corvex {

// The shared level curve ("DB_Corvex/ProgressionStatsDB"), loaded on first use.
class ProgressionStats_DB {
    RS_RECORD(ProgressionStats_DB)
public:
    static constexpr const char* kPath = "DB_Corvex/ProgressionStatsDB";

    LevelProgressionStats stats;
    RS_FIELDS(RS_F(stats))

    // None when the asset is missing or malformed.
    static ProgressionStats_DB* LoadDB();
    // A clone of the stored curve, taken as stored; the record's defaults without the asset.
    static LevelProgressionStats CopyStats();
};

}  // namespace Corvex
