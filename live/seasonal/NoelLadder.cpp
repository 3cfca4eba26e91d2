/*
 * Computes rung thresholds, draws a ladder from a caller's random source, and loads the stored
 * one. Generate takes its draws in a fixed order, so the same source state, item list and length
 * give the same rungs.
 */
#include "live/seasonal/NoelLadder.h"

#include "platform/data/Assets.h"

namespace {

// A whole number from low to high - 1, each as likely (the spans here are far below 2^32).
int Draw(rs::RandomSource& random, int low, int high) {
    // The span must be above zero, or the remainder divides by zero.
    return low + static_cast<int>(random.NextU32() % static_cast<uint32_t>(high - low));
}

}  // namespace

int NoelLadder::Threshold(int position) {
    // Positions 0, 1 and 2 give 10, 164 and 472, so the steps widen.
    return 10 + 77 * position * (position + 1);
}

std::vector<NoelGift> NoelLadder::Generate(rs::RandomSource& random, const std::vector<int>& items,
                                           int rungs) {
    std::vector<NoelGift> ladder;
    for (int i = 0; i < rungs; ++i) {
        NoelGift rung;
        rung.OrderID = i;
        rung.Score = Threshold(i);
        rung.GiftType = static_cast<NoelGiftType>(Draw(random, 0, kKinds));
        switch (rung.GiftType) {
            case NoelGiftType::Gold:
                // Draw leaves out its upper bound, so the + 1 lets kGoldMax itself come up.
                rung.Value = Draw(random, kGoldMin, kGoldMax + 1);
                break;
            case NoelGiftType::Gem:
                rung.Value = Draw(random, kGemMin, kGemMax + 1);
                break;
            case NoelGiftType::Item:
                rung.ItemID =
                    items.empty()
                        ? 0
                        : items[static_cast<size_t>(Draw(random, 0, static_cast<int>(items.size())))];
                break;
            case NoelGiftType::Res:
                rung.Value = kResValue;
                break;
            // Both key kinds keep the record's default Value of 1.
            default:
                break;
        }
        ladder.push_back(rung);
    }
    return ladder;
}

const NoelLadder* NoelLadder::Load() {
    return rs::Assets::Load<NoelLadder>(kPath);
}
