#pragma once

#include "core/framework/Trigger.h"

// The shock wave's volume: an enemy inside when the wave shows, or entering while it lasts, takes the wave's
// hit once.
class ItemSkillShock : public Corvex::Trigger {
    RS_COMPONENT(ItemSkillShock, Corvex::Trigger)
public:
    static constexpr float kDamageShare = 0.25f;

    void OnTriggerEnter(rs::Collider& other) override;
};
