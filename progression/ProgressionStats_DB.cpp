/*
 * Returns the level curve by value, so PlayerProgression holds its own stats and gets defaults,
 * not null, without the asset.
 */
#include "progression/ProgressionStats_DB.h"

#include "platform/data/Assets.h"

namespace Corvex {

ProgressionStats_DB* ProgressionStats_DB::LoadDB() {
    return rs::Assets::Load<ProgressionStats_DB>(kPath);
}

LevelProgressionStats ProgressionStats_DB::CopyStats() {
    const ProgressionStats_DB* db = LoadDB();
    return db ? db->stats.Clone() : LevelProgressionStats{};
}

}  // namespace Corvex
