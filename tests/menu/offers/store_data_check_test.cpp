/*
 * Runs the data check on the store's files: the shipped ones must pass and report their counts,
 * and each row of a table of single edits must fail with its own error text. Some edits break a
 * value within one file, others the agreement between files, such as chapter packs against
 * chapters. Each row writes the file's old text back, so edits never pile up.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/data/Assets.h"
#include "support/DataCopyFixture.h"

namespace menu_test {
namespace {

using StoreDataCheckTest = test_support::DataCopyTest;

TEST_F(StoreDataCheckTest, TheShippedStoreDataPassesWithItsCounts) {
    EXPECT_EQ(Run(), 0) << err.str();
    // Each count is matched as part of the output, so adding products, pack items or rows to the
    // data means updating these texts.
    for (const char* count : {"Store/Catalogue: 39 products, 9 offers", "Store/OfferPacks: 7 pack items",
                              "Store/LevelTrack: 10 rows"}) {
        EXPECT_NE(out.str().find(count), std::string::npos) << count << "\n" << out.str();
    }
}

// Gives the position of the first product with this id, or -1 if there is none. Looking products
// up by id keeps the edits below on target when the catalogue is reordered.
int ProductIndex(const nlohmann::json& catalogue, const std::string& id) {
    for (size_t i = 0; i < catalogue["Products"].size(); ++i) {
        if (catalogue["Products"][i]["ProductID"] == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

TEST_F(StoreDataCheckTest, EachBrokenRuleIsNamedByFileAndMember) {
    struct Case {
        const char* file;
        std::function<void(nlohmann::json&)> change;
        // Either a member path or a piece of the message, for rules that concern a whole product
        // or a count.
        const char* named;
    };
    const Case cases[] = {
        {"Store/Catalogue.json",
         [](nlohmann::json& c) { c["Products"].erase(static_cast<size_t>(ProductIndex(c, "value_saver"))); },
         "\"value_saver\" is missing"},
        {"Store/Catalogue.json",
         [](nlohmann::json& c) {
             // The gold card already pays 1500 gems through the delivery by id, so the same sum as
             // a reward list would be granted on top of it.
             c["Products"][ProductIndex(c, "gold_month_card")]["Rewards"] = {
                 {{"CurrencyID", "gems"}, {"Icon", "gems"}, {"Amount", 1500}}};
         },
         "a reward list here would pay a second time"},
        {"Store/Catalogue.json",
         [](nlohmann::json& c) { c["Products"][0]["Rewards"][0]["CurrencyID"] = "diamonds"; },
         "Products[0].Rewards[0].CurrencyID"},
        {"Store/Catalogue.json",
         [](nlohmann::json& c) { c["Products"][3]["Prices"] = nlohmann::json::array(); },
         "Products[3].Prices"},
        {"Store/Catalogue.json", [](nlohmann::json& c) { c["Products"][2]["Icon"] = "nothing"; },
         "Products[2].Icon"},
        {"Store/Catalogue.json",
         [](nlohmann::json& c) {
             // One of the twenty chapter packs goes, leaving the 19 that the error sets against
             // the 20 chapters.
             c["Products"].erase(static_cast<size_t>(ProductIndex(c, "chapter_pack_20")));
         },
         "19 packs for 20 chapters"},
        {"Store/OfferPacks.json", [](nlohmann::json& p) { p["ListChooseMyitem"][1] = 999; },
         "ListChooseMyitem[1]"},
        {"Store/OfferPacks.json", [](nlohmann::json& p) { p["PurchaseItem"] = 998; }, "PurchaseItem"},
        {"Store/OfferPacks.json", [](nlohmann::json& p) { p["_myIten"] = 997; }, "_myIten"},
        {"Store/OfferPacks.json", [](nlohmann::json& p) { p["SliverPurchaseVl"] = 700; }, "SliverPurchaseVl"},
        {"Store/LevelTrack.json", [](nlohmann::json& t) { t["ListBoostData"][2]["LevelReward"] = 2; },
         "ListBoostData[2].LevelReward"},
        {"Store/LevelTrack.json",
         [](nlohmann::json& t) { t["ListBoostData"][4]["ListValueReward"].erase(2); },
         "ListBoostData[4].ListValueReward"},
    };
    for (const Case& c : cases) {
        const std::string original = Read(c.file);
        Edit(c.file, c.change);
        // Unloaded after the edit and before the run, so that the check reads the changed file and
        // not data loaded earlier.
        rs::Assets::UnloadAll();
        EXPECT_EQ(Run(), 1) << c.named;
        // On a failure the whole error output is printed, which shows what the check reported
        // instead.
        EXPECT_NE(err.str().find(c.named), std::string::npos) << c.named << "\n" << err.str();
        Overwrite(c.file, original);
        // Unloads the broken data as well, so nothing of it is left for the next row or test.
        rs::Assets::UnloadAll();
    }
}

}  // namespace
}  // namespace menu_test
