#pragma once

#include "core/framework/Trigger.h"
#include "platform/runtime/Ref.h"
#include "skills/buffs/MagnetControl.h"

// The wider magnet area a magnet pickup switches on: it pulls experience orbs only, leaving every
// other pickup to the tank's own magnet, and switches itself off after its authored lifetime.
class ActiveMagnet : public Corvex::Trigger {
    RS_COMPONENT(ActiveMagnet, Corvex::Trigger)
public:
    static constexpr float kPullSeconds = 0.45f;

    rs::Ref<MagnetControl> Parrent;
    float ActiveTime = 5;  // seconds of game time the area stays on once shown
    RS_FIELDS(RS_F(Parrent), RS_F(ActiveTime))

    void OnTriggerEnter(rs::Collider& other) override;

protected:
    void OnEnable() override;

private:
    rs::Routine SwitchOffLater();
};
