#pragma once

#include <filesystem>
#include <memory>
#include <mutex>

#include "app/records/store/RecordsStore.h"

struct sqlite3;
struct sqlite3_stmt;

// The table in an SQLite file in write-ahead mode, each write synced before it is answered.
class SqliteRecordsStore : public RecordsStore {
public:
    static std::unique_ptr<SqliteRecordsStore> Open(const std::filesystem::path& file, std::string& error);
    ~SqliteRecordsStore() override;

    Registration Register(const std::string& uid, const std::string& tokenHash, std::string& error) override;
    std::optional<std::string> TokenHash(const std::string& uid, std::string& error) override;
    bool Put(const std::string& uid, const std::string& json, double power, int level,
             std::string& error) override;
    std::optional<std::vector<StoredRecord>> TopByPower(int count, std::string& error) override;
    std::optional<std::vector<StoredRecord>> ByLevel(int level, int count, std::string& error) override;

private:
    explicit SqliteRecordsStore(sqlite3* db) : db_(db) {}
    bool Execute(const char* sql, std::string& error);
    sqlite3_stmt* Prepare(const char* sql, std::string& error);
    std::optional<std::vector<StoredRecord>> Rows(sqlite3_stmt* statement, std::string& error);

    sqlite3* db_;
    std::mutex mutex_;  // one statement at a time on the one connection
};
