#include "core/services/StoredText.h"

#include "platform/data/SaveStore.h"
#include "platform/runtime/DevLog.h"

namespace {

std::string BackupName(std::string_view key, int attempt) {
    std::string name = std::string(key) + "_Unreadable";
    return attempt == 1 ? name : name + "_" + std::to_string(attempt);
}

}  // namespace

std::optional<std::string> StoredText::Raw(std::string_view key) {
    const std::optional<rs::StoreDatabase::Entry> entry =
        rs::SaveStore::Default().database().Get(rs::SaveStore::kSpace, key);
    if (!entry) {
        return std::nullopt;
    }
    using Kind = rs::StoreDatabase::Kind;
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
    while (store.HasKey(BackupName(key, attempt))) {
        ++attempt;
    }
    const std::string backup = BackupName(key, attempt);
    if (!store.SetString(backup, text)) {
        rs::DevLog().error("save entry \"{}\" cannot be read and could not be backed up; it is left as it is",
                           key);
        return std::nullopt;
    }
    rs::DevLog().error("save entry \"{}\" cannot be read; its text ({} bytes) is kept under \"{}\"", key,
                       text.size(), backup);
    return backup;
}
