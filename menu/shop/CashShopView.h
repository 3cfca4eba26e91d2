#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

// The controls of the shop tab, authored with the tab's screen: what CashShopControl writes and
// which buttons it answers. The shop tab mounts it; the controller, which lives outside the tab so
// its timers run from the menu's start, finds it through the instance.
class CashShopView : public rs::Component {
    RS_COMPONENT(CashShopView, rs::Component)
public:
    static inline rs::Ref<CashShopView> _instance;

    rs::Ref<rs::RectTransform> warpDailyItem;
    rs::Ref<rs::Text> DailyTimerTxt;
    rs::Ref<rs::Text> FreeCoinTimerTxt;
    rs::Ref<rs::Text> VipFreeChestTimerTxt;
    rs::Ref<rs::GameObject> adsReadyObj;
    // The product cards of the store (chapter, gem and coin cards) are built under these.
    rs::Ref<rs::RectTransform> ChapterCardWarp;
    rs::Ref<rs::RectTransform> GemCardWarp;
    rs::Ref<rs::RectTransform> CoinCardWarp;

    rs::Ref<rs::GameObject> NomalChest;
    rs::Ref<rs::Button> NomalChestBtn;
    rs::Ref<rs::Button> NomalChestx5Btn;
    rs::Ref<rs::Button> NomalSwitchBtn;
    rs::Ref<rs::Text> NomalSwitchTxt;
    rs::Ref<rs::Text> NomalPriceTxt;
    rs::Ref<rs::UiImage> NomalPriceIcon;
    // The card's chest picture, the single chest or the five-pack as the switch stands.
    rs::Ref<rs::UiImage> NomalPicture;
    std::vector<std::string> NomalChestSprites{"chest_nomal", "chest_nomal_x5"};
    rs::Ref<rs::GameObject> VipChest;
    rs::Ref<rs::Button> VipChestBtn;
    rs::Ref<rs::Button> VipChestx5Btn;
    rs::Ref<rs::Button> VipSwitchBtn;
    rs::Ref<rs::Text> VipSwitchTxt;
    rs::Ref<rs::Text> VipPriceTxt;
    rs::Ref<rs::UiImage> VipPriceIcon;
    rs::Ref<rs::UiImage> VipPicture;
    std::vector<std::string> VipChestSprites{"chest_vip", "chest_vip_x5"};
    std::vector<std::string> IconGemCoin{"gems", "keynomal"};
    std::string GoldKeySprite = "keyvip";
    std::string AdSprite = "checkmark";

    rs::Ref<rs::Button> IceX1Btn;
    rs::Ref<rs::Button> IceX10Btn;
    rs::Ref<rs::Button> EternerX1Btn;
    rs::Ref<rs::Button> EternerX10Btn;
    rs::Ref<rs::Button> IcePreviewBtn;
    rs::Ref<rs::Button> EternerPreviewBtn;

    rs::Ref<rs::Text> EternerNumTxt;
    rs::Ref<rs::Text> IceNumTxt;
    rs::Ref<rs::Text> VipNumTxt;
    rs::Ref<rs::Text> NomalChanceTxt;
    rs::Ref<rs::Text> VipChanceTxt;
    rs::Ref<rs::Text> EternerChanceTxt;
    rs::Ref<rs::Text> IceChanceTxt;
    RS_FIELDS(RS_F(warpDailyItem), RS_F(DailyTimerTxt), RS_F(FreeCoinTimerTxt), RS_F(VipFreeChestTimerTxt),
              RS_F(adsReadyObj), RS_F(ChapterCardWarp), RS_F(GemCardWarp), RS_F(CoinCardWarp),
              RS_F(NomalChest), RS_F(NomalChestBtn), RS_F(NomalChestx5Btn), RS_F(NomalSwitchBtn),
              RS_F(NomalSwitchTxt), RS_F(NomalPriceTxt), RS_F(NomalPriceIcon), RS_F(NomalPicture),
              RS_F(NomalChestSprites), RS_F(VipChest), RS_F(VipChestBtn), RS_F(VipChestx5Btn),
              RS_F(VipSwitchBtn), RS_F(VipSwitchTxt), RS_F(VipPriceTxt), RS_F(VipPriceIcon), RS_F(VipPicture),
              RS_F(VipChestSprites), RS_F(IconGemCoin), RS_F(GoldKeySprite), RS_F(AdSprite), RS_F(IceX1Btn),
              RS_F(IceX10Btn), RS_F(EternerX1Btn), RS_F(EternerX10Btn), RS_F(IcePreviewBtn),
              RS_F(EternerPreviewBtn), RS_F(EternerNumTxt), RS_F(IceNumTxt), RS_F(VipNumTxt),
              RS_F(NomalChanceTxt), RS_F(VipChanceTxt), RS_F(EternerChanceTxt), RS_F(IceChanceTxt))

protected:
    void Awake() override;
    void OnDestroy() override;
};
