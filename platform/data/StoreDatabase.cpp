#include "platform/data/StoreDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <system_error>

#include "platform/runtime/DevLog.h"
#include "platform/runtime/Paths.h"

namespace rs {

struct StoreDatabase::Statements {
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* has = nullptr;
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;

    ~Statements() {
        for (sqlite3_stmt* statement : {get, has, put, remove, removeAll}) {
            sqlite3_finalize(statement);
        }
    }
};

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS entries ("
    " space TEXT NOT NULL, key TEXT NOT NULL, kind INTEGER NOT NULL, value,"
    " PRIMARY KEY (space, key)) WITHOUT ROWID";

bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool Exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    if (code != SQLITE_OK) {
        DevLog().warn("save store: \"{}\" failed: {}", sql, error ? error : sqlite3_errstr(code));
    }
    sqlite3_free(error);
    return code == SQLITE_OK;
}

// The single text answer of a pragma, or empty.
std::string PragmaText(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    std::string answer;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        if (const unsigned char* text = sqlite3_column_text(statement, 0)) {
            answer = reinterpret_cast<const char*>(text);
        }
    }
    sqlite3_finalize(statement);
    return answer;
}

bool Prepare(sqlite3* db, const char* sql, sqlite3_stmt*& out) {
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &out, nullptr) != SQLITE_OK) {
        DevLog().warn("save store: cannot prepare \"{}\": {}", sql, sqlite3_errmsg(db));
        return false;
    }
    return true;
}

// An empty view may carry no pointer, which SQLite would bind as NULL rather than "".
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                      SQLITE_STATIC);
}

void BindKey(sqlite3_stmt* statement, std::string_view space, std::string_view key) {
    BindText(statement, 1, space);
    BindText(statement, 2, key);
}

// Steps a statement once and leaves it ready for the next use.
int StepOnce(sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return code;
}

// The first problems a check reports, on one line.
std::string Summary(std::string report) {
    std::replace(report.begin(), report.end(), '\n', ' ');
    constexpr size_t kLongest = 240;
    return report.size() > kLongest ? report.substr(0, kLongest) + "..." : report;
}

// Without throwing: a path that cannot be looked at counts as absent.
bool Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

StoreDatabase::StoreDatabase(std::filesystem::path file) : file_(std::move(file)) {
    OpenOrRecover();
}

StoreDatabase::~StoreDatabase() {
    Close();
}

std::shared_ptr<StoreDatabase> StoreDatabase::Default() {
    static std::shared_ptr<StoreDatabase> current;
    const std::filesystem::path file = Paths::saveDir() / kFileName;
    if (!current || current->file() != file) {
        current.reset();  // the old connection closes before the new one opens
        current = std::make_shared<StoreDatabase>(file);
    }
    return current;
}

void StoreDatabase::Close() {
    statements_.reset();
    if (db_ != nullptr) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

bool StoreDatabase::TryOpen() {
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    const int code =
        sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        DevLog().warn("save store: cannot open {}: {}", file_.string(), sqlite3_errstr(code));
        return false;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 5000);
    if (PragmaText(db_, "PRAGMA journal_mode=WAL") != "wal") {
        DevLog().warn("save store: {} does not take a write-ahead log: {}", file_.string(),
                      sqlite3_errmsg(db_));
        return false;
    }
    // FULL syncs the log at every commit: a set that returned survives a crash.
    if (!Exec(db_, "PRAGMA synchronous=FULL") || !Exec(db_, kSchema)) {
        return false;
    }
    if (const std::string check = PragmaText(db_, "PRAGMA quick_check"); check != "ok") {
        DevLog().warn("save store: {} fails its check: {}", file_.string(),
                      check.empty() ? sqlite3_errmsg(db_) : Summary(check));
        return false;
    }
    return PrepareStatements();
}

bool StoreDatabase::PrepareStatements() {
    statements_ = std::make_unique<Statements>();
    return Prepare(db_, "SELECT kind, value FROM entries WHERE space = ?1 AND key = ?2", statements_->get) &&
           Prepare(db_, "SELECT 1 FROM entries WHERE space = ?1 AND key = ?2", statements_->has) &&
           Prepare(db_,
                   "INSERT INTO entries (space, key, kind, value) VALUES (?1, ?2, ?3, ?4)"
                   " ON CONFLICT (space, key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                   statements_->put) &&
           Prepare(db_, "DELETE FROM entries WHERE space = ?1 AND key = ?2", statements_->remove) &&
           Prepare(db_, "DELETE FROM entries WHERE space = ?1", statements_->removeAll);
}

void StoreDatabase::OpenOrRecover() {
    if (TryOpen()) {
        return;
    }
    const int failure = db_ != nullptr ? sqlite3_extended_errcode(db_) : SQLITE_CANTOPEN;
    Close();
    // A file another running game holds is not damaged: leave it where it is.
    const int primary = failure & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
        DevLog().error("save store: {} is in use by another process", file_.string());
    } else if (Exists(file_)) {
        MoveAside();
        if (TryOpen()) {
            return;
        }
        Close();
    }
    OpenInMemory();
}

