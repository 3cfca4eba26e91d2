#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

// The detail of one daily deal (a resource bundle or an item) with its buy button. The shop fills
// it; the buy button asks the shop to buy the slot shown, once per tap.
class PopupDailyItemDetail : public rs::Component {
    RS_COMPONENT(PopupDailyItemDetail, rs::Component)
public:
    int dailyItemID = 0;
    rs::Ref<rs::GameObject> Parrent;  // the shop object
    rs::Ref<rs::Text> ItemName;
    rs::Ref<rs::GameObject> ResInfo;
    rs::Ref<rs::GameObject> ItemInfo;
    rs::Ref<rs::Text> ResValueTxt;
    rs::Ref<rs::Text> ResDetailTxt;
    rs::Ref<rs::UiImage> ResImageSprite;
    rs::Ref<rs::UiImage> FrameBg;
    rs::Ref<rs::UiImage> ItemImageSprite;
    rs::Ref<rs::Text> ItemValueTxt;
    rs::Ref<rs::Text> ItemDmgTxt;
    rs::Ref<rs::UiImage> ItemDmgTypeImg;
    rs::Ref<rs::Text> ItemAbility1;
    rs::Ref<rs::Text> ItemAbility2;
    rs::Ref<rs::Button> btnBuy;
    rs::Ref<rs::UiImage> CoinGemImage;
    rs::Ref<rs::Text> Pricevalue;
    std::string GemSprite = "gems";
    std::string CoinSprite = "coins";
    std::string HPSprite = "item_Shield";
    std::string AtkSprite = "item_Weapon";
    std::string NomalFrame = "frame_NOMAL";
    std::string GoodFrame = "frame_GOOD";
    rs::Ref<rs::GameObject> GoodLockImage;
    rs::Ref<rs::Text> ItemValue;
    std::vector<std::string> SpriteRes;
    rs::Ref<rs::Button> btnClose;
    RS_FIELDS(RS_F(dailyItemID), RS_F(Parrent), RS_F(ItemName), RS_F(ResInfo), RS_F(ItemInfo), RS_F(ResValueTxt),
              RS_F(ResDetailTxt), RS_F(ResImageSprite), RS_F(FrameBg), RS_F(ItemImageSprite), RS_F(ItemValueTxt),
              RS_F(ItemDmgTxt), RS_F(ItemDmgTypeImg), RS_F(ItemAbility1), RS_F(ItemAbility2), RS_F(btnBuy),
              RS_F(CoinGemImage), RS_F(Pricevalue), RS_F(GemSprite), RS_F(CoinSprite), RS_F(HPSprite),
              RS_F(AtkSprite), RS_F(NomalFrame), RS_F(GoodFrame), RS_F(GoodLockImage), RS_F(ItemValue),
              RS_F(SpriteRes), RS_F(btnClose))

    void BuyBtnClick();
    // Hides the popup when it is shown; the back key asks it too.
    void CheckClose();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};
