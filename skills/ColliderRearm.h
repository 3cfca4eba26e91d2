#pragma once

#include "platform/runtime/Component.h"

// Lets a skill volume hurt what stays inside it: every period of game time the object's collider
// is switched off or back on, and each time it comes back every unit inside touches it afresh, so
// a unit that stays is hit once every two periods. Stops with the game paused and when disabled.
class ColliderRearm : public rs::Component {
    RS_COMPONENT(ColliderRearm, rs::Component)
public:
    static constexpr float kDefaultPeriod = 0.3f;

    float period = kDefaultPeriod;
    RS_FIELDS(RS_F(period))

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    rs::Routine Rearm();
};
