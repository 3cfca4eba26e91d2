#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "app/records/store/RecordsStore.h"

struct pg_conn;
struct pg_result;

// The table on a PostgreSQL server; a lost connection is opened again once per statement.
class PostgresRecordsStore : public RecordsStore {
public:
    static std::unique_ptr<PostgresRecordsStore> Open(const std::string& url, std::string& error);
    ~PostgresRecordsStore() override;

    Registration Register(const std::string& uid, const std::string& tokenHash, std::string& error) override;
    std::optional<std::string> TokenHash(const std::string& uid, std::string& error) override;
    bool Put(const std::string& uid, const std::string& json, double power, int level,
             std::string& error) override;
    std::optional<std::vector<StoredRecord>> TopByPower(int count, std::string& error) override;
    std::optional<std::vector<StoredRecord>> ByLevel(int level, int count, std::string& error) override;

private:
    explicit PostgresRecordsStore(pg_conn* connection) : connection_(connection) {}
    // Runs one statement with its values bound; none (the reason in error) when it failed.
    pg_result* Run(const char* sql, const std::vector<std::string>& values, std::string& error);
    std::optional<std::vector<StoredRecord>> Rows(pg_result* result);

    pg_conn* connection_;
    std::mutex mutex_;
};
