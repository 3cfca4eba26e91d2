#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/DateTime.h"
#include "platform/data/JsonRecord.h"
#include "platform/data/StoreDatabase.h"

namespace rs {

// The save-file store: typed values by string key in the save directory. Each Set is durable
// before it returns (answers false when it could not be made so); sets made inside InTransaction
// become durable together, in one commit. A Get of a missing key, or of a key holding another
// type, answers the default.
//
//   rs::SaveStore& store = rs::SaveStore::Default();
//   store.SetString("UserData", rs::JsonRecord::ToJson(profile));
//   int chests = store.GetInt("KeyVipChestNum", 0);
//   store.SetRecordList("ArenaDuelList", duels);     // any RS_RECORD type
//   bool saved = store.InTransaction([&] { store.SetInt("a", 1); store.SetInt("b", 2); });
class SaveStore {
public:
    // The space of the save file's database these keys live in.
    static constexpr std::string_view kSpace = "save";
    // The store of the current save directory (Paths::saveDir()/save.db).
    static SaveStore& Default();
    explicit SaveStore(std::shared_ptr<StoreDatabase> database);

    bool HasKey(std::string_view key) const;
    bool DeleteKey(std::string_view key);
    // Deletes every key of the save store; preferences are kept.
    bool DeleteAll();
    // Runs sets (by this store or any other on the same database) as one commit: true once all
    // of them are durable, false and none of them kept when any failed. Inside, a set answers
    // whether it was taken.
    bool InTransaction(const std::function<void()>& sets);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    bool SetInt(std::string_view key, int value);
    double GetDouble(std::string_view key, double defaultValue = 0) const;
    bool SetDouble(std::string_view key, double value);
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    bool SetFloat(std::string_view key, float value) { return SetDouble(key, value); }
    bool GetBool(std::string_view key, bool defaultValue = false) const;
    bool SetBool(std::string_view key, bool value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool SetString(std::string_view key, std::string_view value);
    DateTime GetDateTime(std::string_view key, DateTime defaultValue = DateTime::MinValue()) const;
    bool SetDateTime(std::string_view key, const DateTime& value);

    std::vector<int> GetIntList(std::string_view key, std::vector<int> defaultValue = {}) const;
    bool SetIntList(std::string_view key, const std::vector<int>& value);
    // unread, when given, receives how many entries were of the wrong kind (each read as "").
    std::vector<std::string> GetStringList(std::string_view key, std::vector<std::string> defaultValue = {},
                                           int* unread = nullptr) const;
    bool SetStringList(std::string_view key, const std::vector<std::string>& value);
    std::vector<bool> GetBoolList(std::string_view key, std::vector<bool> defaultValue = {}) const;
    bool SetBoolList(std::string_view key, const std::vector<bool>& value);

    // Records and lists of records, stored as their JSON.
    template <class T>
    std::optional<T> GetRecord(std::string_view key) const {
        const std::optional<std::string> text = RecordText(key);
        return text ? JsonRecord::FromJson<T>(*text) : std::nullopt;
    }
    template <class T>
    bool SetRecord(std::string_view key, const T& record) {
        return SetRecordText(key, JsonRecord::ToJson(record));
    }
    template <class T>
    std::vector<T> GetRecordList(std::string_view key, std::vector<T> defaultValue = {}) const {
        std::optional<std::vector<T>> list = GetRecord<std::vector<T>>(key);
        return list ? std::move(*list) : std::move(defaultValue);
    }
    template <class T>
    bool SetRecordList(std::string_view key, const std::vector<T>& list) {
        return SetRecord(key, list);
    }

    StoreDatabase& database() const { return *database_; }

private:
    std::optional<StoreDatabase::Entry> Find(std::string_view key, StoreDatabase::Kind kind) const;
    std::optional<std::string> RecordText(std::string_view key) const;
    bool SetRecordText(std::string_view key, const std::string& json);
    template <class List>
    List GetList(std::string_view key, StoreDatabase::Kind kind, List defaultValue, int* unread = nullptr) const;
    template <class List>
    bool SetList(std::string_view key, StoreDatabase::Kind kind, const List& value);

    std::shared_ptr<StoreDatabase> database_;
};

}  // namespace rs
