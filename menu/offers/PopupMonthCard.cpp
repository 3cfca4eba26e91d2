/*
 * Shows both month cards' amounts and prices, and announces the gems when one is delivered.
 * Everything is filled in again on each enable, so reopening the popup picks up current prices. It
 * starts no purchase itself and only listens for deliveries while enabled.
 */
#include "menu/offers/PopupMonthCard.h"

#include <string>

#include "core/services/KeyAudio.h"
#include "menu/offers/OfferDelivery.h"
#include "menu/offers/OfferIds.h"
#include "menu/offers/OfferPacks.h"
#include "menu/offers/OfferPopupParts.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/data/Localization.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(PopupMonthCard);

using Parts = OfferPopupParts;

void PopupMonthCard::OnEnable() {
    initValue();
    PriceInit();
    OfferDelivery::Granted.Add(this, &PopupMonthCard::PurchaseComplete);
}

void PopupMonthCard::OnDisable() {
    OfferDelivery::Granted.Remove(this, &PopupMonthCard::PurchaseComplete);
}

// These amounts are for display: the gems paid on delivery come from the OfferGrants constants,
// and OfferPacksCheck reports when the two differ. With the default contents the silver labels
// read "x650" and "x180".
void PopupMonthCard::initValue() {
    const OfferPacks& packs = OfferPacks::Load();
    Parts::SetText(SliverPurchaseValue, "x" + std::to_string(packs.SliverPurchaseVl));
    Parts::SetText(SliverDailyPurchaseValue, "x" + std::to_string(packs.SliverDailyValue));
    Parts::SetText(GoldPurchaseValue, "x" + std::to_string(packs.GoldPurchaseVl));
    Parts::SetText(GoldDailyPurchaseValue, "x" + std::to_string(packs.GoldDailyValue));
}

void PopupMonthCard::PriceInit() {
    Parts::SetText(SliverPriceTxt, Parts::OfferPrice(OfferIds::SliverMonthCard));
    Parts::SetText(GoldPriceTxt, Parts::OfferPrice(OfferIds::GoldMonthCard));
    Parts::Show(SliverCheck, true);
    Parts::Show(GoldCheck, true);
    Parts::Show(PurchaseBtnSliver, false);
    Parts::Show(PurchaseBtnGold, false);
}

void PopupMonthCard::PurchaseComplete(const OfferGrant& grant) {
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_BoxItemCollect);
    if (grant.ProductID != OfferIds::SliverMonthCard && grant.ProductID != OfferIds::GoldMonthCard) {
        return;
    }
    // The number comes from the grant and not from the label, so it is what was really paid: 650
    // for the silver card, 1500 for the gold.
    Parts::ShowMessage(std::to_string(grant.Gems) + " Gems " + rs::Localization::Get("Txt_added"));
    Parts::RefreshTopBar();
    gameObject()->SetActive(false);
    Parts::PlayGemFx();
}
