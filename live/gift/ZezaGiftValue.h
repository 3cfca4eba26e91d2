#pragma once

#include "platform/runtime/Fields.h"

// The gift bar's saved state, stored whole as JSON under "ZezaGift".
struct ZezaGiftValue {
    RS_RECORD(ZezaGiftValue)
    static constexpr int kNewHeathNum = 200;

    int NomalHeathNum = kNewHeathNum;
    int GiftLevel = 0;
    int CurrentGiftExp = 0;
    int TotalRewared = 0;
    int BigHeath = 0;
    bool IsRate = false;
    int ShowRateNum = 0;
    RS_FIELDS(RS_F(NomalHeathNum), RS_F(GiftLevel), RS_F(CurrentGiftExp), RS_F(TotalRewared), RS_F(BigHeath),
              RS_F(IsRate), RS_F(ShowRateNum))
};
