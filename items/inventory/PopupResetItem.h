#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

// The confirmation before an item's reset: the item before and after, and the coins and resource
// the reset gives back. Its confirm button is the detail popup's reset; the reset hides it.
class PopupResetItem : public rs::Component {
    RS_COMPONENT(PopupResetItem, rs::Component)
public:
    rs::Ref<rs::UiImage> ImageBg;
    rs::Ref<rs::UiImage> bgFrameIcon1;
    rs::Ref<rs::UiImage> bgFrameIcon2;
    rs::Ref<rs::UiImage> ItemIcon1;
    rs::Ref<rs::Text> TextLvicon;
    rs::Ref<rs::UiImage> ItemIcon2;
    rs::Ref<rs::UiImage> ImageResIcon;
    rs::Ref<rs::UiImage> ImageResList;
    rs::Ref<rs::Text> CoinTxt;
    rs::Ref<rs::Text> ResTxt;
    RS_FIELDS(RS_F(ImageBg), RS_F(bgFrameIcon1), RS_F(bgFrameIcon2), RS_F(ItemIcon1), RS_F(TextLvicon),
              RS_F(ItemIcon2), RS_F(ImageResIcon), RS_F(ImageResList), RS_F(CoinTxt), RS_F(ResTxt))
};
