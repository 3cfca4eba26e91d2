#pragma once

#include <functional>

#include "core/services/KeySave.h"
#include "core/services/UserData.h"
#include "platform/data/SaveStore.h"

namespace live_test {

// A returning player's home tab with nothing over it: the menu tutorial done and the rescue
// event's introduction already seen.
inline void ClearHomeTab(UserData& profile) {
    profile.TutUi = true;
    profile.IsNewTutUi = true;
}
// A returning player at a chapter with the events open, past the tutorial; change edits more.
inline std::function<void(UserData&)> AtChapter(int chapter, std::function<void(UserData&)> change = {}) {
    return [chapter, change](UserData& profile) {
        ClearHomeTab(profile);
        profile.LastUnlockChapter = chapter;
        profile.CurrentSelectChapter = chapter;
        if (change) {
            change(profile);
        }
    };
}
inline void ClearHomeTabStore() {
    rs::SaveStore::Default().SetBool(KeySave::TutUi, true);
    rs::SaveStore::Default().SetBool(KeySave::IsQueenShow, true);
}

}  // namespace live_test
