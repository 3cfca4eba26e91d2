/*
 * Checks the offers template against the item catalogue and reports each problem to the data
 * check. A registration object ties Check to the template's JSON file name. Check stops early only
 * when the root lacks its components; otherwise it goes on, so one pass can report several faults.
 */
#include "live/offers/ItemRollCheck.h"

#include <string>

#include "core/services/DataCheck.h"
#include "core/services/DataCheckReport.h"
#include "core/services/MyGameData.h"
#include "live/offers/GameAdsOffers.h"
#include "live/offers/ItemRollOffer.h"
#include "platform/data/Assets.h"
#include "platform/runtime/Paths.h"

namespace {

const DataCheck::Registration kRegistration(std::string(ItemRollCheck::kOffers) + ".json",
                                            &ItemRollCheck::Check);

constexpr const char* kParts = "the run's offers are in place";

}  // namespace

void ItemRollCheck::Check(DataCheckReport& report) {
    const std::string file = (rs::Paths::dataDir() / (std::string(kOffers) + ".json")).string();
    const rs::GameObject* root = rs::Assets::LoadTemplate(kOffers);
    const ItemRollOffer* roll = root != nullptr ? root->GetComponent<ItemRollOffer>() : nullptr;
    // The steps below read through roll, so a missing component ends the check here.
    if (roll == nullptr || root->GetComponent<GameAdsOffers>() == nullptr) {
        report.Fail(file, "", kParts, "the template's root carries no buff offers and item roll");
        return;
    }
    if (roll->ListRewardItem.empty()) {
        report.Fail(file, "ListRewardItem", "the item roll has items to draw",
                    "is empty, so a roll would have nothing to give");
    }
    const MyGameData* data = MyGameData::Load();
    // With no game data the catalogue counts as empty, and every entry of the list is reported.
    const size_t catalogue = data != nullptr ? data->AllItemData.size() : 0;
    for (size_t i = 0; i < roll->ListRewardItem.size(); ++i) {
        const int entry = roll->ListRewardItem[i];
        // Positions start at 0: in a catalogue of 12, entry 11 passes and 12 fails.
        if (entry < 0 || static_cast<size_t>(entry) >= catalogue) {
            report.Fail(file, "ListRewardItem[" + std::to_string(i) + "]", "the roll draws catalogue items",
                        "entry " + std::to_string(entry) + " is outside the catalogue's " +
                            std::to_string(catalogue));
        }
    }
    if (!roll->PopupUprareItem || !roll->PopupUprareItem->GetComponent<ItemRollControl>()) {
        report.Fail(file, "PopupUprareItem", kParts, "names no roll panel");
    }
    report.Count("item roll: " + std::to_string(roll->ListRewardItem.size()) + " items");
}
