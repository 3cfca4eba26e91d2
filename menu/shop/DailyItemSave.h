#pragma once

#include "core/services/ItemEnums.h"
#include "platform/runtime/Fields.h"

// One daily-deal slot as stored under "KeyListDealItem": the six of a deal window are a JSON list
// of these, keys in declaration order.
struct DailyItemSave {
    RS_RECORD(DailyItemSave)
    int itemOrder = 0;
    int FreeNumber = 1;
    int AdsNumber = 2;
    int ItemType = 0;  // 0 gem slot, 1 resource bundle, 2 equipment item
    EItemRarity _rarity = EItemRarity::NOMAL;
    int DataItemOrder = 0;  // index in the deal pool, not in the catalogue
    int TypeRes = 0;        // EtagResource of a bundle
    int value = 0;
    int PriceNum = 0;
    bool IsSold = false;
    RS_FIELDS(RS_F(itemOrder), RS_F(FreeNumber), RS_F(AdsNumber), RS_F(ItemType), RS_F(_rarity),
              RS_F(DataItemOrder), RS_F(TypeRes), RS_F(value), RS_F(PriceNum), RS_F(IsSold))
};
