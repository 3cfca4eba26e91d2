#include <climits>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "StoreFixture.h"
#include "core/services/CurrencyTags.h"
#include "core/services/UserData.h"
#include "core/services/Wallet.h"

namespace core_test {
namespace {

class WalletTest : public SaveDirTest {
protected:
    rs::StoreDatabase& database() { return *rs::StoreDatabase::Default(); }
};

TEST_F(WalletTest, EdgeCases) {
    struct Case {
        const char* name;
        std::function<int()> act;  // answers the balance to check
        int expected;
    };
    const std::vector<Case> cases = {
        {"adding -50 to 30 leaves 0 and answers 0",
         [] {
             Wallet::SetCurrency("coins", 30);
             const int answered = Wallet::AddCurrency("coins", -50);
             return answered == Wallet::GetCurrency("coins") ? answered : -1;
         },
         0},
        {"setting -5 stores 0",
         [] {
             Wallet::SetCurrency("gems", -5);
             return Wallet::GetCurrency("gems");
         },
         0},
        {"adding near the largest balance stops there",
         [] {
             Wallet::SetCurrency("energy", INT_MAX - 10);
             Wallet::AddCurrency("energy", 500);
             return Wallet::GetCurrency("energy");
         },
         INT_MAX},
        {"a declared maximum of 99 caps the balance",
         [this] {
             Wallet capped({{"tickets", 0, 99}}, rs::StoreDatabase::Default());
             capped.Add("tickets", 500);
             return capped.Get("tickets");
         },
         99},
        {"a maximum of 0 caps nothing",
         [this] {
             Wallet uncapped({{"tickets2", 0, 0}}, rs::StoreDatabase::Default());
             uncapped.Add("tickets2", 500);
             return uncapped.Get("tickets2");
         },
         500},
        {"an undeclared id answers 0 and stores nothing",
         [this] {
             const int answered = Wallet::AddCurrency("nothing", 5);
             Wallet::SetCurrency("nothing", 5);
             return database().Has(Wallet::kSpace, "nothing") ? -1 : answered;
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.act(), c.expected);
    }
}

TEST_F(WalletTest, ReadingAnUndeclaredIdWarns) {
    LogCapture log;
    EXPECT_EQ(Wallet::GetCurrency("nothing"), 0);
    EXPECT_TRUE(log.Contains("Couldn't get funds, currency: 'nothing' not found or set."));
    EXPECT_EQ(Wallet::GetCurrency(""), 0);
    EXPECT_TRUE(log.Contains("Couldn't get funds, no currency specified or empty inventory."));
}

TEST_F(WalletTest, EveryGameCurrencyIsDeclaredAndStartsAtZero) {
    std::set<std::string> ids;  // the rescue-event ids appear in two enumerations
    for (int v = 0; v < 8; ++v)
        ids.insert(CurrencyId(static_cast<ETagMoney>(v)));
    for (int v = 0; v < 6; ++v)
        ids.insert(CurrencyId(static_cast<EtagResource>(v)));
    for (int v = 0; v < 2; ++v)
        ids.insert(CurrencyId(static_cast<ETagQueen>(v)));
    EXPECT_EQ(ids.size(), 14u);
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Wallet::GetCurrency(id), 0);
        EXPECT_EQ(Wallet::AddCurrency(id, 3), 3) << "declared";
    }
}

TEST_F(WalletTest, EveryChangeIsInTheSaveFileWhenTheCallReturns) {
    Wallet::AddCurrency("keyvip", 4);
    Wallet::SetCurrency("resgun", 12);
    auto reopened = std::make_shared<rs::StoreDatabase>(rs::StoreDatabase::Default()->file());
    const Wallet other(Wallet::DeclaredCurrencies(), reopened);
    EXPECT_EQ(other.Get("keyvip"), 4);
    EXPECT_EQ(other.Get("resgun"), 12);
}

TEST_F(WalletTest, MirrorThenRestoreLeavesEveryBalanceUnchanged) {
    const std::vector<std::string> ids = {"coins",    "gems",      "energy",    "resgun",         "rescore",
                                          "resgear",  "resshield", "resenergy", "resaccelerator", "resrandom",
                                          "keynomal", "keyvip",    "queenkey",  "lockslot"};
    for (size_t i = 0; i < ids.size(); ++i) {
        Wallet::SetCurrency(ids[i], static_cast<int>(100 + i));
    }
    UserData profile;
    Wallet::Default().MirrorInto(profile);
    EXPECT_EQ(profile.coins, 100);
    EXPECT_EQ(profile.lockslot, 113);
    Wallet::Default().RestoreFrom(profile);
    for (size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(Wallet::GetCurrency(ids[i]), static_cast<int>(100 + i)) << ids[i];
    }
    profile.gems = 7;
    Wallet::Default().RestoreFrom(profile);
    EXPECT_EQ(Wallet::GetCurrency("gems"), 7) << "a restored cloud copy sets the wallet";
}

}  // namespace
}  // namespace core_test
