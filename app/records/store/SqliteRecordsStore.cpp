/*
 * Keeps the player table in an SQLite file through one connection. Open sets the journal and sync
 * modes and creates the table and indexes through Execute. After that, each public method takes
 * mutex_, gets a statement from Prepare, binds its values and steps it, while a Statement
 * finalizes it on return. The lock covers the whole sequence because the error text and the change
 * count belong to the connection, not to the statement.
 */
#include "app/records/store/SqliteRecordsStore.h"

#include <chrono>

#include <sqlite3.h>

namespace {

// Milliseconds SQLite keeps retrying a locked database before it reports it busy.
constexpr int kBusyMs = 5000;

long long NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Finalizes the statement when the scope ends.
struct Statement {
    sqlite3_stmt* statement;
    // Finalizing null does nothing, so a failed Prepare can be wrapped too.
    ~Statement() { sqlite3_finalize(statement); }
};

// Parameter indexes start at 1. SQLITE_TRANSIENT makes SQLite take its own copy, so text need not
// outlive the call.
void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

std::unique_ptr<SqliteRecordsStore> SqliteRecordsStore::Open(const std::filesystem::path& file,
                                                             std::string& error) {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle, which carries the reason and has to be
        // closed; it is null only when memory ran out.
        error = "cannot open " + file.string() + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        return nullptr;
    }
    // The store owns the handle from here, so returning null below also closes the database.
    std::unique_ptr<SqliteRecordsStore> store(new SqliteRecordsStore(db));
    // Set before the first statement, since switching the journal mode may already meet a lock
    // held by another connection.
    sqlite3_busy_timeout(db, kBusyMs);
    // The chain stops at the first failure, so error names the statement that failed. The table
    // comes before the indexes that need it.
    const bool ready =
        store->Execute("PRAGMA journal_mode=WAL", error) &&
        store->Execute("PRAGMA synchronous=FULL", error) &&
        store->Execute(
            "CREATE TABLE IF NOT EXISTS allusers (uid TEXT PRIMARY KEY, token_hash TEXT "
            "NOT NULL, record TEXT, PlayerPow REAL, Level INTEGER, updated INTEGER NOT "
            "NULL)",
            error) &&
        store->Execute("CREATE INDEX IF NOT EXISTS allusers_power ON allusers (PlayerPow, uid)", error) &&
        store->Execute("CREATE INDEX IF NOT EXISTS allusers_level ON allusers (Level, uid)", error);
    if (!ready) {
        return nullptr;
    }
    return store;
}

SqliteRecordsStore::~SqliteRecordsStore() {
    // sqlite3_close refuses while statements are unfinalized; none are left, as each one lives
    // inside a single method call.
    sqlite3_close(db_);
}

bool SqliteRecordsStore::Execute(const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        error = std::string(sql) + ": " + (message ? message : "failed");
        // SQLite allocated the message, so it is freed here once its text has been copied.
        sqlite3_free(message);
        return false;
    }
    return true;
}

// The caller must finalize the statement. On failure SQLite leaves it null, so there is nothing to
// release.
sqlite3_stmt* SqliteRecordsStore::Prepare(const char* sql, std::string& error) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db_);
        return nullptr;
    }
    return statement;
}

RecordsStore::Registration SqliteRecordsStore::Register(const std::string& uid, const std::string& tokenHash,
                                                        std::string& error) {
    const std::lock_guard lock(mutex_);
    // Declared after the lock, so the statement is finalized before the mutex is released.
    const Statement insert{
        Prepare("INSERT INTO allusers (uid, token_hash, updated) VALUES (?1, ?2, ?3) "
                "ON CONFLICT (uid) DO NOTHING",
                error)};
    if (insert.statement == nullptr) {
        return Registration::Failed;
    }
    BindText(insert.statement, 1, uid);
    BindText(insert.statement, 2, tokenHash);
    sqlite3_bind_int64(insert.statement, 3, NowSeconds());
    // A skipped conflict also ends in SQLITE_DONE; only the change count below tells the two cases
    // apart.
    if (sqlite3_step(insert.statement) != SQLITE_DONE) {
        error = sqlite3_errmsg(db_);
        return Registration::Failed;
    }
    // 1 for a new row, 0 when the id was already there. The count is the connection's latest, so
    // it must be read under the same lock.
    return sqlite3_changes(db_) == 1 ? Registration::Created : Registration::Taken;
}

