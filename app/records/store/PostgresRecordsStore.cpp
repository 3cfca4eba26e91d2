/*
 * Keeps the player table on a PostgreSQL server through a single libpq connection. Open connects
 * and creates the table and its indexes; after that, each public query takes mutex_, passes its
 * SQL and text parameters to Run, and holds the reply in a Result. Run retries once after a lost
 * connection and reports failure as a null result, which the callers turn into their own failure
 * value.
 */
#include "app/records/store/PostgresRecordsStore.h"

#include <chrono>
#include <cstdio>
#include <cstring>

#include <libpq-fe.h>

namespace {

// Decimal text, because Run binds every parameter as text; the server parses it for the BIGINT
// column.
std::string NowSeconds() {
    return std::to_string(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
}

// Clears the result when the scope ends.
struct Result {
    PGresult* result;
    // PQclear accepts null, so the outcome of a failed Run can be wrapped as well.
    ~Result() { PQclear(result); }
};

}  // namespace

std::unique_ptr<PostgresRecordsStore> PostgresRecordsStore::Open(const std::string& url, std::string& error) {
    PGconn* connection = PQconnectdb(url.c_str());
    if (PQstatus(connection) != CONNECTION_OK) {
        // The message belongs to the connection, so it is copied before PQfinish, which is needed
        // even when connecting failed.
        error = std::string("cannot connect to the PostgreSQL server: ") + PQerrorMessage(connection);
        PQfinish(connection);
        return nullptr;
    }
    // From here the store owns the connection, so an early return in the loop below closes it too.
    std::unique_ptr<PostgresRecordsStore> store(new PostgresRecordsStore(connection));
    // The table has to exist before its indexes. IF NOT EXISTS leaves an existing table as it is,
    // even if its columns differ.
    for (const char* sql :
         {"CREATE TABLE IF NOT EXISTS allusers (uid TEXT PRIMARY KEY, token_hash TEXT NOT NULL, "
          "record TEXT, PlayerPow DOUBLE PRECISION, Level INTEGER, updated BIGINT NOT NULL)",
          "CREATE INDEX IF NOT EXISTS allusers_power ON allusers (PlayerPow, uid)",
          "CREATE INDEX IF NOT EXISTS allusers_level ON allusers (Level, uid)"}) {
        const Result done{store->Run(sql, {}, error)};
        if (done.result == nullptr) {
            return nullptr;
        }
    }
    return store;
}

PostgresRecordsStore::~PostgresRecordsStore() {
    PQfinish(connection_);
}

// The caller holds mutex_, except in Open, where no other thread has the store yet. The returned
// result is the caller's to clear.
PGresult* PostgresRecordsStore::Run(const char* sql, const std::vector<std::string>& values,
                                    std::string& error) {
    std::vector<const char*> texts;
    for (const std::string& value : values) {
        // The pointers lead into values, which outlives the call.
        texts.push_back(value.c_str());
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        // PQstatus knows only what the last call noticed. A link that dropped while idle fails in
        // attempt 0, and attempt 1 then resets it before running.
        if (PQstatus(connection_) != CONNECTION_OK) {
            PQreset(connection_);
        }
        // Null types let the server infer each parameter's type; the final 0 asks for text
        // replies, which the readers take as C strings.
        PGresult* result = PQexecParams(connection_, sql, static_cast<int>(texts.size()), nullptr,
                                        texts.data(), nullptr, nullptr, 0);
        const ExecStatusType status = PQresultStatus(result);
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) {
            return result;
        }
        // error keeps this reason even if the second attempt succeeds, so only the return value
        // tells success.
        error = PQresultErrorMessage(result);
        PQclear(result);
        if (PQstatus(connection_) == CONNECTION_OK) {
            break;  // the statement itself failed: running it again changes nothing
        }
    }
    return nullptr;
}

