/*
 * Chooses the backing store by the prefix of the setting and leaves the opening to that class.
 */
#include "app/records/store/RecordsStore.h"

#include "app/records/store/PostgresRecordsStore.h"
#include "app/records/store/SqliteRecordsStore.h"

std::unique_ptr<RecordsStore> RecordsStore::Open(const std::string& setting, std::string& error) {
    static constexpr std::string_view kSqlite = "sqlite:";
    // Position 0 lets rfind match only at the start. "sqlite:a.db" opens a.db; a bare "sqlite:"
    // falls through to the error.
    if (setting.rfind(kSqlite, 0) == 0 && setting.size() > kSqlite.size()) {
        return SqliteRecordsStore::Open(setting.substr(kSqlite.size()), error);
    }
    if (setting.rfind("postgresql://", 0) == 0 || setting.rfind("postgres://", 0) == 0) {
        return PostgresRecordsStore::Open(setting, error);
    }
    error = "--db needs sqlite:FILE or postgresql://..., not '" + setting + "'";
    return nullptr;
}
