#pragma once

#include "core/framework/Trigger.h"

// A trigger around the player tank that breaks wooden boxes it drives into: each contact may drop
// the box's pickup and deals it a fixed blow. Enemies and the tank itself are left alone.
class TankBoxCol : public Corvex::Trigger {
    RS_COMPONENT(TankBoxCol, Corvex::Trigger)
public:
    static constexpr float kBoxDamage = 12;

    void OnTriggerEnter(rs::Collider& other) override;
};
