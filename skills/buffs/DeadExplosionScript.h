#pragma once

#include "core/framework/Trigger.h"

// The explosion left where an enemy died: it hurts what it touches and returns to the pool 1 s after each
// hand-out.
class DeadExplosionScript : public Corvex::Trigger {
    RS_COMPONENT(DeadExplosionScript, Corvex::Trigger)
public:
    static constexpr float kDamageShare = 0.5f;
    static constexpr float kLifetime = 1;

    void OnTriggerEnter(rs::Collider& other) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
