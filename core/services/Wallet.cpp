/*
 * Keeps named integer balances in a store database and clamps them on reading as well as on
 * writing. The object itself holds just the currency rules and a database handle, so Get reads the
 * stored value afresh on each call. The static functions work on one shared wallet, while Set and
 * Add both write through Store. MirrorInto and RestoreFrom walk one table that pairs currency ids
 * with profile fields, so both directions cover the same balances.
 */
#include "core/services/Wallet.h"

#include <algorithm>
#include <climits>

#include "core/services/UserData.h"
#include "platform/runtime/DevLog.h"

namespace {

// The fourteen balances the profile keeps a copy of, in the mirror's order.
struct ProfileBalance {
    const char* id;
    // A pointer to member lets one loop read or write whichever field the row names.
    int UserData::*field;
};
// Each id must match a declared currency exactly: a misspelt one would mirror as 0 and be skipped
// without a message on restore.
constexpr ProfileBalance kProfileBalances[] = {
    {"gems", &UserData::gems},
    {"coins", &UserData::coins},
    {"energy", &UserData::energy},
    {"resgun", &UserData::resgun},
    {"rescore", &UserData::rescore},
    {"resgear", &UserData::resgear},
    {"resshield", &UserData::resshield},
    {"resenergy", &UserData::resenergy},
    {"resaccelerator", &UserData::resaccelerator},
    {"resrandom", &UserData::resrandom},
    {"keynomal", &UserData::keynomal},
    {"keyvip", &UserData::keyvip},
    {"queenkey", &UserData::queenkey},
    {"lockslot", &UserData::lockslot},
};

}  // namespace

// Every currency starts at 0 with no maximum: no rule of the game caps a balance.
const std::vector<Wallet::Currency>& Wallet::DeclaredCurrencies() {
    static const std::vector<Currency> kCurrencies = {
        {"coins", 0, 0},     {"gems", 0, 0},           {"energy", 0, 0},   {"resrandom", 0, 0},
        {"keynomal", 0, 0},  {"keyvip", 0, 0},         {"queenkey", 0, 0}, {"lockslot", 0, 0},
        {"resgun", 0, 0},    {"rescore", 0, 0},        {"resgear", 0, 0},  {"resshield", 0, 0},
        {"resenergy", 0, 0}, {"resaccelerator", 0, 0},
    };
    return kCurrencies;
}

Wallet& Wallet::Default() {
    // The null database is a placeholder; the next line sets the real one before any caller gets
    // the wallet.
    static Wallet wallet(DeclaredCurrencies(), nullptr);
    wallet.database_ = rs::StoreDatabase::Default();  // follows a change of save directory
    return wallet;
}

Wallet::Wallet(std::vector<Currency> currencies, std::shared_ptr<rs::StoreDatabase> database)
    : currencies_(std::move(currencies)), database_(std::move(database)) {}

int Wallet::GetCurrency(std::string_view id) {
    return Default().Get(id);
}

void Wallet::SetCurrency(std::string_view id, int value) {
    Default().Set(id, value);
}

int Wallet::AddCurrency(std::string_view id, int amount) {
    return Default().Add(id, amount);
}

// The pointer leads into currencies_, which stays unchanged after construction, so it remains
// valid while the wallet lives.
const Wallet::Currency* Wallet::Find(std::string_view id) const {
    const auto found = std::find_if(currencies_.begin(), currencies_.end(),
                                    [id](const Currency& currency) { return currency.id == id; });
    return found == currencies_.end() ? nullptr : &*found;
}

// Takes a long long so that a sum beyond int arrives intact. With maximum 50, 70 becomes 50 and -3
// becomes 0; with maximum 0 the ceiling is INT_MAX.
int Wallet::Clamped(const Currency& currency, long long value) const {
    const long long ceiling = currency.maximum >= 1 ? currency.maximum : INT_MAX;
    return static_cast<int>(std::clamp(value, 0LL, ceiling));
}

// A stored value outside the currency's range (an edited save file) reads clamped.
int Wallet::Get(std::string_view id) const {
    if (id.empty() || currencies_.empty()) {
        rs::DevLog().warn("Couldn't get funds, no currency specified or empty inventory.");
        return 0;
    }
    const Currency* currency = Find(id);
    if (currency == nullptr) {
        rs::DevLog().warn("Couldn't get funds, currency: '{}' not found or set.", id);
        return 0;
    }
    const std::optional<rs::StoreDatabase::Entry> entry = database_->Get(kSpace, id);
    // A missing entry, or one of another kind, reads as the starting balance; nothing is written.
    if (!entry || entry->kind != rs::StoreDatabase::Kind::Integer) {
        return Clamped(*currency, currency->startingBalance);
    }
    return Clamped(*currency, entry->integer);
}

// An unknown id is ignored without a warning, unlike in Get.
void Wallet::Set(std::string_view id, int value) {
    if (const Currency* currency = Find(id)) {
        Store(*currency, Clamped(*currency, value));
    }
}

// Returns the balance after clamping, or 0 for an unknown id. Adding -8 to 5 gives 0, not -3, so a
// caller that spends must check the balance first.
int Wallet::Add(std::string_view id, int amount) {
    const Currency* currency = Find(id);
    if (currency == nullptr) {
        return 0;
    }
    const int balance = Clamped(*currency, static_cast<long long>(Get(id)) + amount);
    Store(*currency, balance);
    return balance;
}

void Wallet::Store(const Currency& currency, int value) {
    if (!database_->PutInteger(kSpace, currency.id, rs::StoreDatabase::Kind::Integer, value)) {
        rs::DevLog().error("wallet: the balance of '{}' could not be stored durably", currency.id);
    }
}

void Wallet::MirrorInto(UserData& profile) const {
    for (const ProfileBalance& balance : kProfileBalances) {
        profile.*balance.field = Get(balance.id);
    }
}

// Needs a profile that MirrorInto has filled: copies still at their default 0 would set the
// balances to 0.
void Wallet::RestoreFrom(const UserData& profile) {
    // Every balance in one commit: a crash part way would mix old and new balances.
    const bool saved = database_->InTransaction([&] {
        for (const ProfileBalance& balance : kProfileBalances) {
            Set(balance.id, profile.*balance.field);
        }
    });
    if (!saved) {
        rs::DevLog().error("wallet: the balances restored from the profile could not be stored durably");
    }
}
