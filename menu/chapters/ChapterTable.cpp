/*
 * Fetches the chapter table stored under kPath through rs::Assets.
 */
#include "menu/chapters/ChapterTable.h"

#include "platform/data/Assets.h"

const ChapterTable* ChapterTable::Load() {
    return rs::Assets::Load<ChapterTable>(kPath);
}
