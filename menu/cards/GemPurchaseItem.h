#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

class CashShopControl;

// One gem card of the shop: a store product with its name, picture, amount, price, bonus tag and
// badge. A tap on the card asks the store for it.
class GemPurchaseItem : public rs::Component {
    RS_COMPONENT(GemPurchaseItem, rs::Component)
public:
    rs::Ref<CashShopControl> Parrent;
    std::string ItemID;
    rs::Ref<rs::Text> ItemName;
    rs::Ref<rs::UiImage> ItemThump;
    rs::Ref<rs::Text> ItemValue;
    rs::Ref<rs::Text> ItemPrice;
    rs::Ref<rs::GameObject> AddPercent;
    rs::Ref<rs::Text> addValue;
    rs::Ref<rs::GameObject> BestLike;
    rs::Ref<rs::GameObject> BestValue;
    RS_FIELDS(RS_F(ItemID), RS_F(ItemName), RS_F(ItemThump), RS_F(ItemValue), RS_F(ItemPrice),
              RS_F(AddPercent), RS_F(addValue), RS_F(BestLike), RS_F(BestValue))

    void ClickBuyBtn();

protected:
    void Awake() override;
};
