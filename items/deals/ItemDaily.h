#pragma once

#include <string>
#include <vector>

#include "core/services/MyIten.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

// One daily-deal tile of the shop. The shop writes what it shows; a tap hands the slot back to
// the shop that made it.
class ItemDaily : public rs::Component {
    RS_COMPONENT(ItemDaily, rs::Component)
public:
    rs::Ref<rs::GameObject> parrent;  // the shop object, set when the shop makes the tile
    int ItemOrder = 0;
    int ItemType = 0;  // 0 gem slot, 1 resource bundle, 2 equipment item
    int FreeNumber = 1;
    int _itemRarity = 0;
    int ItemDataID = 0;
    MyIten _myIten;
    bool IsFirstItem = false;
    rs::Ref<rs::GameObject> NotiObj;
    rs::Ref<rs::UiImage> FrameBg;
    std::vector<std::string> ListSpriteBg;
    rs::Ref<rs::GameObject> GlowFxObj;
    rs::Ref<rs::GameObject> TypeBgObj;
    rs::Ref<rs::UiImage> ImageTypeItem;
    rs::Ref<rs::UiImage> ItemThump;
    int TypeRes = 0;
    std::vector<std::string> ImageTypeRes;
    rs::Ref<rs::Text> ItemName;
    rs::Ref<rs::Text> ItemValue;
    int Value = 0;
    rs::Ref<rs::Text> AdsTxtObj;
    rs::Ref<rs::GameObject> FreeTxt;
    rs::Ref<rs::Text> PriceTxt;
    int PriceNum = 0;
    rs::Ref<rs::UiImage> PriceTypeImage;
    std::string GemIcon = "gems";
    std::string CoinIcon = "coins";
    rs::Ref<rs::GameObject> SoldObj;
    bool IsSold = false;
    RS_FIELDS(RS_F(parrent), RS_F(ItemOrder), RS_F(ItemType), RS_F(FreeNumber), RS_F(_itemRarity),
              RS_F(ItemDataID), RS_F(IsFirstItem), RS_F(NotiObj), RS_F(FrameBg), RS_F(ListSpriteBg),
              RS_F(GlowFxObj), RS_F(TypeBgObj), RS_F(ImageTypeItem), RS_F(ItemThump), RS_F(TypeRes),
              RS_F(ImageTypeRes), RS_F(ItemName), RS_F(ItemValue), RS_F(Value), RS_F(AdsTxtObj), RS_F(FreeTxt),
              RS_F(PriceTxt), RS_F(PriceNum), RS_F(PriceTypeImage), RS_F(GemIcon), RS_F(CoinIcon),
              RS_F(SoldObj), RS_F(IsSold))

    // Asks the shop for this slot; a tile made without a shop does nothing.
    void ItemDailyClick();

protected:
    void Awake() override;
};
