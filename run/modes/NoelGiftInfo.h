#pragma once

#include "platform/runtime/Component.h"

// Marks a seasonal gift enemy: the tree points it is worth and the size it was given.
class NoelGiftInfo : public rs::Component {
    RS_COMPONENT(NoelGiftInfo, rs::Component)
public:
    int GiftValue = 1;
    float GiftScale = 1;
    int GiftHp = 500;  // authored, not read
    RS_FIELDS(RS_F(GiftValue), RS_F(GiftScale), RS_F(GiftHp))
};
