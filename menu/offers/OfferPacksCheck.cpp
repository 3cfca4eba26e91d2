/*
 * Checks the authored offer contents against the item catalogue and the granted amounts. The
 * registration hands Check to the data check under the file's name. Check stops early only when
 * the contents cannot be loaded; after that each problem is reported on its own, so one run lists
 * them all.
 */
#include "menu/offers/OfferPacksCheck.h"

#include <string>

#include "core/services/DataCheck.h"
#include "core/services/DataCheckReport.h"
#include "menu/offers/OfferGrants.h"
#include "menu/offers/OfferPacks.h"
#include "menu/offers/OfferPopupParts.h"
#include "platform/data/Assets.h"
#include "platform/runtime/Paths.h"

namespace {

const DataCheck::Registration kRegistration(std::string(OfferPacks::kPath) + ".json",
                                            &OfferPacksCheck::Check);

constexpr const char* kInCatalogue = "every pack item is in the item catalogue";

// Uses the same lookup as the popups, so an id passes here exactly when they can find it. If the
// catalogue itself cannot be loaded, every pack item is reported.
void CheckItem(int uniqueId, const std::string& member, const std::string& file, DataCheckReport& report) {
    if (OfferPopupParts::Item(uniqueId) == nullptr) {
        report.Fail(file, member, kInCatalogue,
                    "no catalogue item has ItemUniqueID " + std::to_string(uniqueId));
    }
}

void CheckShown(int shown, int granted, const std::string& member, const std::string& file,
                DataCheckReport& report) {
    if (shown != granted) {
        report.Fail(file, member, "the month card shows what it grants",
                    "shows " + std::to_string(shown) + ", grants " + std::to_string(granted));
    }
}

}  // namespace

void OfferPacksCheck::Check(DataCheckReport& report) {
    const std::string file = (rs::Paths::dataDir() / (std::string(OfferPacks::kPath) + ".json")).string();
    // Loaded directly and not through OfferPacks::Load, whose default fallback would hide a file
    // that cannot be read.
    const OfferPacks* packs = rs::Assets::Load<OfferPacks>(OfferPacks::kPath);
    if (packs == nullptr) {
        report.Fail(file, "", "the offers' contents can be read", "cannot be loaded");
        return;
    }
    if (packs->ListChooseMyitem.empty()) {
        report.Fail(file, "ListChooseMyitem", "the special packs grant an item", "lists none");
    }
    for (size_t i = 0; i < packs->ListChooseMyitem.size(); ++i) {
        CheckItem(packs->ListChooseMyitem[i], "ListChooseMyitem[" + std::to_string(i) + "]", file, report);
    }
    CheckItem(packs->PurchaseItem, "PurchaseItem", file, report);
    CheckItem(packs->_myIten, "_myIten", file, report);
    // A missing item was already reported by CheckItem, so the line count is compared only when
    // there is an item to compare with.
    if (const MyIten* item = OfferPopupParts::Item(packs->PurchaseItem)) {
        // The negative case is tested before the cast to an unsigned type. For an item with 3
        // slots, 3 lines pass and 4 fail.
        if (packs->AbilityLines < 0 || static_cast<size_t>(packs->AbilityLines) > item->AbilitySlot.size()) {
            report.Fail(file, "AbilityLines", "the limited pack shows its item's abilities",
                        std::to_string(packs->AbilityLines) + " lines for " +
                            std::to_string(item->AbilitySlot.size()) + " ability slots");
        }
    }
    CheckShown(packs->SliverPurchaseVl, OfferGrants::kSliverGems, "SliverPurchaseVl", file, report);
    CheckShown(packs->GoldPurchaseVl, OfferGrants::kGoldGems, "GoldPurchaseVl", file, report);
    // Only the total is a constant, so the two daily amounts are checked as a sum: 180 + 400 =
    // 580. A mismatch is filed under SliverDailyValue whichever of the two is off.
    CheckShown(packs->SliverDailyValue + packs->GoldDailyValue, OfferGrants::kDailyGems, "SliverDailyValue",
               file, report);
    // The 2 stands for PurchaseItem and _myIten, so a list of 3 is counted as 5 pack items.
    report.Count("Store/OfferPacks: " + std::to_string(packs->ListChooseMyitem.size() + 2) + " pack items");
}
