/*
 * Keeps typed values by space and key in one SQLite file, and keeps the game running when that
 * file cannot be used. Opening tries the usual way, then ways that can at least read the file, and
 * last a memory-only database; a damaged file is moved aside for a fresh one. Reads and writes use
 * prepared statements, and an error that means damage leads into the same replacement, while other
 * write failures change the status. Inside a transaction the first failure is only recorded, and
 * EndTransaction acts on it when the outermost level ends.
 */
#include "platform/data/StoreDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/runtime/DevLog.h"
#include "platform/runtime/Paths.h"

namespace rs {

// The prepared statements of the current connection. Finalizing null does nothing, so a set that
// was only partly prepared is destroyed the same way.
struct StoreDatabase::Statements {
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* has = nullptr;
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;

    ~Statements() {
        for (sqlite3_stmt* statement : {get, has, put, remove, removeAll, begin, commit, rollback}) {
            sqlite3_finalize(statement);
        }
    }
};

namespace {

// value has no declared type, so integers, reals and text each keep their own storage class, which
// Get reads back. The primary key allows one row per space and key and is the conflict target of
// the put statement.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS entries ("
    " space TEXT NOT NULL, key TEXT NOT NULL, kind INTEGER NOT NULL, value,"
    " PRIMARY KEY (space, key)) WITHOUT ROWID";

// The file and the two files SQLite keeps beside it: its write-ahead log and the log's index.
constexpr std::string_view kFileParts[] = {"", "-wal", "-shm"};

// The low byte of an extended code is its primary code: SQLITE_CORRUPT_INDEX is 779, and 779 &
// 0xff is 11, SQLITE_CORRUPT. Other error codes never cause the file to be moved aside.
bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Another connection holds the file, which says nothing bad about its content, so OpenOrRecover
// leaves it in place.
bool IsInUse(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// SQLITE_OK, or the failure's code (logged).
int Exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    if (code != SQLITE_OK) {
        DevLog().warn("save store: \"{}\" failed: {}", sql, error ? error : sqlite3_errstr(code));
    }
    sqlite3_free(error);
    return code == SQLITE_OK ? SQLITE_OK : sqlite3_extended_errcode(db);
}

// The first text a pragma answers; code is SQLITE_ROW when it answered at all.
struct PragmaAnswer {
    int code = SQLITE_ERROR;
    std::string text;
};

PragmaAnswer Pragma(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    PragmaAnswer answer;
    answer.code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (answer.code == SQLITE_OK) {
        answer.code = sqlite3_step(statement);
        if (answer.code == SQLITE_ROW) {
            if (const unsigned char* text = sqlite3_column_text(statement, 0)) {
                answer.text = reinterpret_cast<const char*>(text);
            }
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
    // SQLITE_STATIC means SQLite keeps the pointer and copies nothing, so the text has to live
    // until the bindings are cleared, which StepOnce and Get do after stepping. The size is
    // passed, so the view needs no terminator.
    sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                      SQLITE_STATIC);
}

void BindKey(sqlite3_stmt* statement, std::string_view space, std::string_view key) {
    BindText(statement, 1, space);
    BindText(statement, 2, key);
}

// Steps a statement once and leaves it ready for the next use.
int StepOnce(sqlite3_stmt* statement) {
    // The reset ends the statement, so it holds no read open, and clearing drops the pointers lent
    // by BindText. Columns cannot be read afterwards, which is why Get does its own stepping.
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

// file_size sets ec for a missing file, so a missing log and one of zero bytes get the same
// answer: neither holds commits.
bool AbsentOrEmpty(const std::filesystem::path& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    return ec || size == 0;
}

// Extends the file name itself, where operator/ would add a path component: "save.db" and "-wal"
// give "save.db-wal".
std::filesystem::path WithSuffix(std::filesystem::path path, std::string_view suffix) {
    path += suffix;
    return path;
}

// A read-only, no-lock name of the file: SQLite then needs nothing beside it.
std::string ImmutableUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const char c : file.string()) {
        // In a URI these three would begin an escape, the query or the fragment, so "a#b" is
        // written as "a%23b".
        if (c == '%' || c == '?' || c == '#') {
            constexpr char kHex[] = "0123456789abcdef";
            uri += '%';
            uri += kHex[(c >> 4) & 0xf];
            uri += kHex[c & 0xf];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

// Two calls within one second answer the same text; FreeAsideName adds a number for that case.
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

// When Paths::saveDir() has changed since the last call, this opens the store of the new place.
// Code that kept the earlier pointer goes on holding the earlier store.
std::shared_ptr<StoreDatabase> StoreDatabase::Default() {
    static std::shared_ptr<StoreDatabase> current;
    const std::filesystem::path file = Paths::saveDir() / kFileName;
    if (!current || current->file() != file) {
        current.reset();  // the old connection closes before the new one opens
        current = std::make_shared<StoreDatabase>(file);
    }
    return current;
}

// The statements go first: sqlite3_close_v2 keeps a connection alive while any of its statements
// remain, and the file would still be open when MoveAside renames it. A second call does nothing.
void StoreDatabase::Close() {
    statements_.reset();
    if (db_ != nullptr) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

// A connection that found trouble closes without folding its log into the file or deleting the log
// and its index: the file is left exactly as found, to be kept whole or moved aside with both.
void StoreDatabase::CloseAsFound() {
    if (db_ != nullptr) {
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        int persist = 1;
        sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
    }
    Close();
}

StoreDatabase::Outcome StoreDatabase::Classify(int code, const char* what) {
    DevLog().warn("save store: {} failed at {}: {}", file_.string(), what, sqlite3_errstr(code));
    if (IsDamage(code)) {
        return Outcome::Damaged;
    }
    return IsInUse(code) ? Outcome::InUse : Outcome::Failed;
}

// Takes db_ through settings, table, check and statements; the first step that fails decides the
// outcome. After anything but Opened, db_ may still hold a connection, so callers run CloseAsFound
// before opening again.
StoreDatabase::Outcome StoreDatabase::TryOpen(OpenWay way) {
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    std::string name = file_.string();
    if (way == OpenWay::Snapshot) {
        flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        name = ImmutableUri(file_);
    } else {
        std::error_code ec;
        std::filesystem::create_directories(file_.parent_path(), ec);
    }
    // A failed open usually still gives a handle, which carries the detailed code and has to be
    // closed. It is null when SQLite had no memory for one.
    if (const int code = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr); code != SQLITE_OK) {
        return Classify(db_ != nullptr ? sqlite3_extended_errcode(db_) : code, "opening it");
    }
    sqlite3_extended_result_codes(db_, 1);
    // A locked file is retried for up to five seconds before SQLITE_BUSY comes back.
    sqlite3_busy_timeout(db_, 5000);
    // Taken before the first read, so SQLite never needs the shared index file.
    if (way == OpenWay::Exclusive) {
        if (const int code = Exec(db_, "PRAGMA locking_mode=EXCLUSIVE"); code != SQLITE_OK) {
            return Classify(code, "taking it for this game alone");
        }
    }
    if (way != OpenWay::Snapshot) {
        const PragmaAnswer mode = Pragma(db_, "PRAGMA journal_mode=WAL");
        if (mode.code != SQLITE_ROW) {
            return Classify(sqlite3_extended_errcode(db_), "starting its write-ahead log");
        }
        if (mode.text != "wal") {
            DevLog().warn("save store: {} does not take a write-ahead log", file_.string());
            return Outcome::Failed;
        }
        // FULL syncs the log at every commit: a set that returned survives a crash.
        if (const int code = Exec(db_, "PRAGMA synchronous=FULL"); code != SQLITE_OK) {
            return Classify(code, "asking for synced commits");
        }
    }
    // Changes nothing when the table exists, so it also passes on a read-only snapshot; a snapshot
    // without the table fails here.
    if (const int code = Exec(db_, kSchema); code != SQLITE_OK) {
        return Classify(code, "making its table");
    }
    if (const Outcome check = CheckIntegrity(); check != Outcome::Opened) {
        return check;
    }
    return PrepareStatements() ? Outcome::Opened : Classify(sqlite3_extended_errcode(db_), "preparing");
}

// quick_check answers "ok" for a sound file and a report of problems otherwise. A check that
// cannot run is classified by its error code; one that finds problems is damage.
StoreDatabase::Outcome StoreDatabase::CheckIntegrity() {
    const PragmaAnswer check = Pragma(db_, "PRAGMA quick_check");
    if (check.code != SQLITE_ROW) {
        return Classify(sqlite3_extended_errcode(db_), "its check");
    }
    if (check.text != "ok") {
        DevLog().warn("save store: {} fails its check: {}", file_.string(), Summary(check.text));
        return Outcome::Damaged;
    }
    return Outcome::Opened;
}

// The first failure ends the chain and leaves the later statements null, which Get, Has and Write
// test for before use.
bool StoreDatabase::PrepareStatements() {
    statements_ = std::make_unique<Statements>();
    // put replaces kind together with value, so a key can change its type. BEGIN IMMEDIATE takes
    // the write lock at once, so a busy database shows at the start and not halfway through the
    // writes.
    return Prepare(db_, "SELECT kind, value FROM entries WHERE space = ?1 AND key = ?2", statements_->get) &&
           Prepare(db_, "SELECT 1 FROM entries WHERE space = ?1 AND key = ?2", statements_->has) &&
           Prepare(db_,
                   "INSERT INTO entries (space, key, kind, value) VALUES (?1, ?2, ?3, ?4)"
                   " ON CONFLICT (space, key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                   statements_->put) &&
           Prepare(db_, "DELETE FROM entries WHERE space = ?1 AND key = ?2", statements_->remove) &&
           Prepare(db_, "DELETE FROM entries WHERE space = ?1", statements_->removeAll) &&
           Prepare(db_, "BEGIN IMMEDIATE", statements_->begin) &&
           Prepare(db_, "COMMIT", statements_->commit) && Prepare(db_, "ROLLBACK", statements_->rollback);
}

// Failed is tried again in ways that leave the file in place. Damaged, from the first try or the
// later ones, replaces the file. InUse, or a Failed that remains, ends in memory with the file
// left alone.
void StoreDatabase::OpenOrRecover() {
    Outcome outcome = TryOpen(OpenWay::Shared);
    if (outcome == Outcome::Opened) {
        // SQLite falls back to read-only when it may not write the file and still reports success,
        // so this has to be asked separately.
        if (sqlite3_db_readonly(db_, "main") == 1) {
            SetStatus(Status::ReadOnly, "the file cannot be written");
        }
        return;
    }
    CloseAsFound();
    if (outcome == Outcome::Failed) {
        outcome = OpenWithoutSaving();
        if (outcome == Outcome::Opened) {
            return;
        }
    }
    if (outcome == Outcome::Damaged) {
        ReplaceDamaged();
        return;
    }
    OpenInMemory(outcome == Outcome::InUse ? "it is in use by another process" : "it cannot be opened");
}

// A file that is not damaged stays where it is; its values are read and the game plays on.
StoreDatabase::Outcome StoreDatabase::OpenWithoutSaving() {
    DevLog().error("save store: {} cannot be opened as usual; it is kept as it is", file_.string());
    // With exclusive locking SQLite keeps the log's index in its own memory, so this can work
    // where the index file cannot be made. WritesFailing is not final here: the first write that
    // succeeds turns it into Durable through Committed.
    Outcome outcome = TryOpen(OpenWay::Exclusive);
    if (outcome == Outcome::Opened) {
        SetStatus(Status::WritesFailing, "its log index could not be written");
        return outcome;
    }
    CloseAsFound();
    // Without its log the file alone would show older values, so only a file with no log is read.
    if (outcome != Outcome::Failed || !AbsentOrEmpty(WithSuffix(file_, "-wal"))) {
        return outcome;
    }
    outcome = TryOpen(OpenWay::Snapshot);
    if (outcome == Outcome::Opened) {
        SetStatus(Status::ReadOnly, "its folder cannot take a log");
        return outcome;
    }
    CloseAsFound();
    return outcome;
}

std::filesystem::path StoreDatabase::FreeAsideName() const {
    // A taken name gets "-2" after the stamp, then "-3" and so on. All three parts are tested,
    // because a leftover log under the chosen name could be overwritten or paired with the wrong
    // file.
    const std::string stamp = ".damaged-" + Timestamp();
    auto taken = [](const std::filesystem::path& aside) {
        return std::any_of(std::begin(kFileParts), std::end(kFileParts),
                           [&](std::string_view part) { return Exists(WithSuffix(aside, part)); });
    };
    std::filesystem::path aside = WithSuffix(file_, stamp);
    for (int n = 2; taken(aside); ++n) {
        aside = WithSuffix(file_, stamp + "-" + std::to_string(n));
    }
    return aside;
}

// The file and its log move together or not at all: a file without its log loses its last writes.
bool StoreDatabase::MoveAside() {
    const std::filesystem::path aside = FreeAsideName();
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> moved;
    for (const std::string_view suffix : kFileParts) {
        const std::filesystem::path from = WithSuffix(file_, suffix);
        const std::filesystem::path to = WithSuffix(aside, suffix);
        // The log and its index may be absent and are passed over; a missing main file goes on to
        // fail in the rename.
        if (!suffix.empty() && !Exists(from)) {
            continue;
        }
        std::error_code ec;
        std::filesystem::rename(from, to, ec);
        if (ec) {
            DevLog().error("save store: cannot move {} aside: {}; the damaged file is left as it is",
                           from.string(), ec.message());
            // If the log cannot follow the main file, the main file gets its own name back. A
            // rename that fails here is logged, and the remaining ones are still tried.
            for (auto back = moved.rbegin(); back != moved.rend(); ++back) {
                std::error_code backEc;
                std::filesystem::rename(back->second, back->first, backEc);
                if (backEc) {
                    DevLog().error("save store: {} could not be put back as {}: {}", back->second.string(),
                                   back->first.string(), backEc.message());
                }
            }
            return false;
        }
        moved.emplace_back(from, to);
    }
    DevLog().error("save store: {} could not be read; kept as {} and a fresh store started", file_.string(),
                   aside.string());
    return true;
}

// True means a fresh file is open; false means OpenInMemory ran instead. The old connection has to
// be closed before the call, since its files are renamed and db_ is set anew.
bool StoreDatabase::ReplaceDamaged() {
    if (!MoveAside()) {
        OpenInMemory("a damaged file is in its place");
        return false;
    }
    if (TryOpen(OpenWay::Shared) == Outcome::Opened) {
        return true;
    }
    CloseAsFound();
    OpenInMemory("a fresh file cannot be made");
    return false;
}

// If even this database cannot be set up, there are no statements to use: reads then answer none
// and writes false.
void StoreDatabase::OpenInMemory(std::string_view why) {
    SetStatus(Status::MemoryOnly, why);
    if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
        Exec(db_, kSchema) == SQLITE_OK) {
        PrepareStatements();
    }
}

// A status already in force returns at once, so a run of failed writes does not repeat its
// message.
void StoreDatabase::SetStatus(Status status, std::string_view why) {
    if (status == status_) {
        return;
    }
    status_ = status;
    const std::string file = file_.string();
    switch (status) {
        case Status::Durable:
            DevLog().info("save store: {} takes writes again", file);
            break;
        case Status::WritesFailing:
            DevLog().error("save store: {} cannot be written ({}); the game plays on without saving", file,
                           why);
            break;
        case Status::ReadOnly:
            DevLog().error("save store: {} is read only ({}); the game plays on without saving", file, why);
            break;
        case Status::MemoryOnly:
            DevLog().error("save store: no usable file at {} ({}); values last only until the game closes",
                           file, why);
            break;
    }
}

// True means the connection was replaced, by a fresh file or by memory, and a write can be tried
// again on it. False means nothing was touched: the code is not damage, or there is no file behind
// the store to move.
bool StoreDatabase::RecoverFromDamage(int code) {
    if (!IsDamage(code) || status_ == Status::MemoryOnly) {
        return false;
    }
    CloseAsFound();
    if (ReplaceDamaged()) {
        SetStatus(Status::Durable, "a fresh file");
    }
    return true;
}

// ReadOnly and MemoryOnly already say that nothing is saved, so a failed write does not change
// them.
void StoreDatabase::NoteWriteFailure(int code) {
    if (status_ == Status::Durable) {
        SetStatus(Status::WritesFailing, sqlite3_errstr(code));
    }
}

// A success lifts WritesFailing back to Durable and changes no other status. The answer is
// durable() and not a plain true, because writes succeed in the memory-only store as well.
bool StoreDatabase::Committed() {
    if (status_ == Status::WritesFailing) {
        SetStatus(Status::Durable, "a write succeeded");
    }
    return durable();
}

// A failed read inside a transaction waits for its end: the file is only moved aside between commits.
void StoreDatabase::ReadFailed(int code, const char* what) {
    DevLog().warn("save store: {} failed: {}", what, sqlite3_errstr(code));
    if (transactionDepth_ > 0) {
        // The first code is kept. While it is set, Write refuses further writes, and the outermost
        // level rolls back.
        transactionFailure_ = transactionFailure_ != 0 ? transactionFailure_ : code;
        return;
    }
    RecoverFromDamage(code);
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
        // Chosen by how the value is stored, not by its kind. An integer fills real too, so a
        // stored 7 can also be read as 7.0.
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
                    // The length comes from SQLite, so text with a zero byte inside is kept whole.
                    // It is copied before the reset, which ends the pointer's life.
                    entry->text.assign(reinterpret_cast<const char*>(text),
                                       static_cast<size_t>(sqlite3_column_bytes(statement, 1)));
                }
                break;
        }
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // Recovery may finalize this statement, so it waits until the last use above. The caller gets
    // none, as for a missing key.
    if (code != SQLITE_ROW && code != SQLITE_DONE) {
        ReadFailed(code, "a read");
    }
    return entry;
}

bool StoreDatabase::Has(std::string_view space, std::string_view key) {
    if (!statements_ || !statements_->has) {
        return false;
    }
    // A row means the key exists, whatever its kind. A failed check answers false.
    BindKey(statements_->has, space, key);
    const int code = StepOnce(statements_->has);
    if (code != SQLITE_ROW && code != SQLITE_DONE) {
        ReadFailed(code, "a key check");
    }
    return code == SQLITE_ROW;
}

// Tries a write at most twice, the second time only after a damaged store was replaced. The slot
// is a member pointer because recovery rebuilds statements_, so the second attempt has to fetch
// and bind the new statement. Inside a transaction true means only that the write was taken;
// outside one, the step was its own commit.
template <class Bind>
bool StoreDatabase::Write(StatementSlot slot, const char* what, Bind bind) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        // A transaction that already failed takes nothing more: it is rolled back whole.
        if (!statements_ || !((*statements_).*slot) || transactionFailure_ != 0) {
            return false;
        }
        sqlite3_stmt* statement = (*statements_).*slot;
        bind(statement);
        const int code = StepOnce(statement);
        if (code == SQLITE_DONE) {
            return transactionDepth_ > 0 || Committed();
        }
        DevLog().warn("save store: {} failed: {}", what, sqlite3_errstr(code));
        if (transactionDepth_ > 0) {
            // Recovery cannot run while the transaction is open, so the code waits for
            // EndTransaction.
            transactionFailure_ = code;
            return false;
        }
        if (!RecoverFromDamage(code)) {
            NoteWriteFailure(code);
            return false;
        }
    }
    return false;
}

bool StoreDatabase::PutInteger(std::string_view space, std::string_view key, Kind kind, int64_t value) {
    return Write(&Statements::put, "a write", [&](sqlite3_stmt* statement) {
        BindKey(statement, space, key);
        sqlite3_bind_int(statement, 3, static_cast<int>(kind));
        sqlite3_bind_int64(statement, 4, value);
    });
}

bool StoreDatabase::PutReal(std::string_view space, std::string_view key, double value) {
    return Write(&Statements::put, "a write", [&](sqlite3_stmt* statement) {
        BindKey(statement, space, key);
        sqlite3_bind_int(statement, 3, static_cast<int>(Kind::Real));
        sqlite3_bind_double(statement, 4, value);
    });
}

// value is lent to SQLite and not copied, so it has to stay alive through both attempts of Write.
bool StoreDatabase::PutText(std::string_view space, std::string_view key, Kind kind, std::string_view value) {
    return Write(&Statements::put, "a write", [&](sqlite3_stmt* statement) {
        BindKey(statement, space, key);
        sqlite3_bind_int(statement, 3, static_cast<int>(kind));
        BindText(statement, 4, value);
    });
}

// Deleting a key that does not exist also ends in SQLITE_DONE, so it counts as a success.
bool StoreDatabase::Remove(std::string_view space, std::string_view key) {
    return Write(&Statements::remove, "a delete",
                 [&](sqlite3_stmt* statement) { BindKey(statement, space, key); });
}

// Binds the space alone; rows of other spaces in the same file are kept.
bool StoreDatabase::RemoveAll(std::string_view space) {
    return Write(&Statements::removeAll, "a delete",
                 [&](sqlite3_stmt* statement) { BindText(statement, 1, space); });
}

bool StoreDatabase::InTransaction(const std::function<void()>& writes) {
    // The callback still runs, so whatever else it does is not skipped, but its sets on this store
    // answer false.
    if (!statements_) {
        writes();
        return false;
    }
    const bool outermost = transactionDepth_ == 0;
    if (outermost) {
        // SQLite has no nested BEGIN, so only the outermost level starts one. A failed begin
        // becomes the transaction's failure: writes() still runs with its sets refused, and
        // EndTransaction then answers false.
        const int begin = StepOnce(statements_->begin);
        transactionFailure_ = begin == SQLITE_DONE ? 0 : begin;
    }
    ++transactionDepth_;
    try {
        writes();
    } catch (...) {
        --transactionDepth_;
        if (outermost) {
            // Any non-zero code makes EndTransaction roll back; SQLITE_ABORT is used when the
            // exception is the only failure.
            transactionFailure_ = transactionFailure_ != 0 ? transactionFailure_ : SQLITE_ABORT;
            EndTransaction();
        }
        throw;
    }
    --transactionDepth_;
    // A nested level answers whether nothing has failed so far. Its writes become durable only
    // with the outermost commit, and a later failure in the outer level undoes them too.
    return outermost ? EndTransaction() : transactionFailure_ == 0;
}

bool StoreDatabase::EndTransaction() {
    // Taken and cleared in one step, since a code left behind would make Write refuse everything
    // after this transaction.
    int failure = std::exchange(transactionFailure_, 0);
    if (failure == 0) {
        const int code = StepOnce(statements_->commit);
        if (code == SQLITE_DONE) {
            return Committed();
        }
        DevLog().warn("save store: a commit failed: {}", sqlite3_errstr(code));
        failure = code;
    }
    // Autocommit is 0 only while a transaction is open. After a failed begin there is none, and
    // SQLite ends one by itself on some errors; a ROLLBACK would then just fail.
    if (sqlite3_get_autocommit(db_) == 0) {
        StepOnce(statements_->rollback);
    }
    // With the transaction closed, a damaged file can now be moved aside. Its writes are not run
    // again on the fresh store, so the answer is false even when recovery works.
    if (!RecoverFromDamage(failure)) {
        NoteWriteFailure(failure);
    }
    return false;
}

}  // namespace rs
