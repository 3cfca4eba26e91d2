/*
 * Passes on the asset loader's result for kPath as read-only rows.
 */
#include "menu/leveltrack/LevelTrackRows.h"

#include "platform/data/Assets.h"

const LevelTrackRows* LevelTrackRows::Load() {
    return rs::Assets::Load<LevelTrackRows>(kPath);
}
