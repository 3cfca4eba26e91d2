#pragma once

#include "core/services/ChapterInfo.h"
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

}  // namespace test_support
