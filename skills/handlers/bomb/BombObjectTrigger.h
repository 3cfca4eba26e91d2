#pragma once

#include "core/framework/Trigger.h"
#include "platform/runtime/Ref.h"

// A bomb's blast volume: reports what it touches to the bomb's handler.
class BombObjectTrigger : public Corvex::Trigger {
    RS_COMPONENT(BombObjectTrigger, Corvex::Trigger)
public:
    rs::Ref<rs::GameObject> parrent;  // the object carrying the handler, written at each drop
    RS_FIELDS(RS_F(parrent))

    void OnTriggerEnter(rs::Collider& other) override;
};
