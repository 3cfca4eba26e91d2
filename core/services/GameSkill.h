#pragma once

#include <string>
#include <vector>

#include "core/services/ESkillHolderType.h"
#include "core/services/ItemEnums.h"
#include "platform/runtime/Fields.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

// One authored in-run skill of the game database. The record also carries the skill's run state
// (level, owned, object made), which every run clears when it starts.
struct GameSkill {
    RS_RECORD(GameSkill)
    int SkillOrderID = -1;  // run state nothing reads
    int SkillID = 0;        // also the argument of the skill choice and upgrade events
    std::string Name;
    bool IsActive = false;   // run state: owned this run
    std::string ImageThump;  // atlas sprite of the icon
    std::string MaxThump;    // authored, not shown
    int SkillLevel = 0;      // 0 until taken in the run, then 1 to 6
    EGameSkillType skillType = EGameSkillType::Weapon;
    int BulfSkill = -1;  // SkillID of the partner skill whose icon the offer card shows; -1 none
    int CombineSkillNumber = 0;
    rs::Ref<rs::GameObject> SkillObject;  // template carrying the handler; none creates nothing
    ESkillHolderType SkillParrent = ESkillHolderType::None;
    bool IsObjActive = false;  // run state: the skill's object exists this run
    float DamageBuffMul = 1;   // damage factor of a hit
    float ShootCooldown = 1;   // seconds between uses
    float EffectTime = 0;      // seconds a lasting effect stays
    float BulletSpeed = 1;
    std::vector<std::string> Descriptions;  // entry n: the card text from level n to n + 1
    std::string SkillTextID;
    RS_FIELDS(RS_F(SkillOrderID), RS_F(SkillID), RS_F(Name), RS_F(IsActive), RS_F(ImageThump), RS_F(MaxThump),
              RS_F(SkillLevel), RS_F(skillType), RS_F(BulfSkill), RS_F(CombineSkillNumber), RS_F(SkillObject),
              RS_F(SkillParrent), RS_F(IsObjActive), RS_F(DamageBuffMul), RS_F(ShootCooldown),
              RS_F(EffectTime), RS_F(BulletSpeed), RS_F(Descriptions), RS_F(SkillTextID))

    static constexpr int kMaxLevel = 6;

    // Clears what a run wrote into the record.
    void ResetRunState() {
        SkillLevel = 0;
        SkillOrderID = -1;
        IsActive = false;
        IsObjActive = false;
    }
    bool IsActiveGroup() const {
        return skillType == EGameSkillType::Weapon || skillType == EGameSkillType::ActiveSkill;
    }
};
