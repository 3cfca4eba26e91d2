/*
 * Checks the store catalogue and reports each broken rule with the file, the member and what was
 * found. The check goes through the products one by one, sharing a set of ids to find duplicates,
 * and then looks at the catalogue as a whole: the offers, the gem packs, the first coin product
 * and the chapter packs. A failure does not stop the run, except for an empty catalogue, so one
 * pass can list many problems.
 */
#include "menu/offers/StoreCatalogueCheck.h"

#include <algorithm>
#include <set>
#include <string>

#include "core/services/DataCheck.h"
#include "core/services/DataCheckReport.h"
#include "core/services/Wallet.h"
#include "menu/chapters/ChapterTable.h"
#include "menu/offers/OfferIds.h"
#include "platform/runtime/Paths.h"
#include "platform/store/StoreCatalogue.h"
#include "platform/ui/SpriteAtlas.h"

namespace {

// Constructing this object hands Check to the data checks under the catalogue's file name.
const DataCheck::Registration kRegistration(std::string(rs::StoreCatalogue::kPath) + ".json",
                                            &StoreCatalogueCheck::Check);

// Compared exactly, capitals included: "category chapter" is a known category, "Category Chapter"
// is not.
constexpr const char* kCategories[] = {"Category Gem",    "Category Coin",  "category chapter",
                                       "Category Banner", "Category Event", "Category Chest"};
constexpr size_t kGemProducts = 6;

bool KnownCurrency(const std::string& id) {
    const auto& currencies = Wallet::DeclaredCurrencies();
    return std::any_of(currencies.begin(), currencies.end(),
                       [&](const Wallet::Currency& currency) { return currency.id == id; });
}

// The file and member are passed in so that product icons and reward icons share this check, yet
// each failure names its own place.
void CheckPicture(const std::string& sprite, const std::string& file, const std::string& member,
                  DataCheckReport& report) {
    if (rs::SpriteAtlas::Find(sprite) == nullptr) {
        report.Fail(file, member, "every picture is in the atlas",
                    "names \"" + sprite + "\", which the atlas lacks");
    }
}

void CheckRewards(const rs::StoreProduct& product, const std::string& file, const std::string& member,
                  DataCheckReport& report) {
    // Offers must have an empty list, and gem, coin and chapter products a filled one. The event
    // and chest categories may have either, but the rewards they do list are checked below like
    // the others.
    const bool offer = product.CategoryID == OfferIds::CategoryBanner;
    if (offer && !product.Rewards.empty()) {
        report.Fail(file, member + ".Rewards", "an offer's grants are the game's",
                    "a reward list here would pay a second time");
    }
    if (!offer && product.Rewards.empty() &&
        (product.CategoryID == "Category Gem" || product.CategoryID == "Category Coin" ||
         product.CategoryID == "category chapter")) {
        report.Fail(file, member + ".Rewards", "a gem, coin or chapter product pays something",
                    "lists no reward");
    }
    for (size_t r = 0; r < product.Rewards.size(); ++r) {
        const rs::StoreReward& reward = product.Rewards[r];
        // Gives the reward's full path, such as Products[3].Rewards[0], to which the failing field
        // is added.
        const std::string at = member + ".Rewards[" + std::to_string(r) + "]";
        if (!KnownCurrency(reward.CurrencyID)) {
            report.Fail(file, at + ".CurrencyID", "rewards are paid in the wallet's currencies",
                        "\"" + reward.CurrencyID + "\" is no currency");
        }
        if (reward.Amount <= 0) {
            report.Fail(file, at + ".Amount", "every reward pays something",
                        "pays " + std::to_string(reward.Amount));
        }
        CheckPicture(reward.Icon, file, at + ".Icon", report);
    }
}

void CheckProduct(const rs::StoreProduct& product, size_t index, std::set<std::string>& ids,
                  const std::string& file, DataCheckReport& report) {
    const std::string member = "Products[" + std::to_string(index) + "]";
    // insert().second is false when the id is already in the set. An empty id is caught before the
    // insert and never enters the set, so several products without one are each reported as having
    // none, not as duplicates.
    if (product.ProductID.empty() || !ids.insert(product.ProductID).second) {
        report.Fail(file, member + ".ProductID", "every product has an id of its own",
                    product.ProductID.empty() ? "has none" : "\"" + product.ProductID + "\" is listed twice");
    }
    if (std::find(std::begin(kCategories), std::end(kCategories), product.CategoryID) ==
        std::end(kCategories)) {
        report.Fail(file, member + ".CategoryID", "every product is in a known category",
                    "\"" + product.CategoryID + "\" is no category");
    }
    if (product.FirstPriceText().empty()) {
        report.Fail(file, member + ".Prices", "every product shows a price", "has no price text");
    }
    CheckPicture(product.Icon, file, member + ".Icon", report);
    CheckRewards(product, file, member, report);
}

}  // namespace

void StoreCatalogueCheck::Check(DataCheckReport& report) {
    const std::string file =
        (rs::Paths::dataDir() / (std::string(rs::StoreCatalogue::kPath) + ".json")).string();
    const rs::StoreCatalogue& catalogue = rs::StoreCatalogue::Load();
    if (catalogue.Products.empty()) {
        report.Fail(file, "Products", "the store sells something", "lists no product");
        // With no products the checks below would mostly repeat this one failure, so the run ends
        // here.
        return;
    }
    std::set<std::string> ids;
    for (size_t i = 0; i < catalogue.Products.size(); ++i) {
        CheckProduct(catalogue.Products[i], i, ids, file, report);
    }
    // The lookup is by category and id together, and a missing offer and one without a price both
    // come back as empty text, hence the joint message.
    for (const char* offer : OfferIds::All) {
        if (catalogue.PriceText(OfferIds::CategoryBanner, offer).empty()) {
            report.Fail(file, "Products", "every offer is sold in \"Category Banner\"",
                        std::string("\"") + offer + "\" is missing or has no price");
        }
    }
    const size_t gemProducts = catalogue.InCategory("Category Gem").size();
    if (gemProducts != kGemProducts) {
        report.Fail(file, "Products", "the shop sells six gem packs", "lists " + std::to_string(gemProducts));
    }
    const auto coins = catalogue.InCategory("Category Coin");
    // The order matters: front() on an empty list is undefined, so each level is tested for being
    // empty before its first element is read.
    if (coins.empty() || coins.front()->Rewards.empty() ||
        coins.front()->Rewards.front().CurrencyID != "coins") {
        report.Fail(file, "Products", "the first coin product's first reward is the refill's coins",
                    "no coin product starts with a coin reward");
    }
    const ChapterTable* chapters = ChapterTable::Load();
    // A chapter table that did not load counts as zero chapters, so the catalogue's chapter packs
    // are then reported as a mismatch.
    const size_t chapterCount = chapters ? chapters->ListChapterInfoData.size() : 0;
    const size_t packs = catalogue.InCategory("category chapter").size();
    // Compares the two counts only; which chapter a pack belongs to is not looked at.
    if (packs != chapterCount) {
        report.Fail(file, "Products", "one chapter pack per chapter",
                    std::to_string(packs) + " packs for " + std::to_string(chapterCount) + " chapters");
    }
    // The summary is given even when checks above have failed.
    report.Count("Store/Catalogue: " + std::to_string(catalogue.Products.size()) + " products, " +
                 std::to_string(catalogue.InCategory(OfferIds::CategoryBanner).size()) + " offers");
}
