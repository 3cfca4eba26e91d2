#pragma once

#include "core/framework/Trigger.h"

// One burning box of the fire road: re-armed every 0.4 s from each hand-out and back in the pool 3.5 s later.
class ObjectColBox : public Corvex::Trigger {
    RS_COMPONENT(ObjectColBox, Corvex::Trigger)
public:
    static constexpr float kDamageShare = 0.5f;
    static constexpr float kRearmPeriod = 0.4f;
    static constexpr float kLifetime = 3.5f;

    void OnTriggerEnter(rs::Collider& other) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