std::optional<std::string> SqliteRecordsStore::TokenHash(const std::string& uid, std::string& error) {
    const std::lock_guard lock(mutex_);
    const Statement select{Prepare("SELECT token_hash FROM allusers WHERE uid = ?1", error)};
    if (select.statement == nullptr) {
        return std::nullopt;
    }
    BindText(select.statement, 1, uid);
    // uid is the primary key, so one step is enough: a row is the player, DONE means there is
    // none, and the rest are errors.
    const int step = sqlite3_step(select.statement);
    if (step == SQLITE_DONE) {
        return std::string{};
    }
    if (step != SQLITE_ROW) {
        error = sqlite3_errmsg(db_);
        return std::nullopt;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.statement, 0));
    // The column text lasts only until the statement is finalized, so it is copied out here.
    return std::string(text ? text : "");
}

bool SqliteRecordsStore::Put(const std::string& uid, const std::string& json, double power, int level,
                             std::string& error) {
    const std::lock_guard lock(mutex_);
    const Statement update{Prepare(
        "UPDATE allusers SET record = ?1, PlayerPow = ?2, Level = ?3, updated = ?4 WHERE uid = ?5", error)};
    if (update.statement == nullptr) {
        return false;
    }
    BindText(update.statement, 1, json);
    // Bound as a double, so the power needs no conversion to text and loses no digits.
    sqlite3_bind_double(update.statement, 2, power);
    sqlite3_bind_int(update.statement, 3, level);
    sqlite3_bind_int64(update.statement, 4, NowSeconds());
    BindText(update.statement, 5, uid);
    if (sqlite3_step(update.statement) != SQLITE_DONE) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    // An UPDATE for an unknown id finishes normally with 0 changes.
    if (sqlite3_changes(db_) != 1) {
        error = "the player is not registered";
        return false;
    }
    return true;
}

// Steps a statement whose values are already bound, with uid in column 0 and record in column 1.
// No rows gives an empty list; an error midway discards the rows read so far and answers none.
std::optional<std::vector<StoredRecord>> SqliteRecordsStore::Rows(sqlite3_stmt* statement,
                                                                  std::string& error) {
    std::vector<StoredRecord> rows;
    while (true) {
        const int step = sqlite3_step(statement);
        if (step == SQLITE_DONE) {
            return rows;
        }
        if (step != SQLITE_ROW) {
            error = sqlite3_errmsg(db_);
            return std::nullopt;
        }
        const auto* uid = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        const auto* json = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        // The strings are copied now because the next step invalidates the column pointers.
        rows.push_back({uid ? uid : "", json ? json : ""});
    }
}

std::optional<std::vector<StoredRecord>> SqliteRecordsStore::TopByPower(int count, std::string& error) {
    const std::lock_guard lock(mutex_);
    // LIMIT has to apply to the descending order to keep the strongest. Powers 5, 8, 9 with count
    // 2 give 9, 8 inside and 8, 9 outside; equal powers are ordered by id.
    const Statement select{
        Prepare("SELECT uid, record FROM (SELECT uid, record, PlayerPow FROM allusers WHERE record "
                "IS NOT NULL ORDER BY PlayerPow DESC, uid DESC LIMIT ?1) ORDER BY PlayerPow, uid",
                error)};
    if (select.statement == nullptr) {
        return std::nullopt;
    }
    sqlite3_bind_int(select.statement, 1, count);
    return Rows(select.statement, error);
}

std::optional<std::vector<StoredRecord>> SqliteRecordsStore::ByLevel(int level, int count,
                                                                     std::string& error) {
    const std::lock_guard lock(mutex_);
    // The inner query keeps the highest ids of the level and the outer one restores ascending
    // order: a, b, c with count 2 gives b, c.
    const Statement select{
        Prepare("SELECT uid, record FROM (SELECT uid, record FROM allusers WHERE record IS NOT "
                "NULL AND Level = ?1 ORDER BY uid DESC LIMIT ?2) ORDER BY uid",
                error)};
    if (select.statement == nullptr) {
        return std::nullopt;
    }
    sqlite3_bind_int(select.statement, 1, level);
    sqlite3_bind_int(select.statement, 2, count);
    return Rows(select.statement, error);
}
