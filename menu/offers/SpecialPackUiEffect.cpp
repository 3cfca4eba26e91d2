/*
 * Each ChangeBox event shows the current box and then selects the other: from 1, the pictures run
 * Box1, Box2, Box1.
 */
#include "menu/offers/SpecialPackUiEffect.h"

#include "platform/anim/AnimationEvents.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(SpecialPackUiEffect);
RS_ANIMATION_EVENT(SpecialPackUiEffect, ChangeBox);

void SpecialPackUiEffect::ChangeBox() {
    const bool first = CurrentBox == 1;
    if (MainImage) {
        MainImage->SetSprite(first ? Box1 : Box2);
    }
    CurrentBox = first ? 2 : 1;
}
