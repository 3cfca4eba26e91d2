/*
 * Copies unreadable save entries to backup entries and guards the originals until that is done.
 * KeepUnreadable makes the copy; when it fails, or could still be rolled back, Hold records a
 * fingerprint of the text in a map that lives only as long as the process. Writers call MayReplace
 * before overwriting, and it compares the current text with that fingerprint to decide whether to
 * release the key, try the copy again or refuse.
 */
#include "core/services/StoredText.h"

#include <functional>
#include <map>

#include "platform/data/SaveStore.h"
#include "platform/runtime/DevLog.h"

namespace {

// For the key "Profile", attempt 1 gives "Profile_Unreadable" and attempt 2 gives
// "Profile_Unreadable_2".
std::string BackupName(std::string_view key, int attempt) {
    std::string name = std::string(key) + "_Unreadable";
    return attempt == 1 ? name : name + "_" + std::to_string(attempt);
}

size_t Fingerprint(const std::optional<std::string>& text) {
    return text ? std::hash<std::string>{}(*text) : 0;
}

// The held keys with the fingerprint of the text that could not be copied. The save store is
// used from the game's main thread only.
std::map<std::string, size_t, std::less<>>& Held() {
    static std::map<std::string, size_t, std::less<>> held;
    return held;
}

}  // namespace

std::optional<std::string> StoredText::Raw(std::string_view key) {
    const std::optional<rs::StoreDatabase::Entry> entry =
        rs::SaveStore::Default().database().Get(rs::SaveStore::kSpace, key);
    if (!entry) {
        return std::nullopt;
    }
    using Kind = rs::StoreDatabase::Kind;
    // Numbers are turned into text, so a Real of 0.5 comes back as "0.500000".
    switch (entry->kind) {
        case Kind::Integer:
        case Kind::Flag:
            return std::to_string(entry->integer);
        case Kind::Real:
            return std::to_string(entry->real);
        default:
            return entry->text;
    }
}

std::optional<std::string> StoredText::KeepUnreadable(std::string_view key) {
    rs::SaveStore& store = rs::SaveStore::Default();
    const std::string text = Raw(key).value_or("");
    int attempt = 1;
    // Takes the first unused name, so an earlier backup of the same key is never overwritten.
    while (store.HasKey(BackupName(key, attempt))) {
        ++attempt;
    }
    const std::string backup = BackupName(key, attempt);
    if (!store.SetString(backup, text)) {
        rs::DevLog().error(
            "save entry \"{}\" cannot be read and could not be backed up; nothing will overwrite it", key);
        Hold(key);
        return std::nullopt;
    }
    if (store.database().inTransaction()) {
        Hold(key);  // a rollback would undo the copy: MayReplace releases it once the text has changed
    } else if (const auto held = Held().find(key); held != Held().end()) {
        Held().erase(held);
    }
    rs::DevLog().error("save entry \"{}\" cannot be read; its text ({} bytes) is kept under \"{}\"", key,
                       text.size(), backup);
    return backup;
}

void StoredText::Hold(std::string_view key) {
    // Assigning over an older fingerprint matters: with a stale one, MayReplace would see a
    // difference and release text that has not been copied.
    Held().insert_or_assign(std::string(key), Fingerprint(Raw(key)));
}

bool StoredText::MayReplace(std::string_view key) {
    const auto held = Held().find(key);
    if (held == Held().end()) {
        return true;
    }
    const std::optional<std::string> text = Raw(key);
    // A missing entry is tested separately because its fingerprint is 0, a value that a hash may
    // also take.
    if (!text || Fingerprint(text) != held->second) {
        Held().erase(held);  // what could not be read is no longer there to lose
        return true;
    }
    // KeepUnreadable may erase this key from the map, so the iterator held must not be used after
    // this call.
    if (KeepUnreadable(key)) {
        return true;
    }
    rs::DevLog().error("save entry \"{}\" is not overwritten: its unreadable text is not kept yet", key);
    return false;
}
