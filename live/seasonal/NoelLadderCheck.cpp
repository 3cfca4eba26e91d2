/*
 * Tests the stored seasonal ladder against the same constants and threshold formula that generate
 * it. Check loads the ladder, judges its length, sends each rung through CheckRung, then looks the
 * item list up in the game catalogue. Failures are gathered in the report rather than stopping at
 * the first, so one pass can name several wrong members.
 */
#include "live/seasonal/NoelLadderCheck.h"

#include <algorithm>
#include <string>

#include "core/services/DataCheck.h"
#include "core/services/DataCheckReport.h"
#include "core/services/MyGameData.h"
#include "live/seasonal/NoelLadder.h"
#include "platform/runtime/Paths.h"

namespace {

// Constructed during static initialization, which ties the ladder's file name to Check without a
// call from elsewhere in this code.
const DataCheck::Registration kRegistration(std::string(NoelLadder::kPath) + ".json",
                                            &NoelLadderCheck::Check);

constexpr const char* kRule = "rungs follow the ladder's authoring rule";

// Mirrors the amounts Generate assigns, with both range ends included: gold of 2000 or 4999
// passes, 5000 does not. A change to the authoring rule has to be made in both places.
bool ValueByRule(const NoelGift& rung) {
    switch (rung.GiftType) {
        case NoelGiftType::Gold:
            return rung.Value >= NoelLadder::kGoldMin && rung.Value <= NoelLadder::kGoldMax;
        case NoelGiftType::Gem:
            return rung.Value >= NoelLadder::kGemMin && rung.Value <= NoelLadder::kGemMax;
        case NoelGiftType::Res:
            return rung.Value == NoelLadder::kResValue;
        case NoelGiftType::NomalKey:
        case NoelGiftType::VipKey:
        case NoelGiftType::Item:
            return rung.Value == 1;
    }
    // Reached by a value outside the enum; CheckRung turns those away before calling.
    return false;
}

void CheckRung(const NoelGift& rung, int position, const NoelLadder& ladder, const std::string& file,
               DataCheckReport& report) {
    const std::string member = "ListGift[" + std::to_string(position) + "]";
    const int kind = static_cast<int>(rung.GiftType);
    // The enum is read from data and can hold any number. The remaining tests depend on a known
    // kind, so an unknown one ends this rung's check.
    if (kind < 0 || kind >= NoelLadder::kKinds) {
        report.Fail(file, member + ".GiftType", "every rung pays a known kind",
                    std::to_string(kind) + " is no kind");
        return;
    }
    // The panel reads collected flags by position but pays by OrderID, so the two must agree.
    if (rung.OrderID != position) {
        report.Fail(file, member + ".OrderID", kRule,
                    "is " + std::to_string(rung.OrderID) + ", not " + std::to_string(position));
    }
    if (rung.Score != NoelLadder::Threshold(position)) {
        report.Fail(
            file, member + ".Score", kRule,
            "is " + std::to_string(rung.Score) + ", not " + std::to_string(NoelLadder::Threshold(position)));
    }
    // Collection is recorded per player in the profile; the shared ladder has to start
    // uncollected.
    if (rung.IsCollect) {
        report.Fail(file, member + ".IsCollect", kRule, "is authored as collected");
    }
    if (!ValueByRule(rung)) {
        report.Fail(file, member + ".Value", kRule,
                    "pays " + std::to_string(rung.Value) + " of kind " + std::to_string(kind));
    }
    if (rung.GiftType == NoelGiftType::Item && std::find(ladder.ListMyItem.begin(), ladder.ListMyItem.end(),
                                                         rung.ItemID) == ladder.ListMyItem.end()) {
        report.Fail(file, member + ".ItemID", "item rungs name an item of the ladder's list",
                    std::to_string(rung.ItemID) + " is not in ListMyItem");
    }
}

}  // namespace

void NoelLadderCheck::Check(DataCheckReport& report) {
    const std::string file = (rs::Paths::dataDir() / (std::string(NoelLadder::kPath) + ".json")).string();
    const NoelLadder* ladder = NoelLadder::Load();
    // A short ladder is reported and its rungs are still checked; a ladder that did not load ends
    // the check, as there is nothing to walk.
    if (ladder == nullptr || ladder->ListGift.size() < static_cast<size_t>(NoelLadder::kMinRungs)) {
        report.Fail(file, "ListGift", "the ladder has at least ten rungs",
                    "holds " + std::to_string(ladder ? ladder->ListGift.size() : 0) + " rungs");
        if (ladder == nullptr) {
            return;
        }
    }
    for (size_t i = 0; i < ladder->ListGift.size(); ++i) {
        CheckRung(ladder->ListGift[i], static_cast<int>(i), *ladder, file, report);
    }
    const MyGameData* data = MyGameData::Load();
    for (size_t i = 0; i < ladder->ListMyItem.size(); ++i) {
        const int id = ladder->ListMyItem[i];
        // Without a loaded catalogue no id counts as known, so each listed item is reported.
        const bool known =
            data != nullptr && std::any_of(data->AllItemData.begin(), data->AllItemData.end(),
                                           [id](const MyIten& item) { return item.ItemUniqueID == id; });
        // Id 0 is refused even when the catalogue has it, which also rules out the ItemID an item
        // rung gets when drawn from an empty list.
        if (!known || id == 0) {
            report.Fail(file, "ListMyItem[" + std::to_string(i) + "]",
                        "the ladder's items are catalogue items",
                        std::to_string(id) + " is no catalogue item beyond the starter set");
        }
    }
    report.Count("seasonal ladder: " + std::to_string(ladder->ListGift.size()) + " rungs over " +
                 std::to_string(ladder->ListMyItem.size()) + " items");
}
