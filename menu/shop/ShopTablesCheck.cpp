/*
 * Checks the shop's id tables against the item catalogue and the chest pools against the same
 * catalogue. Check loads the tables first and stops if there are none, then takes the catalogue
 * from MyGameData. CheckIds looks up the ids of the tutorial and set lists through
 * ShopTables::LastEntry. The pools come from CashShopControl::PoolFor, the control's own
 * selection, so the rule is not repeated here. Failures are gathered in the report, and a count of
 * the listed items closes the run.
 */
#include "menu/shop/ShopTablesCheck.h"

#include <string>

#include "core/services/DataCheck.h"
#include "core/services/DataCheckReport.h"
#include "core/services/MyGameData.h"
#include "menu/shop/CashShopControl.h"
#include "menu/shop/ShopTables.h"
#include "platform/runtime/Paths.h"

namespace {

const DataCheck::Registration kRegistration(std::string(ShopTables::kPath) + ".json", &ShopTablesCheck::Check);

// LastEntry serves as a plain existence test here; which of several matching entries it finds
// makes no difference.
void CheckIds(const std::vector<int>& ids, const std::string& member, const std::vector<MyIten>& catalogue,
              const std::string& file, DataCheckReport& report) {
    for (size_t i = 0; i < ids.size(); ++i) {
        if (ShopTables::LastEntry(ids[i], catalogue) == nullptr) {
            report.Fail(file, member + "[" + std::to_string(i) + "]", "every id is a catalogue ItemUniqueID",
                        std::to_string(ids[i]) + " is in no catalogue entry");
        }
    }
}

}  // namespace

void ShopTablesCheck::Check(DataCheckReport& report) {
    const std::string file = (rs::Paths::dataDir() / (std::string(ShopTables::kPath) + ".json")).string();
    const ShopTables* tables = ShopTables::Load();
    if (tables == nullptr) {
        report.Fail(file, "", "the shop's tables can be read", "the file cannot be read");
        return;
    }
    const MyGameData* data = MyGameData::Load();
    const std::vector<MyIten> none;
    // Without game data the catalogue is the empty vector, so the listed ids are reported as
    // unknown and no null pointer is read. Both branches are const lvalues, so the reference binds
    // without a copy, and none has to live as long as catalogue.
    const std::vector<MyIten>& catalogue = data ? data->AllItemData : none;
    const std::pair<const std::vector<int>*, const char*> tutorial[] = {
        {&tables->ListTutItem1, "ListTutItem1"}, {&tables->ListTutItem2, "ListTutItem2"},
        {&tables->ListTutItem3, "ListTutItem3"}};
    for (const auto& [ids, member] : tutorial) {
        // A short list is reported and its ids are still checked, so both kinds of failure can
        // show in one run.
        if (ids->size() < ShopTables::kMinTutorialItems) {
            report.Fail(file, member, "a tutorial step lists at least four items",
                        "lists " + std::to_string(ids->size()));
        }
        CheckIds(*ids, member, catalogue, file, report);
    }
    CheckIds(tables->ItemIceID, "ItemIceID", catalogue, file, report);
    CheckIds(tables->ItemEternerID, "ItemEternerID", catalogue, file, report);
    if (tables->ActiveItemID < 0) {
        report.Fail(file, "ActiveItemID", "the highlighted tab is a tab", std::to_string(tables->ActiveItemID));
    }
    // One draw per pool: the bands of the chests' table that pick P3 to P7.
    const std::pair<int, int> pools[] = {{5, 0}, {4, 0}, {5, 800}, {6, 900}, {7, 900}};
    for (const auto& [maxType, r] : pools) {
        if (CashShopControl::PoolFor(catalogue, maxType, r).empty()) {
            // Turns the arguments back into the pool's number for the message. A maxType of 5
            // stands for two pools, so r decides: 0 gives P3 and 800 gives P5. The types 4, 6 and
            // 7 are their own number.
            const int tier = maxType == 4 ? 4 : maxType == 5 ? (r == 0 ? 3 : 5) : maxType;
            // The pools are filled from the catalogue, so the failure names the game data file.
            // The tables' file stands in when the game data did not load.
            report.Fail(data ? (rs::Paths::dataDir() / (std::string(MyGameData::kPath) + ".json")).string() : file,
                        "AllItemData", "every chest pool holds an entry",
                        "pool P" + std::to_string(tier) + " is empty");
        }
    }
    report.Count("shop tables: " + std::to_string(tables->ListTutItem1.size() + tables->ListTutItem2.size() +
                                                  tables->ListTutItem3.size()) +
                 " tutorial items, " + std::to_string(tables->ItemIceID.size() + tables->ItemEternerID.size()) +
                 " set items");
}
