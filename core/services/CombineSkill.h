#pragma once

#include <string>

#include "platform/runtime/Fields.h"

// One authored combination of two skills of the game database; its position in the list is the
// position the handlers read. The flags are the run's own, cleared when a run starts.
struct CombineSkill {
    RS_RECORD(CombineSkill)
    int CombineID = 0;  // names the terms "CombineName_" and "CombineSkillText_"; equals the position
    std::string CombineName;
    std::string Description;
    std::string ThumpCombine;  // atlas sprite of the combination's icon
    int CombineSkill1 = -1;    // SkillID of the first part
    bool Skill1Select = false;
    int CombineSkill2 = -1;  // SkillID of the second part
    bool Skill2Select = false;
    bool IsSpawn = false;  // run state: made this run
    std::string CombineTextID;
    RS_FIELDS(RS_F(CombineID), RS_F(CombineName), RS_F(Description), RS_F(ThumpCombine), RS_F(CombineSkill1),
              RS_F(Skill1Select), RS_F(CombineSkill2), RS_F(Skill2Select), RS_F(IsSpawn), RS_F(CombineTextID))

    void ResetRunState() {
        Skill1Select = false;
        Skill2Select = false;
        IsSpawn = false;
    }
};
