#include "core/services/SaveLoadUserData.h"

#include "core/services/KeySave.h"
#include "platform/data/JsonRecord.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/DevLog.h"

void SaveLoadUserData::SaveUsetDataa(const UserData& userData) {
    if (!rs::SaveStore::Default().SetString(KeySave::UserData, rs::JsonRecord::ToJson(userData))) {
        rs::DevLog().error("the profile could not be saved durably");
    }
}

UserData SaveLoadUserData::LoadUserDataa() {
    const rs::SaveStore& store = rs::SaveStore::Default();
    if (!store.HasKey(KeySave::UserData)) {
        return UserData{};
    }
    if (std::optional<UserData> stored =
            rs::JsonRecord::FromJson<UserData>(store.GetString(KeySave::UserData))) {
        return std::move(*stored);
    }
    rs::DevLog().error("the stored profile cannot be read; it is left as it is");
    return UserData{};
}
