#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

class CashShopControl;

// One coin card of the shop. Card 0 is the free refill while the coin window allows, then the
// watch-ad card; a priced card asks the store for its product.
class CoinPurchaseItem : public rs::Component {
    RS_COMPONENT(CoinPurchaseItem, rs::Component)
public:
    rs::Ref<CashShopControl> Parrent;
    std::string ItemID;
    int OrderID = 0;
    rs::Ref<rs::Text> ItemName;
    rs::Ref<rs::UiImage> ItemThump;
    rs::Ref<rs::Text> ItemValue;
    rs::Ref<rs::Text> ItemPrice;
    rs::Ref<rs::UiImage> PriceIcon;
    rs::Ref<rs::UiImage> ImageBg;
    std::string YellowBg = "reward_frame_3";
    rs::Ref<rs::GameObject> NotiObj;
    rs::Ref<rs::GameObject> FreeTxt;
    rs::Ref<rs::GameObject> WatchAdsTxt;
    bool IsFreeItem = false;
    bool IsAdsItem = false;
    RS_FIELDS(RS_F(ItemID), RS_F(OrderID), RS_F(ItemName), RS_F(ItemThump), RS_F(ItemValue), RS_F(ItemPrice),
              RS_F(PriceIcon), RS_F(ImageBg), RS_F(YellowBg), RS_F(NotiObj), RS_F(FreeTxt), RS_F(WatchAdsTxt),
              RS_F(IsFreeItem), RS_F(IsAdsItem))

    void ClickBuyBtn();

protected:
    void Awake() override;
};
