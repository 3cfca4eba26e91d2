/*
 * Shows the first-purchase pack's price and item, starts the store purchase, and closes the popup
 * once the delivery is announced. Buy only asks the store; the goods are paid by OfferDelivery
 * before PurchaseComplete hears of them, so nothing is credited here.
 */
#include "menu/offers/PopupFirstPurchase.h"

#include "core/services/KeyAudio.h"
#include "menu/offers/OfferDelivery.h"
#include "menu/offers/OfferIds.h"
#include "menu/offers/OfferPacks.h"
#include "menu/offers/OfferPopupParts.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/data/Localization.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/store/Store.h"

RS_REGISTER_COMPONENT(PopupFirstPurchase);

using Parts = OfferPopupParts;

void PopupFirstPurchase::Start() {
    PriceInit();
}

void PopupFirstPurchase::OnEnable() {
    // Paired with the Remove in OnDisable, so the popup reacts to deliveries only while it is
    // enabled.
    OfferDelivery::Granted.Add(this, &PopupFirstPurchase::PurchaseComplete);
}

void PopupFirstPurchase::OnDisable() {
    OfferDelivery::Granted.Remove(this, &PopupFirstPurchase::PurchaseComplete);
}

void PopupFirstPurchase::PriceInit() {
    Parts::SetText(PriceTxt, Parts::OfferPrice(OfferIds::FirstPurchase));
    Parts::SetPicture(ItemImage, Parts::ItemPicture(OfferPacks::Load()._myIten));
    // PriceInit is public and may run again to refresh the price; bound_ keeps the buy listener
    // from being added a second time.
    if (!bound_ && BuyBtn) {
        bound_ = true;
        BuyBtn->onClick.Add(this, &PopupFirstPurchase::Buy);
    }
}

void PopupFirstPurchase::Buy() {
    rs::Store::Buy(OfferIds::FirstPurchase);
}

void PopupFirstPurchase::PurchaseComplete(const OfferGrant& grant) {
    // Granted is raised for every delivered product, so other ids are dropped here.
    if (grant.ProductID != OfferIds::FirstPurchase) {
        return;
    }
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_BoxItemCollect);
    Parts::ShowMessage(rs::Localization::Get("Txt_AddedEquipment"));
    gameObject()->SetActive(false);
    Parts::PlayGemFx();
    Parts::RefreshTopBar();
}
