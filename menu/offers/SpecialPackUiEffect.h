#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/UiImage.h"

// The special pack's picture, switched between its two boxes by its animation's events.
class SpecialPackUiEffect : public rs::Component {
    RS_COMPONENT(SpecialPackUiEffect, rs::Component)
public:
    rs::Ref<rs::UiImage> MainImage;
    std::string Box1;
    std::string Box2;
    int CurrentBox = 1;
    RS_FIELDS(RS_F(MainImage), RS_F(Box1), RS_F(Box2), RS_F(CurrentBox))

    void ChangeBox();
};
