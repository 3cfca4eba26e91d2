#pragma once

#include <vector>

#include "core/services/MyIten.h"
#include "platform/runtime/Fields.h"

// The shop's authored item lists by catalogue ItemUniqueID, stored under ListData: the gold
// chest's tutorial items of steps 0 to 2 and the two special sets the preview shows.
struct ShopTables {
    RS_RECORD(ShopTables)
    static constexpr const char* kPath = "ListData/ShopTables";
    static constexpr size_t kMinTutorialItems = 4;

    std::vector<int> ListTutItem1;
    std::vector<int> ListTutItem2;
    std::vector<int> ListTutItem3;
    std::vector<int> ItemIceID;
    std::vector<int> ItemEternerID;
    int ActiveItemID = 0;  // the preview tab highlighted when a set is shown
    RS_FIELDS(RS_F(ListTutItem1), RS_F(ListTutItem2), RS_F(ListTutItem3), RS_F(ItemIceID), RS_F(ItemEternerID),
              RS_F(ActiveItemID))

    // The shipped tables (loaded once); none when the file cannot be read.
    static const ShopTables* Load();
    // The first catalogue entry of each id, in the ids' order; ids the catalogue lacks are left out.
    static std::vector<MyIten> Entries(const std::vector<int>& ids, const std::vector<MyIten>& catalogue);
    // The last catalogue entry with that id, none when no entry has it.
    static const MyIten* LastEntry(int id, const std::vector<MyIten>& catalogue);
};
