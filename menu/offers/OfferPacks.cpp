/*
 * Hands out the loaded packs, or a default-built static when loading gives null, so callers get a
 * reference without a null check.
 */
#include "menu/offers/OfferPacks.h"

#include "platform/data/Assets.h"

const OfferPacks& OfferPacks::Load() {
    static const OfferPacks fallback;
    const OfferPacks* packs = rs::Assets::Load<OfferPacks>(kPath);
    return packs ? *packs : fallback;
}