RecordsStore::Registration PostgresRecordsStore::Register(const std::string& uid,
                                                          const std::string& tokenHash, std::string& error) {
    const std::lock_guard lock(mutex_);
    const Result insert{
        Run("INSERT INTO allusers (uid, token_hash, updated) VALUES ($1, $2, $3) "
            "ON CONFLICT (uid) DO NOTHING",
            {uid, tokenHash, NowSeconds()}, error)};
    if (insert.result == nullptr) {
        return Registration::Failed;
    }
    // PQcmdTuples gives the row count as text: "1" for a new row, "0" when the id exists and its
    // stored hash was left alone.
    return std::strcmp(PQcmdTuples(insert.result), "1") == 0 ? Registration::Created : Registration::Taken;
}

std::optional<std::string> PostgresRecordsStore::TokenHash(const std::string& uid, std::string& error) {
    const std::lock_guard lock(mutex_);
    const Result select{Run("SELECT token_hash FROM allusers WHERE uid = $1", {uid}, error)};
    if (select.result == nullptr) {
        return std::nullopt;
    }
    if (PQntuples(select.result) == 0) {
        return std::string{};
    }
    return std::string(PQgetvalue(select.result, 0, 0));
}

bool PostgresRecordsStore::Put(const std::string& uid, const std::string& json, double power, int level,
                               std::string& error) {
    const std::lock_guard lock(mutex_);
    char number[64];
    // 17 significant digits bring the same double back: 0.1 is sent as 0.10000000000000001.
    std::snprintf(number, sizeof number, "%.17g", power);
    const Result update{
        Run("UPDATE allusers SET record = $1, PlayerPow = $2, Level = $3, updated = $4 WHERE uid = $5",
            {json, number, std::to_string(level), NowSeconds(), uid}, error)};
    if (update.result == nullptr) {
        return false;
    }
    // An UPDATE that matches no row still succeeds, with "0" rows, so an unknown id shows only
    // here.
    if (std::strcmp(PQcmdTuples(update.result), "1") != 0) {
        error = "the player is not registered";
        return false;
    }
    return true;
}

// Expects uid in column 0 and record in column 1. Both are copied, so the caller may clear the
// result; an empty reply gives an empty list, not none.
std::optional<std::vector<StoredRecord>> PostgresRecordsStore::Rows(PGresult* result) {
    std::vector<StoredRecord> rows;
    for (int row = 0; row < PQntuples(result); ++row) {
        rows.push_back({PQgetvalue(result, row, 0), PQgetvalue(result, row, 1)});
    }
    return rows;
}

std::optional<std::vector<StoredRecord>> PostgresRecordsStore::TopByPower(int count, std::string& error) {
    const std::lock_guard lock(mutex_);
    // The inner query takes the strongest rows and the outer one turns them round: powers 10, 20,
    // 30 with count 2 give 30, 20, then 20, 30. COLLATE "C" compares ids by bytes, whatever the
    // database's locale.
    const Result select{
        Run("SELECT uid, record FROM (SELECT uid, record, PlayerPow FROM allusers WHERE record IS NOT "
            "NULL ORDER BY PlayerPow DESC, uid COLLATE \"C\" DESC LIMIT $1) AS top ORDER BY PlayerPow, uid "
            "COLLATE \"C\"",
            {std::to_string(count)}, error)};
    return select.result ? Rows(select.result) : std::nullopt;
}

std::optional<std::vector<StoredRecord>> PostgresRecordsStore::ByLevel(int level, int count,
                                                                       std::string& error) {
    const std::lock_guard lock(mutex_);
    // Ids a, b, c with count 2 are chosen as c, b and returned as b, c.
    const Result select{
        Run("SELECT uid, record FROM (SELECT uid, record FROM allusers WHERE record IS NOT NULL AND "
            "Level = $1 ORDER BY uid COLLATE \"C\" DESC LIMIT $2) AS chosen ORDER BY uid COLLATE \"C\"",
            {std::to_string(level), std::to_string(count)}, error)};
    return select.result ? Rows(select.result) : std::nullopt;
}
