#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace rs {

// The save file: one SQLite database of typed values by (space, key). Every write is its own
// transaction, committed and synced before it returns (WAL, synchronous FULL), so a killed process
// keeps every write that returned and never a torn one. A file that cannot be opened or read is
// moved aside (kept, never deleted) and a fresh one started. Keys and values only ever reach SQL
// as bound parameters.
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

    static constexpr const char* kFileName = "save.db";

    explicit StoreDatabase(std::filesystem::path file);
    ~StoreDatabase();
    StoreDatabase(const StoreDatabase&) = delete;
    StoreDatabase& operator=(const StoreDatabase&) = delete;

    // The database of the current save directory, opened on first use and again when it changes.
    static std::shared_ptr<StoreDatabase> Default();

    const std::filesystem::path& file() const { return file_; }
    // False when even a fresh file could not be made: values then last only for this process.
    bool durable() const { return durable_; }

    std::optional<Entry> Get(std::string_view space, std::string_view key);
    bool Has(std::string_view space, std::string_view key);
    // True once the value is durable on disk.
    bool PutInteger(std::string_view space, std::string_view key, Kind kind, int64_t value);
    bool PutReal(std::string_view space, std::string_view key, double value);
    bool PutText(std::string_view space, std::string_view key, Kind kind, std::string_view value);
    bool Remove(std::string_view space, std::string_view key);
    bool RemoveAll(std::string_view space);

private:
    struct Statements;

    bool TryOpen();
    bool PrepareStatements();
    void Close();
    void OpenOrRecover();
    void MoveAside();
    void OpenInMemory();
    // After a failed step: starts a fresh file when the failure says the file is damaged.
    bool RecoverFrom(int code, const char* what);
    using StatementSlot = sqlite3_stmt* Statements::*;
    template <class Bind>
    bool Write(StatementSlot slot, std::string_view space, std::string_view key, Bind bind);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<Statements> statements_;
    bool durable_ = true;
};

}  // namespace rs
