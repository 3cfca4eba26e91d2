#pragma once

#include "core/framework/Trigger.h"
#include "platform/runtime/Ref.h"

// A whirlwind's hit volume: an enemy is hit once each time it enters; it keeps the layer,
// collider and look its template gives it.
class LocXoayTrigger : public Corvex::Trigger {
    RS_COMPONENT(LocXoayTrigger, Corvex::Trigger)
public:
    rs::Ref<rs::GameObject> parrent;  // the object carrying the handler, written at each release
    RS_FIELDS(RS_F(parrent))

    void OnTriggerEnter(rs::Collider& other) override;

protected:
    void Awake() override {}
    void OnEnable() override {}
};
