#pragma once

#include "core/framework/Trigger.h"
#include "platform/runtime/Ref.h"

// A loaf's hit volume: every enemy it passes through is its handler's to hurt, once per entry.
class BreadObject : public Corvex::Trigger {
    RS_COMPONENT(BreadObject, Corvex::Trigger)
public:
    rs::Ref<rs::GameObject> parrent;  // the object carrying the handler
    RS_FIELDS(RS_F(parrent))

    void OnTriggerEnter(rs::Collider& other) override;
};
