#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"

// A rising or falling marker over the tank's totals: the difference and the icon of the total
// that changed.
class UpDownDmgEffect : public rs::Component {
    RS_COMPONENT(UpDownDmgEffect, rs::Component)
public:
    bool IsUp = true;
    rs::Ref<rs::GameObject> AtkSprite;
    rs::Ref<rs::GameObject> HpSprite;
    rs::Ref<rs::Text> DamageTxt;
    RS_FIELDS(RS_F(IsUp), RS_F(AtkSprite), RS_F(HpSprite), RS_F(DamageTxt))

    // "+ 5" or "- 5", and the icon of damage or of hit points.
    void Show(int oldValue, int newValue, bool isDamage);
};
