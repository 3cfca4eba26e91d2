#pragma once

#include "core/framework/Trigger.h"
#include "platform/runtime/Routine.h"

namespace Corvex {
class UnitPlayer;
}

// The heal room's volume. Its collider is switched off and on every 0.3 s, so a tank that stays
// inside is entered again, and healed again, each time the collider comes back.
class HealRoomTrigger : public Corvex::Trigger {
    RS_COMPONENT(HealRoomTrigger, Corvex::Trigger)
public:
    static constexpr float kPulseStep = 0.3f;
    static constexpr float kHealShare = 0.1f;  // of the tank's base hit points
    RS_FIELDS()

    static void HealPlayer(Corvex::UnitPlayer& tank);
    void OnTriggerEnter(rs::Collider& other) override;

protected:
    // The room stays visible: the trigger base's enable step is not taken.
    void OnEnable() override;

private:
    rs::Routine Pulse();
};
