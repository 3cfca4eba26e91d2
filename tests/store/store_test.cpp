/*
 * Tests buying through the store: what is granted, what is kept for later and what survives a
 * restart. A purchase becomes a delivery that is kept until a handler has taken it, and the
 * transaction ids already granted are remembered so that none is granted twice. Tests simulate a
 * launch by calling Start and then InstallHandler, while the save directory carries the state
 * across. The final two tests cover the launch option that picks the purchase outcome and the
 * product catalogue.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/data/SaveStore.h"
#include "platform/runtime/LaunchOptions.h"
#include "platform/runtime/Paths.h"
#include "platform/store/LocalStoreProvider.h"
#include "platform/store/Store.h"
#include "support/TestPaths.h"

namespace {

// Records every grant the store hands over.
class RecordingHandler : public rs::StoreDeliveryHandler {
public:
    // Stores product and transaction as one string, such as gem_pack_1/local-1, so one comparison
    // checks both along with the number and order of grants.
    void Grant(const rs::StoreProduct& product, const rs::StoreDelivery& delivery) override {
        granted.push_back(product.ProductID + "/" + delivery.TransactionID);
    }
    std::vector<std::string> granted;
};

// The store on the shipped catalogue and a save directory of its own; each "start" plugs in a
// fresh local provider, as the game does at launch.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        // The process id keeps test processes running side by side apart, and the counter
        // separates the tests within one process.
        dir = std::filesystem::path(rs_test::BinaryDir()) / "store-tmp" /
              (std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // The save directory has to be set before Start, so that the store works on this test's
        // own state from the beginning.
        rs::Paths::SetSaveDir(dir);
        rs::Store::PurchaseDone.Add(this, &StoreTest::Noticed);
        Start(rs::StoreOutcome::Complete);
    }
    void TearDown() override {
        // The store is global and outlives the fixture. The handler and the listener are members
        // or methods of this object, so they must be removed before it is destroyed.
        rs::Store::UninstallHandler(&handler);
        rs::Store::PurchaseDone.Remove(this, &StoreTest::Noticed);
        rs::Store::SetProvider(nullptr);
        // Moves the save path away before the directory is deleted, so that later saves do not go
        // to the deleted place.
        rs::Paths::SetSaveDir(dir.parent_path() / "unused");
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    void Noticed(std::string productId) { notices.push_back(productId); }
    // Leaves the store without a handler, so a test has to install one before anything can be
    // granted. The outcome applies to purchases made through the new provider.
    void Start(rs::StoreOutcome outcome) {
        rs::Store::UninstallHandler(&handler);
        rs::Store::SetProvider(std::make_unique<rs::LocalStoreProvider>(outcome));
    }

    std::filesystem::path dir;
    RecordingHandler handler;
    std::vector<std::string> notices;
};

TEST_F(StoreTest, ACompletePurchaseIsGrantedOnceWithOneNoticeAndIsNotKept) {
    rs::Store::InstallHandler(&handler);
    EXPECT_EQ(rs::Store::Buy("gem_pack_1"), rs::StoreOutcome::Complete);
    EXPECT_EQ(handler.granted, std::vector<std::string>{"gem_pack_1/local-1"});
    EXPECT_EQ(notices, std::vector<std::string>{"gem_pack_1"});
    EXPECT_TRUE(rs::Store::KeptDeliveries().empty());
    EXPECT_TRUE(rs::Store::WasGranted("local-1"));
    // A second launch with the handler in place must not grant the finished purchase again.
    Start(rs::StoreOutcome::Complete);
    rs::Store::InstallHandler(&handler);
    EXPECT_EQ(handler.granted.size(), 1u);
}

TEST_F(StoreTest, AFailedOrCancelledPurchaseGrantsNothingAndKeepsNothing) {
    for (const rs::StoreOutcome outcome : {rs::StoreOutcome::Fail, rs::StoreOutcome::Cancel}) {
        Start(outcome);
        rs::Store::InstallHandler(&handler);
        EXPECT_EQ(rs::Store::Buy("gem_pack_1"), outcome);
        // Restarting with a provider that completes purchases would bring out anything the failed
        // or cancelled purchase had left behind.
        Start(rs::StoreOutcome::Complete);
        rs::Store::InstallHandler(&handler);
    }
    EXPECT_TRUE(handler.granted.empty());
    EXPECT_TRUE(notices.empty());
    EXPECT_TRUE(rs::Store::KeptDeliveries().empty());
}

TEST_F(StoreTest, APendingPurchaseIsDeliveredOnceAtTheNextStart) {
    Start(rs::StoreOutcome::Pending);
    rs::Store::InstallHandler(&handler);
    EXPECT_EQ(rs::Store::Buy("value_saver"), rs::StoreOutcome::Pending);
    EXPECT_TRUE(handler.granted.empty());
    // The pending purchase is granted at this launch, without a second Buy. The launch after it
    // checks that the grant is not repeated.
    Start(rs::StoreOutcome::Complete);
    rs::Store::InstallHandler(&handler);
    EXPECT_EQ(handler.granted, std::vector<std::string>{"value_saver/local-1"});
    EXPECT_EQ(notices, std::vector<std::string>{"value_saver"});
    Start(rs::StoreOutcome::Complete);
    rs::Store::InstallHandler(&handler);
    EXPECT_EQ(handler.granted.size(), 1u);
}

// No handler is installed when the purchase completes, so the delivery is kept and no notice goes
// out. The first restart with a handler grants it, and the second finds nothing left to grant.
TEST_F(StoreTest, ADeliveryWaitsForTheHandlerAndIsGrantedOnceAfterARestart) {
    EXPECT_EQ(rs::Store::Buy("gem_pack_2"), rs::StoreOutcome::Complete);
    EXPECT_EQ(rs::Store::KeptDeliveries().size(), 1u);
    EXPECT_TRUE(notices.empty());
    Start(rs::StoreOutcome::Complete);
    rs::Store::InstallHandler(&handler);
    Start(rs::StoreOutcome::Complete);
    rs::Store::InstallHandler(&handler);
    EXPECT_EQ(handler.granted, std::vector<std::string>{"gem_pack_2/local-1"});
    EXPECT_TRUE(rs::Store::KeptDeliveries().empty());
}

TEST_F(StoreTest, ADeliveryGrantedButNotAcknowledgedIsOnlyAcknowledgedWhenItComesAgain) {
    rs::SaveStore& store = rs::SaveStore::Default();
    rs::StoreDelivery delivery;
    delivery.ProductID = "gem_pack_3";
    delivery.TransactionID = "local-7";
    // Builds the state of a game that stopped between granting and acknowledging: the same
    // transaction is in both the kept and the granted list. It has to be written before the
    // handler is installed, because that is when kept deliveries are handled.
    store.SetRecordList(rs::Store::KeyDeliveries, std::vector<rs::StoreDelivery>{delivery});
    store.SetStringList(rs::Store::KeyGranted, {"local-7"});
    Start(rs::StoreOutcome::Complete);
    rs::Store::InstallHandler(&handler);
    EXPECT_TRUE(handler.granted.empty());
    EXPECT_TRUE(notices.empty());
    // The delivery leaves the kept list even though nothing was granted, so it will not come back
    // at later launches.
    EXPECT_TRUE(rs::Store::KeptDeliveries().empty());
}

// The handler is installed, so the empty grant list comes from the refused product and not from a
// delivery that is waiting.
TEST_F(StoreTest, AProductTheCatalogueLacksCannotBeBought) {
    rs::Store::InstallHandler(&handler);
    EXPECT_EQ(rs::Store::Buy("no_such_product"), rs::StoreOutcome::Fail);
    EXPECT_TRUE(handler.granted.empty());
    EXPECT_TRUE(rs::Store::KeptDeliveries().empty());
}

TEST(StoreOptions, TheStoreOptionChoosesHowAPurchaseEndsAndABadModeIsRefused) {
    const std::pair<const char*, rs::StoreOutcome> modes[] = {{"complete", rs::StoreOutcome::Complete},
                                                              {"fail", rs::StoreOutcome::Fail},
                                                              {"cancel", rs::StoreOutcome::Cancel},
                                                              {"pending", rs::StoreOutcome::Pending}};
    for (const auto& [text, outcome] : modes) {
        rs::LaunchOptions options;
        std::string error;
        ASSERT_TRUE(rs::LaunchOptions::Parse({"--store", text}, options, error)) << error;
        EXPECT_EQ(options.store, outcome) << text;
    }
    rs::LaunchOptions options;
    std::string error;
    // Without the option, purchases complete. An unknown mode makes parsing fail, and the error
    // has to name the option so the user can see which argument was wrong.
    ASSERT_TRUE(rs::LaunchOptions::Parse({}, options, error));
    EXPECT_EQ(options.store, rs::StoreOutcome::Complete);
    EXPECT_FALSE(rs::LaunchOptions::Parse({"--store", "later"}, options, error));
    EXPECT_NE(error.find("--store"), std::string::npos);
    EXPECT_NE(rs::LaunchOptions::Usage({}).find("--store MODE"), std::string::npos);
}

TEST(StoreCatalogue, ProductsAreListedByCategoryInCatalogueOrderWithTheirFirstPrice) {
    const rs::StoreCatalogue& catalogue = rs::StoreCatalogue::Load();
    const auto gems = catalogue.InCategory("Category Gem");
    ASSERT_EQ(gems.size(), 6u);
    EXPECT_EQ(gems.front()->ProductID, "gem_pack_1");
    EXPECT_EQ(gems.back()->ProductID, "gem_pack_6");
    // A price is looked up by category and product together. The product value_saver has one under
    // Category Banner, and asking for it under Category Gem gives an empty text.
    EXPECT_FALSE(catalogue.PriceText("Category Banner", "value_saver").empty());
    EXPECT_TRUE(catalogue.PriceText("Category Gem", "value_saver").empty());
}

}  // namespace
