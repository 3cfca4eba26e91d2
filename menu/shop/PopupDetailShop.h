#pragma once

#include <vector>

#include "core/services/MyIten.h"
#include "menu/shop/DetailShopBtn.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

// The preview of a special chest's set: one tab per set item and the detail of the chosen one at
// epic rarity. There is no video player, so the video area shows the set's first item picture.
class PopupDetailShop : public rs::Component {
    RS_COMPONENT(PopupDetailShop, rs::Component)
public:
    rs::Ref<rs::GameObject> Content;
    rs::Ref<rs::UiImage> VideoImage;
    std::vector<rs::Ref<DetailShopBtn>> listBtnTab;
    rs::Ref<rs::UiImage> ItemThump;
    rs::Ref<rs::UiImage> FrameImage;
    rs::Ref<rs::Text> RarityTxt;
    rs::Ref<rs::Text> NameTxt;
    rs::Ref<rs::Text> StatLv1Txt;
    rs::Ref<rs::Text> StatLv40Txt;
    rs::Ref<rs::UiImage> StatIcon;
    rs::Ref<rs::GameObject> ssImage;
    std::vector<rs::Ref<rs::Text>> AbilityTxt;
    std::vector<rs::Ref<rs::GameObject>> LockIcon;
    rs::Ref<rs::Button> CloseBtn;
    std::string AtkSprite = "item_Weapon";
    std::string HPSprite = "item_Shield";
    RS_FIELDS(RS_F(Content), RS_F(VideoImage), RS_F(listBtnTab), RS_F(ItemThump), RS_F(FrameImage), RS_F(RarityTxt),
              RS_F(NameTxt), RS_F(StatLv1Txt), RS_F(StatLv40Txt), RS_F(StatIcon), RS_F(ssImage), RS_F(AbilityTxt),
              RS_F(LockIcon), RS_F(CloseBtn), RS_F(AtkSprite), RS_F(HPSprite))

    // The items shown, in the set list's order.
    std::vector<MyIten> ListItem;

    void ShowEternerPack();
    void showIcePack();
    void BtnClickTab(int IDBtn, int UnqueID);
    void checkClosePopup();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowSet(const std::vector<int>& ids);
    void ShowEntry(const MyIten& item);
    void Highlight(int IDBtn);
};
