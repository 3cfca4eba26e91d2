/*
 * Writes the profile as JSON under one key of the default save store and reads it back. A text
 * that is not read whole is put on hold in StoredText, and each save asks StoredText first whether
 * the entry may be replaced.
 */
#include "core/services/SaveLoadUserData.h"

#include "core/services/KeySave.h"
#include "core/services/StoredText.h"
#include "platform/data/JsonRecord.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/DevLog.h"

void SaveLoadUserData::SaveUsetDataa(const UserData& userData) {
    if (!StoredText::MayReplace(KeySave::UserData)) {
        return;
    }
    if (!rs::SaveStore::Default().SetString(KeySave::UserData, rs::JsonRecord::ToJson(userData))) {
        rs::DevLog().error("the profile could not be saved durably");
    }
}

UserData SaveLoadUserData::LoadUserDataa() {
    const rs::SaveStore& store = rs::SaveStore::Default();
    if (!store.HasKey(KeySave::UserData)) {
        return UserData{};
    }
    int unread = 0;
    std::optional<UserData> stored =
        rs::JsonRecord::FromJson<UserData>(store.GetString(KeySave::UserData), &unread);
    // Parsing can give a profile and still leave parts unread, so both conditions are needed.
    if (stored && unread == 0) {
        return std::move(*stored);
    }
    // Left as it is, and held: a later save keeps a copy of it before replacing it.
    rs::DevLog().error("the stored profile cannot be read whole; it is left as it is");
    StoredText::Hold(KeySave::UserData);
    return stored ? std::move(*stored) : UserData{};
}
