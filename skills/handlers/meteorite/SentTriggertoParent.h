#pragma once

#include "core/framework/Trigger.h"
#include "platform/runtime/Ref.h"

// A meteor's impact volume: passes each enemy it touches to the handler and ignores everything
// else, boxes included.
class SentTriggertoParent : public Corvex::Trigger {
    RS_COMPONENT(SentTriggertoParent, Corvex::Trigger)
public:
    rs::Ref<rs::GameObject> parrent;  // the object carrying the handler, written at each release
    RS_FIELDS(RS_F(parrent))

    void OnTriggerEnter(rs::Collider& other) override;
};
