#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/services/ChapterInfo.h"
#include "core/services/GetItemValue.h"
#include "core/services/MyGameData.h"
#include "core/services/MyUserData.h"
#include "run/waves/SpawnControler.h"

namespace test_support {

// Gives the profile every chapter record the menu writes, three rewards each.
inline void FillChapterRecords(UserData& profile) {
    profile.listChapter.clear();
    for (int id = 1; id <= SpawnControler::kChapterCount; ++id) {
        ChapterInfo info;
        info.chapterID = id;
        info.ListReward.resize(3);
        profile.listChapter.push_back(info);
    }
}

// Saves a profile on the given chapter with every chapter record the menu writes, past its first
// play unless told otherwise.
inline void SaveChapterProfile(int chapter, bool firstPlay = false) {
    UserData profile = MyUserData::LoadUserData();
    profile.IsFirstPlay = firstPlay;
    profile.LastUnlockChapter = chapter;
    profile.CurrentSelectChapter = chapter;
    FillChapterRecords(profile);
    MyUserData::SaveUsetData(profile);
}

// Makes the catalogue's item at catalogueIndex, equipped at level 1, the profile's only item.
inline void EquipOnly(int catalogueIndex, int rarity) {
    const std::vector<std::string> records{
        GetItemValue::NewItemString(1, catalogueIndex, 1, rarity, true, false).value()};
    UserData profile = MyUserData::LoadUserData();
    profile.ListAllItem = records;
    MyUserData::SaveUsetData(profile);
    GetItemValue::SaveListItemString(records);
}

// The catalogue index of the first weapon, of the given family when one is named; -1 when none.
inline int FirstCatalogueWeapon(std::optional<int> family = std::nullopt) {
    const MyGameData* data = MyGameData::Load();
    for (size_t i = 0; i < data->AllItemData.size(); ++i) {
        const MyIten& item = data->AllItemData[i];
        if (item.ItemType == EItemType::Weapon &&
            (!family || static_cast<int>(item.TypeWeapon) == *family)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Equips the catalogue's first weapon at level 1, as a profile past the menu's first visit holds it:
// the bare tank's base damage alone takes a fight far longer than any run lasts.
inline void EquipStarterWeapon() {
    EquipOnly(0, 1);
}

}  // namespace test_support