void StoreDatabase::MoveAside() {
    std::filesystem::path aside = file_;
    aside += ".damaged-" + Timestamp();
    for (int n = 2; Exists(aside); ++n) {
        aside = file_;
        aside += ".damaged-" + Timestamp() + "-" + std::to_string(n);
    }
    std::error_code ec;
    std::filesystem::rename(file_, aside, ec);
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path companion = file_;
        companion += suffix;
        if (Exists(companion)) {
            std::filesystem::path companionAside = aside;
            companionAside += suffix;
            std::error_code companionEc;
            std::filesystem::rename(companion, companionAside, companionEc);
        }
    }
    if (ec) {
        DevLog().error("save store: cannot move the unreadable {} aside: {}", file_.string(), ec.message());
    } else {
        DevLog().error("save store: {} could not be read; kept as {} and a fresh store started",
                       file_.string(), aside.string());
    }
}

void StoreDatabase::OpenInMemory() {
    DevLog().error("save store: no usable file at {}; values last only until the game closes",
                   file_.string());
    durable_ = false;
    if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
        Exec(db_, kSchema)) {
        PrepareStatements();
    }
}

bool StoreDatabase::RecoverFrom(int code, const char* what) {
    DevLog().warn("save store: {} failed: {}", what, sqlite3_errstr(code));
    if (!IsDamage(code) || !durable_) {
        return false;
    }
    Close();
    MoveAside();
    if (!TryOpen()) {
        Close();
        OpenInMemory();
    }
    return true;
}

std::optional<StoreDatabase::Entry> StoreDatabase::Get(std::string_view space, std::string_view key) {
    if (!statements_ || !statements_->get) {
        return std::nullopt;
    }
    sqlite3_stmt* statement = statements_->get;
    BindKey(statement, space, key);
    const int code = sqlite3_step(statement);
    std::optional<Entry> entry;
    if (code == SQLITE_ROW) {
        entry.emplace();
        entry->kind = static_cast<Kind>(sqlite3_column_int(statement, 0));
        switch (sqlite3_column_type(statement, 1)) {
            case SQLITE_INTEGER:
                entry->integer = sqlite3_column_int64(statement, 1);
                entry->real = static_cast<double>(entry->integer);
                break;
            case SQLITE_FLOAT:
                entry->real = sqlite3_column_double(statement, 1);
                break;
            default:
                if (const unsigned char* text = sqlite3_column_text(statement, 1)) {
                    entry->text.assign(reinterpret_cast<const char*>(text),
                                       static_cast<size_t>(sqlite3_column_bytes(statement, 1)));
                }
                break;
        }
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (code != SQLITE_ROW && code != SQLITE_DONE) {
        RecoverFrom(code, "a read");
    }
    return entry;
}

bool StoreDatabase::Has(std::string_view space, std::string_view key) {
    if (!statements_ || !statements_->has) {
        return false;
    }
    BindKey(statements_->has, space, key);
    const int code = StepOnce(statements_->has);
    if (code != SQLITE_ROW && code != SQLITE_DONE) {
        RecoverFrom(code, "a key check");
    }
    return code == SQLITE_ROW;
}

template <class Bind>
bool StoreDatabase::Write(StatementSlot slot, std::string_view space, std::string_view key, Bind bind) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!statements_ || !((*statements_).*slot)) {
            return false;
        }
        sqlite3_stmt* statement = (*statements_).*slot;
        BindKey(statement, space, key);
        bind(statement);
        const int code = StepOnce(statement);
        if (code == SQLITE_DONE) {
            return durable_;
        }
        if (!RecoverFrom(code, "a write")) {
            return false;
        }
    }
    return false;
}

bool StoreDatabase::PutInteger(std::string_view space, std::string_view key, Kind kind, int64_t value) {
    return Write(&Statements::put, space, key, [&](sqlite3_stmt* statement) {
        sqlite3_bind_int(statement, 3, static_cast<int>(kind));
        sqlite3_bind_int64(statement, 4, value);
    });
}

bool StoreDatabase::PutReal(std::string_view space, std::string_view key, double value) {
    return Write(&Statements::put, space, key, [&](sqlite3_stmt* statement) {
        sqlite3_bind_int(statement, 3, static_cast<int>(Kind::Real));
        sqlite3_bind_double(statement, 4, value);
    });
}

bool StoreDatabase::PutText(std::string_view space, std::string_view key, Kind kind, std::string_view value) {
    return Write(&Statements::put, space, key, [&](sqlite3_stmt* statement) {
        sqlite3_bind_int(statement, 3, static_cast<int>(kind));
        BindText(statement, 4, value);
    });
}

bool StoreDatabase::Remove(std::string_view space, std::string_view key) {
    return Write(&Statements::remove, space, key, [](sqlite3_stmt*) {});
}

bool StoreDatabase::RemoveAll(std::string_view space) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!statements_ || !statements_->removeAll) {
            return false;
        }
        BindText(statements_->removeAll, 1, space);
        const int code = StepOnce(statements_->removeAll);
        if (code == SQLITE_DONE) {
            return durable_;
        }
        if (!RecoverFrom(code, "a delete")) {
            return false;
        }
    }
    return false;
}

}  // namespace rs
