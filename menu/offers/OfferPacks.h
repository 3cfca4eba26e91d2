#pragma once

#include <vector>

#include "platform/runtime/Fields.h"

// The offers' authored contents: the month card popup's shown amounts and the packs' items (by
// catalogue ItemUniqueID), read by the delivery's grants and by the popups that show them.
struct OfferPacks {
    RS_RECORD(OfferPacks)
    static constexpr const char* kPath = "Store/OfferPacks";

    int SliverPurchaseVl = 650;
    int SliverDailyValue = 180;
    int GoldPurchaseVl = 1500;
    int GoldDailyValue = 400;
    std::vector<int> ListChooseMyitem;  // the special packs' items
    int PurchaseItem = 0;               // the limited pack's item
    int AbilityLines = 3;               // ability lines the limited pack shows
    int _myIten = 0;                    // the first-purchase pack's item
    RS_FIELDS(RS_F(SliverPurchaseVl), RS_F(SliverDailyValue), RS_F(GoldPurchaseVl), RS_F(GoldDailyValue),
              RS_F(ListChooseMyitem), RS_F(PurchaseItem), RS_F(AbilityLines), RS_F(_myIten))

    // The shipped contents (loaded once); the defaults with no items when the file cannot be read.
    static const OfferPacks& Load();
};
