#pragma once

#include "core/services/MyIten.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

// One row of a multi opening's result list: the item's picture, type, frame, name and rarity.
class SingleShopItem : public rs::Component {
    RS_COMPONENT(SingleShopItem, rs::Component)
public:
    MyIten _myIten;
    rs::Ref<rs::Text> TextRalityName;
    rs::Ref<rs::UiImage> TypeImage;
    rs::Ref<rs::UiImage> FrameItem;
    rs::Ref<rs::UiImage> ThumpItem;
    RS_FIELDS(RS_F(TextRalityName), RS_F(TypeImage), RS_F(FrameItem), RS_F(ThumpItem))

    void Show(const MyIten& item, int rarity);
};
