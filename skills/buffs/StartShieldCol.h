#pragma once

#include "core/framework/Trigger.h"

// The start shield: it hurts every enemy it touches for the run, re-armed every 0.3 s so a unit pressed
// against it keeps taking hits.
class StartShieldCol : public Corvex::Trigger {
    RS_COMPONENT(StartShieldCol, Corvex::Trigger)
public:
    static constexpr float kDamageShare = 1;
    static constexpr float kRearmPeriod = 0.3f;

    void OnTriggerEnter(rs::Collider& other) override;

protected:
    void Start() override;
};
