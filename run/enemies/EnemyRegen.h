#pragma once

#include "core/framework/Trigger.h"

// A healing aura: its collider switches on and off every 0.5 s, and each switch-on heals every
// enemy inside (bosses too) by 5 % of its full hit points.
class EnemyRegen : public Corvex::Trigger {
    RS_COMPONENT(EnemyRegen, Corvex::Trigger)
public:
    bool IsActive = false;
    RS_FIELDS(RS_F(IsActive))

    void OnTriggerEnter(rs::Collider& other) override;

protected:
    // Replaces the trigger's enable step; the on/off phase carries over from the last use.
    void OnEnable() override;

private:
    rs::Routine EnableHpRegen();
};
