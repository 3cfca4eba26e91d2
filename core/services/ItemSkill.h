#pragma once

#include <string>

#include "core/services/ItemEnums.h"
#include "platform/runtime/Fields.h"

// One authored equipment ability of a catalogue item.
struct ItemSkill {
    RS_RECORD(ItemSkill)
    int ItemSkillID = 0;
    bool IsUse = false;
    std::string SkillName;
    std::string SkillThump;  // resource path of the picture
    std::string ScriptObj;   // resource path of the ability's template
    float SkillEffect = 0;   // added to the run's total of its kind
    EItemSkill SkillType = EItemSkill::ATKBUFF;
    std::string SkillDetail;
    std::string DetailTextID;  // localisation term
    RS_FIELDS(RS_F(ItemSkillID), RS_F(IsUse), RS_F(SkillName), RS_F(SkillThump), RS_F(ScriptObj),
              RS_F(SkillEffect), RS_F(SkillType), RS_F(SkillDetail), RS_F(DetailTextID))
};
