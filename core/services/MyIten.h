#pragma once

#include <string>
#include <vector>

#include "core/services/ItemEnums.h"
#include "core/services/ItemSkill.h"
#include "platform/runtime/Fields.h"

// One authored entry of the item catalogue (AllItemData of the game database).
struct MyIten {
    RS_RECORD(MyIten)
    int ItemUniqueID = 0;  // 0 marks starter equipment
    int IdInMyGameData = 0;
    int ItemID = 0;
    std::string Name;
    std::string ImageThump;  // resource paths of the pictures
    std::string MaxLvImageThump;
    std::string ImageType;
    int ItemLevel = 0;
    int MaxLevel = 20;  // authored only; the formulas use the rarity's maximum
    bool IsEquipment = false;
    EAttibute ItemEffect = EAttibute::Hp;
    float EffectValue = 0;  // the stat at level 1, rarity 0
    EWeaponType TypeWeapon = EWeaponType::None;
    EItemType ItemType = EItemType::Weapon;
    float TypeUnique = 1;  // chest pool tier
    EItemRarity ItemRarity = EItemRarity::NOMAL;
    std::vector<ItemSkill> AbilitySlot;  // an item of rarity r uses its first r slots
    EGameSkillType GameSkillType = EGameSkillType::Weapon;
    std::string Des1;
    RS_FIELDS(RS_F(ItemUniqueID), RS_F(IdInMyGameData), RS_F(ItemID), RS_F(Name), RS_F(ImageThump),
              RS_F(MaxLvImageThump), RS_F(ImageType), RS_F(ItemLevel), RS_F(MaxLevel), RS_F(IsEquipment),
              RS_F(ItemEffect), RS_F(EffectValue), RS_F(TypeWeapon), RS_F(ItemType), RS_F(TypeUnique),
              RS_F(ItemRarity), RS_F(AbilitySlot), RS_F(GameSkillType), RS_F(Des1))
};
