#pragma once

#include <string>

#include "core/services/ItemEnums.h"
#include "platform/runtime/Fields.h"

// One authored in-run skill of the game database; its level is the run's own and starts at 0.
struct GameSkill {
    RS_RECORD(GameSkill)
    int SkillID = 0;     // also the argument of the skill choice and upgrade events
    int SkillLevel = 0;  // 0 until taken in the run, then 1 to 6
    EGameSkillType skillType = EGameSkillType::ActiveSkill;
    std::string ImageThump;   // resource path of the icon
    float DamageBuffMul = 0;  // damage factor of a hit
    float ShootCooldown = 0;  // seconds between uses
    float EffectTime = 0;     // seconds a lasting effect stays
    RS_FIELDS(RS_F(SkillID), RS_F(SkillLevel), RS_F(skillType), RS_F(ImageThump), RS_F(DamageBuffMul),
              RS_F(ShootCooldown), RS_F(EffectTime))
};
