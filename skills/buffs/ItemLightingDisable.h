#pragma once

#include "core/framework/Trigger.h"

// A lightning strike where a shot landed: it hurts what it touches and returns to the pool DisableTime after
// each hand-out.
class ItemLightingDisable : public Corvex::Trigger {
    RS_COMPONENT(ItemLightingDisable, Corvex::Trigger)
public:
    static constexpr float kDamageShare = 0.5f;
    float DisableTime = 1;
    RS_FIELDS(RS_F(DisableTime))

    void OnTriggerEnter(rs::Collider& other) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
