/*
 * Maps an offer id to what it pays and pays it on the spot. Apply picks the branch, and the
 * helpers both credit the player and fill in the OfferGrant that is returned, so popups can show
 * what was given. An id that matches no branch comes back with only ProductID set.
 */
#include "menu/offers/OfferGrants.h"

#include <algorithm>

#include "core/services/CurrencyTags.h"
#include "core/services/ETaskType.h"
#include "core/services/ItemEnums.h"
#include "core/services/MyUserData.h"
#include "core/services/Wallet.h"
#include "items/service/MyItemManager.h"
#include "menu/offers/OfferIds.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/Random.h"

int OfferGrants::ValueSaverGems(int playTime) {
    // The share is capped at 1, so 5 runs give 0.5 * 720 = 360 extra and 1080 in all, while 25
    // runs count the same as 10.
    const float share = std::min(static_cast<float>(playTime) / static_cast<float>(kValueSaverRuns), 1.0f);
    const float extra = share * static_cast<float>(kValueSaverBase);
    return kValueSaverBase + static_cast<int>(extra);
}

// Items are granted as EPIC here. Level 20 goes through the fixed-level call; for another level
// the item service is not told the level, which is then only recorded in the grant.
void OfferGrants::GrantItem(OfferGrant& grant, int uniqueId, int level) {
    grant.ItemUniqueID = uniqueId;
    grant.ItemRarity = static_cast<int>(EItemRarity::EPIC);
    grant.ItemLevel = level;
    if (MyItemManager* items = MyItemManager::_instance.get()) {
        if (level == kLimmitedLevel) {
            items->AddItemToListFixLevel(uniqueId, grant.ItemRarity, level);
        } else {
            items->AddItemToList(uniqueId, grant.ItemRarity);
        }
    } else {
        rs::DevLog().error("offer {}: no item service to grant item {}", grant.ProductID, uniqueId);
    }
}

void OfferGrants::PayGems(OfferGrant& grant, int gems) {
    grant.Gems += gems;
    Wallet::AddCurrency(CurrencyId(ETagMoney::gems), gems);
}

void OfferGrants::CountPurchase() {
    MyUserData::AddTaskExp(ETaskType::PurchaseTime, 1);
}

OfferGrant OfferGrants::Apply(const std::string& productId, const OfferPacks& packs) {
    OfferGrant grant;
    grant.ProductID = productId;
    if (productId == OfferIds::SliverMonthCard || productId == OfferIds::GoldMonthCard) {
        PayGems(grant, productId == OfferIds::SliverMonthCard ? kSliverGems : kGoldGems);
        CountPurchase();
    } else if (productId == OfferIds::ProBoostOne || productId == OfferIds::ProBoostTwo) {
        CountPurchase();
    } else if (productId == OfferIds::SpecialPack1 || productId == OfferIds::SpecialPack2) {
        // Has to come before the draw: an empty list has no index to read, not even 0. The early
        // return leaves hasItem() false.
        if (packs.ListChooseMyitem.empty()) {
            rs::DevLog().error("offer {}: the special packs list no item", productId);
            return grant;
        }
        const int size = static_cast<int>(packs.ListChooseMyitem.size());
        // The first pack draws an index and the second takes entry 0. The lookup below relies on
        // Range leaving out its upper bound: with 3 items, only 0 to 2 are valid.
        grant.ChosenIndex = productId == OfferIds::SpecialPack1 ? rs::Random::Range(0, size) : 0;
        GrantItem(grant, packs.ListChooseMyitem[grant.ChosenIndex], 1);
    } else if (productId == OfferIds::LimmitedPack) {
        GrantItem(grant, packs.PurchaseItem, kLimmitedLevel);
    } else if (productId == OfferIds::FirstPurchase) {
        PayGems(grant, kFirstPurchaseGems);
        grant.Coins = kFirstPurchaseCoins;
        Wallet::AddCurrency(CurrencyId(ETagMoney::coins), kFirstPurchaseCoins);
        GrantItem(grant, packs._myIten, 1);
        CountPurchase();
    } else if (productId == OfferIds::ValueSaver) {
        // The run count is read at delivery, so runs started between buying and delivery raise the
        // amount.
        PayGems(grant, ValueSaverGems(MyUserData::LoadUserData().PlayTime));
        CountPurchase();
    }
    return grant;
}
