#pragma once

#include "platform/runtime/Component.h"

// Drives the player tank from keyboard, mouse and gamepad through the named inputs: the axes move
// it relative to the camera, Shift boosts, Space brakes, the wheel scrolls weapons, the pointer
// aims, "Fire1" or the left button fires, "Fire2" or the right button fires the ability, "Fire3" or
// the middle button the alternate one, and R or "Jump" reloads; the digit keys choose the ability.
class SandboxInput : public rs::Component {
    RS_COMPONENT(SandboxInput, rs::Component)
public:
    float scrollCD = 0;
    RS_FIELDS(RS_F(scrollCD))

protected:
    void Update() override;
};
