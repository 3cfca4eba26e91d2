#pragma once

#include "core/framework/Trigger.h"
#include "platform/runtime/Ref.h"

// The beam blade's sonic wave: hurts the enemies it sweeps over, breaks boxes; it keeps its
// template's collider and look, as it replaces the trigger's enable step with nothing.
class SonicWaveObject : public Corvex::Trigger {
    RS_COMPONENT(SonicWaveObject, Corvex::Trigger)
public:
    rs::Ref<rs::GameObject> parrent;  // the object carrying the handler, set when the waves begin
    RS_FIELDS(RS_F(parrent))

    void OnTriggerEnter(rs::Collider& other) override;

protected:
    void OnEnable() override {}
};
