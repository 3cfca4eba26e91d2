#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

// One stored record: the player id and the record's JSON text as it was written.
struct StoredRecord {
    std::string uid;
    std::string json;
};

// The record service's table: one row per registered player (id, token hash, record, its power
// and level as indexed columns, the time of the last write). Every statement binds its values.
// Failures answer false or none with the reason in error.
class RecordsStore {
public:
    enum class Registration { Created, Taken, Failed };

    virtual ~RecordsStore() = default;
    virtual Registration Register(const std::string& uid, const std::string& tokenHash,
                                  std::string& error) = 0;
    // The player's token hash; an empty text when the player is not registered.
    virtual std::optional<std::string> TokenHash(const std::string& uid, std::string& error) = 0;
    // Replaces the player's record whole, durably.
    virtual bool Put(const std::string& uid, const std::string& json, double power, int level,
                     std::string& error) = 0;
    // The last count records ascending by power, ties by id.
    virtual std::optional<std::vector<StoredRecord>> TopByPower(int count, std::string& error) = 0;
    // The last count records of one level, ascending by id.
    virtual std::optional<std::vector<StoredRecord>> ByLevel(int level, int count, std::string& error) = 0;

    // "sqlite:FILE" or "postgresql://..."; none with the reason for anything else or a failed open.
    static std::unique_ptr<RecordsStore> Open(const std::string& setting, std::string& error);
};
