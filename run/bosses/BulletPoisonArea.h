#pragma once

#include "core/framework/Trigger.h"

// A poison pool on the ground: its collider flips every 0.4 s, so a tank standing in it is hit at
// each switch-on; it goes back to the pool DisableTime after it is placed.
class BulletPoisonArea : public Corvex::Trigger {
    RS_COMPONENT(BulletPoisonArea, Corvex::Trigger)
public:
    rs::Ref<rs::GameObject> Parrent;
    float PoisonDamage = 11;
    float DisableTime = 4;
    RS_FIELDS(RS_F(Parrent), RS_F(PoisonDamage), RS_F(DisableTime))

    void OnTriggerEnter(rs::Collider& other) override;

protected:
    // Replaces the trigger's enable step; the collider's phase carries over from the last use.
    void OnEnable() override;

private:
    rs::Routine DisableTrap();
    rs::Routine ReColliderTrigger();
    rs::Routine delaySetDamage();
    float OwnerDamage() const;
};
