#pragma once

#include "live/seasonal/NoelGiftType.h"
#include "platform/runtime/Fields.h"

// One rung of the seasonal tree ladder, by position: its threshold, kind and amount.
struct NoelGift {
    RS_RECORD(NoelGift)
    int OrderID = 0;
    int Score = 0;
    bool IsCollect = false;
    NoelGiftType GiftType = NoelGiftType::Gold;
    int ItemID = 0;  // for Item: the catalogue ItemUniqueID
    int Value = 1;
    RS_FIELDS(RS_F(OrderID), RS_F(Score), RS_F(IsCollect), RS_F(GiftType), RS_F(ItemID), RS_F(Value))
};
