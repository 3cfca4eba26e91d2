#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

// One row of the combination list panel: the two parts, the combination, its name and text.
class ListCombineItem : public rs::Component {
    RS_COMPONENT(ListCombineItem, rs::Component)
public:
    rs::Ref<rs::UiImage> Thump1;
    rs::Ref<rs::UiImage> Thump2;
    rs::Ref<rs::UiImage> ThumpCombine;
    rs::Ref<rs::GameObject> askObj;
    rs::Ref<rs::Text> TxtNum;
    int ID = 0;
    rs::Ref<rs::Text> DetailTxt;
    rs::Ref<rs::Text> TitleTxt;
    RS_FIELDS(RS_F(Thump1), RS_F(Thump2), RS_F(ThumpCombine), RS_F(askObj), RS_F(TxtNum), RS_F(ID),
              RS_F(DetailTxt), RS_F(TitleTxt))
};
