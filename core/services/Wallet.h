#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/StoreDatabase.h"

struct UserData;

// The player's balances of every currency and resource, by currency id (the value names of
// ETagMoney, EtagResource and ETagQueen). Balances stay within 0 and the currency's maximum;
// every change is durable in the save file, under the wallet's own space, before it returns.
class Wallet {
public:
    struct Currency {
        std::string id;
        int startingBalance = 0;
        int maximum = 0;  // 1 or more caps the balance; below 1 means no cap
    };

    static constexpr std::string_view kSpace = "wallet";

    // Every currency of the game starts at 0 with no maximum: no rule of the game caps a balance.
    static const std::vector<Currency>& DeclaredCurrencies();

    // The wallet of the current save file, with the game's currencies.
    static Wallet& Default();
    Wallet(std::vector<Currency> currencies, std::shared_ptr<rs::StoreDatabase> database);

    static int GetCurrency(std::string_view id);
    static void SetCurrency(std::string_view id, int value);
    static int AddCurrency(std::string_view id, int amount);

    int Get(std::string_view id) const;
    void Set(std::string_view id, int value);
    int Add(std::string_view id, int amount);

    // The profile's copies of the fourteen balances: written from the wallet before the profile
    // travels, and the wallet set back from them after a profile was restored.
    void MirrorInto(UserData& profile) const;
    void RestoreFrom(const UserData& profile);

private:
    const Currency* Find(std::string_view id) const;
    int Clamped(const Currency& currency, long long value) const;
    void Store(const Currency& currency, int value);

    std::vector<Currency> currencies_;
    std::shared_ptr<rs::StoreDatabase> database_;
};
