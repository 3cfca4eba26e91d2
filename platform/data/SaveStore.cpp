/*
 * Gives typed access to the save values in the store database, where each entry carries a kind
 * beside its data. Setters choose the kind, and the typed getters go through Find, which hides an
 * entry of another kind so that the caller's default is used. Dates are kept as ISO text and lists
 * as JSON text. Lists share GetList and SetList, while records pass through as JSON text that is
 * neither parsed nor checked here.
 */
#include "platform/data/SaveStore.h"

#include "platform/runtime/DevLog.h"

namespace rs {

using Kind = StoreDatabase::Kind;

SaveStore& SaveStore::Default() {
    static SaveStore store(nullptr);
    // The object is built without a database and takes the current default at each call, so a
    // reference kept from an earlier call works on the database set by the latest one.
    store.database_ = StoreDatabase::Default();
    return store;
}

SaveStore::SaveStore(std::shared_ptr<StoreDatabase> database) : database_(std::move(database)) {}

// Looks at no kind, so a typed getter can still return its default for a key that is present.
bool SaveStore::HasKey(std::string_view key) const {
    return database_->Has(kSpace, key);
}

bool SaveStore::DeleteKey(std::string_view key) {
    return database_->Remove(kSpace, key);
}

bool SaveStore::DeleteAll() {
    return database_->RemoveAll(kSpace);
}

bool SaveStore::InTransaction(const std::function<void()>& sets) {
    return database_->InTransaction(sets);
}

std::optional<StoreDatabase::Entry> SaveStore::Find(std::string_view key, Kind kind) const {
    std::optional<StoreDatabase::Entry> entry = database_->Get(kSpace, key);
    // A mismatch is logged and then treated as a missing entry; the stored value is left as it is.
    if (entry && entry->kind != kind) {
        DevLog().warn("save store: \"{}\" holds another type ({}) than asked for ({})", key,
                      static_cast<int>(entry->kind), static_cast<int>(kind));
        return std::nullopt;
    }
    return entry;
}

int SaveStore::GetInt(std::string_view key, int defaultValue) const {
    const auto entry = Find(key, Kind::Integer);
    return entry ? static_cast<int>(entry->integer) : defaultValue;
}

bool SaveStore::SetInt(std::string_view key, int value) {
    return database_->PutInteger(kSpace, key, Kind::Integer, value);
}

double SaveStore::GetDouble(std::string_view key, double defaultValue) const {
    const auto entry = Find(key, Kind::Real);
    return entry ? entry->real : defaultValue;
}

bool SaveStore::SetDouble(std::string_view key, double value) {
    return database_->PutReal(kSpace, key, value);
}

float SaveStore::GetFloat(std::string_view key, float defaultValue) const {
    // Floats are read as a Real entry and narrowed, so a value written as a double may lose
    // precision here.
    return static_cast<float>(GetDouble(key, defaultValue));
}

bool SaveStore::GetBool(std::string_view key, bool defaultValue) const {
    // Flags and integers share the integer field but not the kind, so GetInt on a key written by
    // SetBool returns its default.
    const auto entry = Find(key, Kind::Flag);
    return entry ? entry->integer != 0 : defaultValue;
}

bool SaveStore::SetBool(std::string_view key, bool value) {
    return database_->PutInteger(kSpace, key, Kind::Flag, value ? 1 : 0);
}

std::string SaveStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto entry = Find(key, Kind::Text);
    return entry ? entry->text : std::string(defaultValue);
}

bool SaveStore::SetString(std::string_view key, std::string_view value) {
    return database_->PutText(kSpace, key, Kind::Text, value);
}

DateTime SaveStore::GetDateTime(std::string_view key, DateTime defaultValue) const {
    const auto entry = Find(key, Kind::Date);
    if (!entry) {
        return defaultValue;
    }
    // Text that does not parse as a date gives the default too, so the caller cannot tell it from
    // a missing entry.
    return DateTime::ParseIso(entry->text).value_or(defaultValue);
}

bool SaveStore::SetDateTime(std::string_view key, const DateTime& value) {
    return database_->PutText(kSpace, key, Kind::Date, value.ToIso());
}

template <class List>
List SaveStore::GetList(std::string_view key, Kind kind, List defaultValue, int* unread) const {
    // Cleared first, so the count is zero when the entry is missing or of another kind and the
    // parser is not reached.
    if (unread != nullptr) {
        *unread = 0;
    }
    const auto entry = Find(key, kind);
    if (!entry) {
        return defaultValue;
    }
    std::optional<List> list = JsonRecord::FromJson<List>(entry->text, unread);
    return list ? std::move(*list) : std::move(defaultValue);
}

template <class List>
bool SaveStore::SetList(std::string_view key, Kind kind, const List& value) {
    return database_->PutText(kSpace, key, kind, JsonRecord::ToJson(value));
}

std::vector<int> SaveStore::GetIntList(std::string_view key, std::vector<int> defaultValue) const {
    return GetList(key, Kind::IntegerList, std::move(defaultValue));
}
bool SaveStore::SetIntList(std::string_view key, const std::vector<int>& value) {
    return SetList(key, Kind::IntegerList, value);
}
std::vector<std::string> SaveStore::GetStringList(std::string_view key, std::vector<std::string> defaultValue,
                                                  int* unread) const {
    return GetList(key, Kind::TextList, std::move(defaultValue), unread);
}
bool SaveStore::SetStringList(std::string_view key, const std::vector<std::string>& value) {
    return SetList(key, Kind::TextList, value);
}
std::vector<bool> SaveStore::GetBoolList(std::string_view key, std::vector<bool> defaultValue) const {
    return GetList(key, Kind::FlagList, std::move(defaultValue));
}
bool SaveStore::SetBoolList(std::string_view key, const std::vector<bool>& value) {
    return SetList(key, Kind::FlagList, value);
}

std::optional<std::string> SaveStore::RecordText(std::string_view key) const {
    // Not const, so that the text can be moved out instead of copied.
    auto entry = Find(key, Kind::Record);
    return entry ? std::optional<std::string>(std::move(entry->text)) : std::nullopt;
}

bool SaveStore::SetRecordText(std::string_view key, const std::string& json) {
    return database_->PutText(kSpace, key, Kind::Record, json);
}

}  // namespace rs
