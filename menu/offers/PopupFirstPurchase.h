/*
 * Declares the popup that sells the first-purchase pack, listening for deliveries between OnEnable
 * and OnDisable.
 */
#pragma once

#include "menu/offers/OfferGrant.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

// The first-purchase pack: gems, coins and an epic item; its price and buy button.
class PopupFirstPurchase : public rs::Component {
    RS_COMPONENT(PopupFirstPurchase, rs::Component)
public:
    rs::Ref<rs::Text> PriceTxt;
    rs::Ref<rs::Button> BuyBtn;
    rs::Ref<rs::UiImage> ItemImage;
    RS_FIELDS(RS_F(PriceTxt), RS_F(BuyBtn), RS_F(ItemImage))

    void PriceInit();
    void PurchaseComplete(const OfferGrant& grant);
    void Buy();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Set once the buy listener is added; it stays false while BuyBtn is unset, so a later
    // PriceInit can still bind the button.
    bool bound_ = false;
};
