#pragma once

#include <string>

#include "menu/offers/OfferGrant.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

// The value saver: gems that grow with the runs started, up to ten; its bar, amount, price and
// buy button.
class PopupValueSaver : public rs::Component {
    RS_COMPONENT(PopupValueSaver, rs::Component)
public:
    rs::Ref<rs::Text> PriceTxt;
    rs::Ref<rs::Button> BuyBtn;
    rs::Ref<rs::UiImage> SliderImage;
    rs::Ref<rs::Text> CurrentValue;
    std::string ValueTerm = "Txt_ValueSaverGems";
    RS_FIELDS(RS_F(PriceTxt), RS_F(BuyBtn), RS_F(SliderImage), RS_F(CurrentValue), RS_F(ValueTerm))

    int ShownGems = 0;

    void ItemInitPrice();
    void PurchaseComplete(const OfferGrant& grant);
    void ShowMessage(const std::string& text);
    void Buy();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool bound_ = false;
};
