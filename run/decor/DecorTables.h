#pragma once

#include <vector>

#include "platform/runtime/Fields.h"
#include "run/decor/DecorLevelInfo.h"

// The stored per-chapter decor, chapter number - 1 as index, as the decor generator wrote it.
struct DecorTables {
    RS_RECORD(DecorTables)
    static constexpr const char* kPath = "ListData/AllLevelDecor";

    std::vector<DecorLevelInfo> ListDecorData;
    RS_FIELDS(RS_F(ListDecorData))
};
