/*
 * Reads and writes integer preferences by passing each call to the store database under one space.
 */
#include "platform/data/Preferences.h"

namespace rs {

Preferences& Preferences::Default() {
    static Preferences preferences(nullptr);
    // Taken anew at each call, so the shared object follows the database that is the default at
    // that moment.
    preferences.database_ = StoreDatabase::Default();
    return preferences;
}

Preferences::Preferences(std::shared_ptr<StoreDatabase> database) : database_(std::move(database)) {}

bool Preferences::HasKey(std::string_view key) const {
    return database_->Has(kSpace, key);
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    const auto entry = database_->Get(kSpace, key);
    // An entry of another kind reads as the default, just as a missing one does.
    return entry && entry->kind == StoreDatabase::Kind::Integer ? static_cast<int>(entry->integer)
                                                                : defaultValue;
}

bool Preferences::SetInt(std::string_view key, int value) {
    return database_->PutInteger(kSpace, key, StoreDatabase::Kind::Integer, value);
}

bool Preferences::DeleteKey(std::string_view key) {
    return database_->Remove(kSpace, key);
}

}  // namespace rs
