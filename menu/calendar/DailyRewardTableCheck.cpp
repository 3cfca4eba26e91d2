/*
 * Checks the shipped reward table against what the calendar can actually pay. The check registers
 * itself under the table's file name during static initialisation; Check then tests the row count,
 * each row through CheckRow, and the two catalogue entries granted as items. Failures are
 * collected in the report, so one run can list several.
 */
#include "menu/calendar/DailyRewardTableCheck.h"

#include <string>

#include "core/services/DataCheck.h"
#include "core/services/DataCheckReport.h"
#include "core/services/MyGameData.h"
#include "menu/calendar/DailyRewardControl.h"
#include "menu/calendar/DailyRewardTable.h"
#include "platform/runtime/Paths.h"

namespace {

const DataCheck::Registration kRegistration(std::string(DailyRewardTable::kPath) + ".json",
                                            &DailyRewardTableCheck::Check);

constexpr size_t kTiles = 14;

void CheckRow(const DailyRewardClass& row, int tile, const std::string& file, DataCheckReport& report) {
    const std::string member = "ListItem[" + std::to_string(tile) + "]";
    const int kind = static_cast<int>(row._Reward);
    // The range test relies on the kinds being numbered without gaps from Coin to Equipment.
    if (kind < static_cast<int>(DailyRewardType::Coin) ||
        kind > static_cast<int>(DailyRewardType::Equipment)) {
        report.Fail(file, member + "._Reward", "every tile pays a known kind",
                    std::to_string(kind) + " is no reward kind");
    }
    if (row.RewardValue <= 0) {
        report.Fail(file, member + ".RewardValue", "every tile pays something",
                    "pays " + std::to_string(row.RewardValue));
    }
    const bool itemTile = tile == DailyRewardControl::kDay7Tile || tile == DailyRewardControl::kDay14Tile;
    // Fails both ways: equipment on an ordinary tile, or another kind on tile 6 or 13.
    if ((row._Reward == DailyRewardType::Equipment) != itemTile) {
        report.Fail(file, member + "._Reward", "equipment is paid on tiles 6 and 13 only",
                    itemTile ? "the item tile pays no item" : "an equipment row here would pay nothing");
    }
}

}  // namespace

void DailyRewardTableCheck::Check(DataCheckReport& report) {
    const std::string file =
        (rs::Paths::dataDir() / (std::string(DailyRewardTable::kPath) + ".json")).string();
    const DailyRewardTable* table = DailyRewardTable::Load();
    if (table == nullptr || table->ListItem.size() != kTiles) {
        report.Fail(file, "ListItem", "the calendar has fourteen tiles",
                    "holds " + std::to_string(table ? table->ListItem.size() : 0) + " rows");
        // A wrong row count still lets the existing rows be checked; only a missing table ends the
        // check.
        if (table == nullptr) {
            return;
        }
    }
    for (size_t i = 0; i < table->ListItem.size(); ++i) {
        CheckRow(table->ListItem[i], static_cast<int>(i), file, report);
    }
    const MyGameData* data = MyGameData::Load();
    // Without game data the size is 0, so both entries are reported. Entries 37 and 39 need a
    // catalogue of at least 40.
    const size_t catalogue = data ? data->AllItemData.size() : 0;
    for (const int entry : {DailyRewardControl::kDay7Catalogue, DailyRewardControl::kDay14Catalogue}) {
        if (static_cast<size_t>(entry) >= catalogue) {
            report.Fail(
                file, "ListItem", "the item tiles grant catalogue entries",
                "entry " + std::to_string(entry) + " is past the catalogue's " + std::to_string(catalogue));
        }
    }
    report.Count("login calendar: " + std::to_string(table->ListItem.size()) + " tiles");
}
