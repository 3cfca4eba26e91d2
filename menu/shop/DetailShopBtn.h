#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/UiImage.h"

class PopupDetailShop;

// One item tab of the special-set preview: its thumbnail and highlight; a tap shows that item.
class DetailShopBtn : public rs::Component {
    RS_COMPONENT(DetailShopBtn, rs::Component)
public:
    int IDBtn = 0;
    int UnqueID = 0;
    rs::Ref<rs::UiImage> ThumpImage;
    rs::Ref<rs::GameObject> ActiveObj;  // the highlight
    rs::Ref<PopupDetailShop> Parrent;
    RS_FIELDS(RS_F(IDBtn), RS_F(UnqueID), RS_F(ThumpImage), RS_F(ActiveObj), RS_F(Parrent))

    void BtnClick();

protected:
    void Awake() override;
};
