#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Fields.h"
#include "run/waves/ListBossInfo.h"
#include "run/waves/ListWave.h"

// One campaign chapter's wave table.
struct ListChapter {
    RS_RECORD(ListChapter)
    std::string StageName = "Stage 01";
    int StageLevel = 1;  // chapter number, from 1
    int TotalWave = 18;
    float HPMul = 1.4f;
    float ATKMul = 1.4f;
    std::vector<ListBossInfo> listBoss;  // by boss index 0 to 2
    std::vector<::ListWave>
        ListWave;  // by wave index (the type named from outside, as the field shares its name)
    RS_FIELDS(RS_F(StageName), RS_F(StageLevel), RS_F(TotalWave), RS_F(HPMul), RS_F(ATKMul), RS_F(listBoss),
              RS_F(ListWave))
};
