#pragma once

#include "core/framework/AttackStats.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// A fire object that, at random times around its cooldown, fires a ring of twelve shots.
class PeriodicFire : public rs::Component {
    RS_COMPONENT(PeriodicFire, rs::Component)
public:
    static constexpr int kRingShots = 12;
    static constexpr float kRingHeight = 0.75f;
    static constexpr float kShortestWait = 0.5f;  // of the cooldown
    static constexpr float kLongestWait = 2;      // of the cooldown

    rs::Ref<rs::GameObject> shootObject;
    float damage = 5;
    float range = 30;
    float cooldown = 2;  // seconds
    rs::Ref<rs::Transform> thisT;
    RS_FIELDS(RS_F(shootObject), RS_F(damage), RS_F(range), RS_F(cooldown), RS_F(thisT))

protected:
    void Start() override;

private:
    rs::Routine FireRings();
    void FireRing();

    Corvex::AttackStats stats_;
};
