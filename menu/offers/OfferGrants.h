#pragma once

#include <string>

#include "menu/offers/OfferGrant.h"
#include "menu/offers/OfferPacks.h"

// What the game grants for each offer id on delivery, paid at once: gems and coins to the wallet,
// items through the item service, purchase counts to the task board.
class OfferGrants {
public:
    static constexpr int kSliverGems = 650;
    static constexpr int kGoldGems = 1500;
    static constexpr int kDailyGems = 580;  // 180 of the silver card and 400 of the gold card
    static constexpr int kFirstPurchaseGems = 500;
    static constexpr int kFirstPurchaseCoins = 30000;
    static constexpr int kValueSaverBase = 720;
    static constexpr int kValueSaverRuns = 10;
    static constexpr int kLimmitedLevel = 20;

    // 720 gems plus 72 a run started, 1440 from ten runs on, in single precision.
    static int ValueSaverGems(int playTime);
    // Grants the offer; an id that is no offer grants nothing.
    static OfferGrant Apply(const std::string& productId, const OfferPacks& packs);

private:
    static void GrantItem(OfferGrant& grant, int uniqueId, int level);
    static void PayGems(OfferGrant& grant, int gems);
    static void CountPurchase();
};
