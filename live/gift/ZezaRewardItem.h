#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

// One tile of the come-back gift: its kind, amount and, for a resource, which one.
class ZezaRewardItem : public rs::Component {
    RS_COMPONENT(ZezaRewardItem, rs::Component)
public:
    rs::Ref<rs::GameObject> parrent;
    int IDBtn = 0;
    int RewardTypeID = 0;
    rs::Ref<rs::UiImage> ImageThump;
    int RewardValue = 0;
    rs::Ref<rs::Text> ValueTxt;
    int resID = 0;
    RS_FIELDS(RS_F(parrent), RS_F(IDBtn), RS_F(RewardTypeID), RS_F(ImageThump), RS_F(RewardValue),
              RS_F(ValueTxt), RS_F(resID))
};
