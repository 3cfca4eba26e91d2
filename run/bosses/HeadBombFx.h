#pragma once

#include "core/framework/Trigger.h"

// A pooled bomb: explodes ExplosionTime after it is placed, taking DmgPercent of what the tank has
// left when the tank is in the blast, and goes back to the pool at DisableObjTime, reset.
class HeadBombFx : public Corvex::Trigger {
    RS_COMPONENT(HeadBombFx, Corvex::Trigger)
public:
    rs::Ref<rs::GameObject> ExplosionFx;
    rs::Ref<rs::GameObject> HeadObject;
    float ExplosionTime = 3;
    float DmgPercent = 0.1f;
    float DisableObjTime = 4.5f;
    RS_FIELDS(RS_F(ExplosionFx), RS_F(HeadObject), RS_F(ExplosionTime), RS_F(DmgPercent),
              RS_F(DisableObjTime))

    void OnTriggerEnter(rs::Collider& other) override;

protected:
    // Replaces the trigger's enable step.
    void OnEnable() override;

private:
    rs::Routine ExplosionDelayTime();
    rs::Routine DisableObjeTime();
    void ShowBlast(bool exploded) const;
};
