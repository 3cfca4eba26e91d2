#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Fields.h"

// One dialogue of the story: its speaker and its lines (only their count is read; the texts are
// localisation terms).
struct StoryObject {
    RS_RECORD(StoryObject)
    std::string AvataSprite;  // atlas picture name of the speaker
    std::string CharName;
    std::vector<std::string> ListCharTxt;
    RS_FIELDS(RS_F(AvataSprite), RS_F(CharName), RS_F(ListCharTxt))
};
