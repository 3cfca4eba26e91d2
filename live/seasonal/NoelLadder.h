#pragma once

#include <vector>

#include "live/seasonal/NoelGift.h"
#include "platform/runtime/Fields.h"
#include "platform/runtime/Random.h"

// The seasonal tree ladder as shipped: the catalogue items item rungs may name, and the rungs in
// order. Made by the ladder generator from a fixed seed and stored under ListData.
struct NoelLadder {
    RS_RECORD(NoelLadder)
    static constexpr const char* kPath = "ListData/NoelLadder";
    static constexpr int kMinRungs = 10;
    static constexpr int kGoldMin = 2000;
    static constexpr int kGoldMax = 4999;
    static constexpr int kGemMin = 30;
    static constexpr int kGemMax = 59;
    static constexpr int kResValue = 3;
    static constexpr int kKinds = 6;

    std::vector<int> ListMyItem;  // catalogue ItemUniqueIDs
    std::vector<NoelGift> ListGift;
    RS_FIELDS(RS_F(ListMyItem), RS_F(ListGift))

    // Trees needed for the rung at position i: 10 + 77 i (i + 1).
    static int Threshold(int position);
    // Rungs by the authoring rule: a kind drawn evenly from the six, its amount by kind.
    static std::vector<NoelGift> Generate(rs::RandomSource& random, const std::vector<int>& items, int rungs);
    // The shipped ladder (loaded once); none when the file cannot be read.
    static const NoelLadder* Load();
};
