#pragma once

#include <vector>

#include "core/framework/Trigger.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Ref.h"

// One blade of the ring: cuts the enemies it enters, breaks boxes, and reports to its handler.
class BladeObject : public Corvex::Trigger {
    RS_COMPONENT(BladeObject, Corvex::Trigger)
public:
    std::vector<rs::Ref<rs::ParticleSystem>> ListPar;  // played at every showing
    rs::Ref<rs::GameObject> parrent;                   // the object carrying the blade's handler
    RS_FIELDS(RS_F(ListPar), RS_F(parrent))

    void OnTriggerEnter(rs::Collider& other) override;

protected:
    void OnEnable() override;
};
