#pragma once

#include <vector>

#include "menu/offers/OfferGrant.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

// The limited pack: one epic item at level 20 with its abilities and attack shown, its price and
// buy button, and the completion panel once a delivery granted it.
class PopupLimmitedPackCotrol : public rs::Component {
    RS_COMPONENT(PopupLimmitedPackCotrol, rs::Component)
public:
    rs::Ref<rs::Text> PriceTxt;
    rs::Ref<rs::Button> BuyBtn;
    std::vector<rs::Ref<rs::Text>> ItemAbilityTxtTexts;
    rs::Ref<rs::Text> AtkTxt;
    rs::Ref<rs::UiImage> ItemImage;
    rs::Ref<rs::GameObject> popupComplete;
    rs::Ref<rs::Button> CollectBtn;
    RS_FIELDS(RS_F(PriceTxt), RS_F(BuyBtn), RS_F(ItemAbilityTxtTexts), RS_F(AtkTxt), RS_F(ItemImage),
              RS_F(popupComplete), RS_F(CollectBtn))

    void InitItem();
    static std::string GetNumberstring(int ID);
    void FcPurchaseComplete(const OfferGrant& grant);
    void showFxoneItem();
    void CollectAndClose();
    void Buy();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool bound_ = false;
};
