#pragma once

#include <optional>
#include <string>

#include "core/services/ChapterInfo.h"
#include "core/services/GetItemValue.h"
#include "core/services/MyUserData.h"
#include "run/SpawnControler.h"

namespace test_support {

// Saves a profile on the given chapter with every chapter record the menu writes (three rewards
// each), past its first play unless told otherwise.
inline void SaveChapterProfile(int chapter, bool firstPlay = false) {
    UserData profile = MyUserData::LoadUserData();
    profile.IsFirstPlay = firstPlay;
    profile.LastUnlockChapter = chapter;
    profile.CurrentSelectChapter = chapter;
    profile.listChapter.clear();
    for (int id = 1; id <= SpawnControler::kChapterCount; ++id) {
        ChapterInfo info;
        info.chapterID = id;
        info.ListReward.resize(3);
        profile.listChapter.push_back(info);
    }
    MyUserData::SaveUsetData(profile);
}

// Equips the catalogue's first weapon at level 1, as a profile past the menu's first visit holds it:
// the bare tank's base damage alone takes a fight far longer than any run lasts.
inline void EquipStarterWeapon() {
    const std::optional<std::string> weapon = GetItemValue::NewItemString(1, 0, 1, 1, true, false);
    GetItemValue::SaveListItemString({weapon.value()});
}

}  // namespace test_support
