#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace rs {

// The save file: one SQLite database of typed values by (space, key). Every write is its own
// transaction, committed and synced before it returns (WAL, synchronous FULL), so a killed process
// keeps every write that returned and never a torn one; InTransaction groups several writes into
// one such commit. Only a file shown to be damaged (not a database, corrupt, failing its check) is
// moved aside, with its log, whole or not at all (kept, never deleted), and a fresh one started. A
// file that merely cannot be written (a full disk, a file-size limit, read-only) stays where it is
// and is read without saving, which status() tells. Keys and values only ever reach SQL as bound
// parameters.
class StoreDatabase {
public:
    enum class Kind : int {
        Integer = 1,
        Real = 2,
        Flag = 3,
        Text = 4,
        Date = 5,
        IntegerList = 6,
        TextList = 7,
        FlagList = 8,
        Record = 9,
    };
    struct Entry {
        Kind kind = Kind::Integer;
        int64_t integer = 0;
        double real = 0;
        std::string text;
    };
    // Whether values reach the disk, for the game to show the player.
    enum class Status {
        Durable,        // every write that answered true is on disk
        WritesFailing,  // the file is read, but writing it fails (full disk, file-size limit)
        ReadOnly,       // the file is read and cannot be written (read-only file or folder)
        MemoryOnly,     // no file could be used: values last only until the game closes
    };

    static constexpr const char* kFileName = "save.db";

    explicit StoreDatabase(std::filesystem::path file);
    ~StoreDatabase();
    StoreDatabase(const StoreDatabase&) = delete;
    StoreDatabase& operator=(const StoreDatabase&) = delete;

    // The database of the current save directory, opened on first use and again when it changes.
    static std::shared_ptr<StoreDatabase> Default();

    const std::filesystem::path& file() const { return file_; }
    Status status() const { return status_; }
    // False whenever a write could not reach the disk; a later write that does makes it true again.
    bool durable() const { return status_ == Status::Durable; }

    std::optional<Entry> Get(std::string_view space, std::string_view key);
    bool Has(std::string_view space, std::string_view key);
    // True once the value is durable on disk (inside InTransaction: once it is taken).
    bool PutInteger(std::string_view space, std::string_view key, Kind kind, int64_t value);
    bool PutReal(std::string_view space, std::string_view key, double value);
    bool PutText(std::string_view space, std::string_view key, Kind kind, std::string_view value);
    bool Remove(std::string_view space, std::string_view key);
    bool RemoveAll(std::string_view space);

    // Runs writes, whose puts and removes (by any store sharing this database) then form one commit:
    // true once all of them are durable; false, and none of them kept, when any failed. Inside
    // another transaction it joins that one, whose end commits.
    bool InTransaction(const std::function<void()>& writes);
    bool inTransaction() const { return transactionDepth_ > 0; }

private:
    struct Statements;
    enum class OpenWay {
        Shared,     // the normal way: a write-ahead log with its index in a shared file beside it
        Exclusive,  // the log's index in memory, for when its shared file cannot be made
        Snapshot,   // read-only, for a file whose folder cannot take a log
    };
    enum class Outcome { Opened, Damaged, InUse, Failed };

    Outcome TryOpen(OpenWay way);
    Outcome Classify(int code, const char* what);
    Outcome CheckIntegrity();
    bool PrepareStatements();
    void Close();
    void CloseAsFound();
    void OpenOrRecover();
    Outcome OpenWithoutSaving();
    std::filesystem::path FreeAsideName() const;
    bool MoveAside();
    // Moves the damaged file aside and opens a fresh one: false when only memory is left.
    bool ReplaceDamaged();
    void OpenInMemory(std::string_view why);
    void SetStatus(Status status, std::string_view why);
    // After a failed step: starts a fresh file when the failure says the file is damaged.
    bool RecoverFromDamage(int code);
    void NoteWriteFailure(int code);
    void ReadFailed(int code, const char* what);
    bool Committed();
    bool EndTransaction();
    using StatementSlot = sqlite3_stmt* Statements::*;
    template <class Bind>
    bool Write(StatementSlot slot, const char* what, Bind bind);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<Statements> statements_;
    Status status_ = Status::Durable;
    int transactionDepth_ = 0;
    int transactionFailure_ = 0;  // the first failure code inside the open transaction, or 0
};

}  // namespace rs
