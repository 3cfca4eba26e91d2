#pragma once

#include "core/framework/Trigger.h"
#include "platform/runtime/Ref.h"

// One collider piece of the beam blade: hands the enemies it touches to its blade, breaks boxes.
class LaserBladeColider : public Corvex::Trigger {
    RS_COMPONENT(LaserBladeColider, Corvex::Trigger)
public:
    rs::Ref<rs::GameObject> parrent;  // the blade's object
    RS_FIELDS(RS_F(parrent))

    void OnTriggerEnter(rs::Collider& other) override;
};
