#pragma once

#include "menu/offers/OfferGrant.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// The silver and gold month cards: their amounts and prices, both shown as owned (their buy
// buttons hidden, the daily gems go to every player); a delivered card's gems are announced.
class PopupMonthCard : public rs::Component {
    RS_COMPONENT(PopupMonthCard, rs::Component)
public:
    rs::Ref<rs::Text> SliverPurchaseValue;
    rs::Ref<rs::Text> SliverDailyPurchaseValue;
    rs::Ref<rs::Text> GoldPurchaseValue;
    rs::Ref<rs::Text> GoldDailyPurchaseValue;
    rs::Ref<rs::Text> SliverPriceTxt;
    rs::Ref<rs::Text> GoldPriceTxt;
    rs::Ref<rs::GameObject> SliverCheck;
    rs::Ref<rs::GameObject> GoldCheck;
    rs::Ref<rs::Button> PurchaseBtnSliver;
    rs::Ref<rs::Button> PurchaseBtnGold;
    RS_FIELDS(RS_F(SliverPurchaseValue), RS_F(SliverDailyPurchaseValue), RS_F(GoldPurchaseValue),
              RS_F(GoldDailyPurchaseValue), RS_F(SliverPriceTxt), RS_F(GoldPriceTxt), RS_F(SliverCheck),
              RS_F(GoldCheck), RS_F(PurchaseBtnSliver), RS_F(PurchaseBtnGold))

    void initValue();
    void PriceInit();
    void PurchaseComplete(const OfferGrant& grant);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
