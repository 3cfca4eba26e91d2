#pragma once

#include <string>
#include <vector>

#include "core/services/RewardChapterInfo.h"
#include "platform/runtime/Fields.h"

// One campaign chapter as the profile and the menu's chapter table keep it.
struct ChapterInfo {
    RS_RECORD(ChapterInfo)
    int chapterID = 0;  // from 1
    std::string ChapterName;
    int LevelSpriteID = 0;  // index of the chapter picture
    bool isSelected = false;
    bool IsComplete = false;
    std::vector<RewardChapterInfo> ListReward;
    RS_FIELDS(RS_F(chapterID), RS_F(ChapterName), RS_F(LevelSpriteID), RS_F(isSelected), RS_F(IsComplete),
              RS_F(ListReward))
};
