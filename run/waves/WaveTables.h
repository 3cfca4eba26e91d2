#pragma once

#include <vector>

#include "platform/runtime/Fields.h"
#include "run/waves/ListChapter.h"

// The stored wave tables of every chapter, chapter number - 1 as index, as the generator wrote them.
struct WaveTables {
    RS_RECORD(WaveTables)
    static constexpr const char* kPath = "ListData/AllLevelConfig";

    std::vector<ListChapter> AllLevelConfig;
    RS_FIELDS(RS_F(AllLevelConfig))
};
