#pragma once

#include <vector>

#include "core/services/ChapterInfo.h"
#include "platform/runtime/Fields.h"

// The authored chapter table the chapter card and the chapter list read, in chapter order; made
// by the chapter generator and stored under ListData.
struct ChapterTable {
    RS_RECORD(ChapterTable)
    static constexpr const char* kPath = "ListData/ChapterTable";

    std::vector<ChapterInfo> ListChapterInfoData;
    RS_FIELDS(RS_F(ListChapterInfoData))

    // The shipped table (loaded once); none when the file cannot be read.
    static const ChapterTable* Load();
};
