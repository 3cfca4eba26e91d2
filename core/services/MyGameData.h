#pragma once

#include <string>
#include <vector>

#include "core/framework/db/Weapon.h"
#include "core/services/CombineSkill.h"
#include "core/services/GameSkill.h"
#include "core/services/ItemSkill.h"
#include "core/services/MyIten.h"
#include "platform/runtime/Fields.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

// The game database ("ListData/MyGameData"): the item catalogue, the equipment abilities, the
// in-run skills, the weapon templates and the tank models.
struct MyGameData {
    RS_RECORD(MyGameData)
    static constexpr const char* kPath = "ListData/MyGameData";

    std::vector<MyIten> AllItemData;  // an item record's catalogue index is a position here
    std::vector<ItemSkill> AllItemSkills;
    std::vector<GameSkill> listGameSkill;         // the in-run skills; the seven main guns first
    std::vector<CombineSkill> ListCombineSkills;  // the skill combinations, by position
    // The tank's weapon is the entry at the equipped weapon item's TypeWeapon - 1.
    std::vector<rs::Ref<Corvex::Weapon>> AllWeapons;
    std::vector<rs::Ref<rs::GameObject>> allTankModels;  // tank model templates by tank index
    RS_FIELDS(RS_F(AllItemData), RS_F(AllItemSkills), RS_F(listGameSkill), RS_F(ListCombineSkills),
              RS_F(AllWeapons), RS_F(allTankModels))

    // The shared database asset, or none when it is missing or malformed.
    static MyGameData* Load();
    // The skill record with that id (the last one when ids repeat), or none.
    GameSkill* FindSkill(int skillID);
};
