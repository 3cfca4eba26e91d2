#pragma once

#include "core/services/UserData.h"

// Plain write and read of the stored profile: unlike MyUserData it never creates, repairs or
// replaces the stored profile.
class SaveLoadUserData {
public:
    static void SaveUsetDataa(const UserData& userData);
    // The stored profile, or a default one (the store left as it is) when none is stored or its
    // text cannot be read; a text read only in part gives what was read. Either way the next
    // save first keeps the original text under its backup entry.
    static UserData LoadUserDataa();
};
