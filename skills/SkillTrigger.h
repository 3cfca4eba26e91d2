#pragma once

#include "core/framework/Trigger.h"
#include "platform/runtime/Ref.h"
#include "skills/SkillHandler.h"

// A skill object's trigger volume: takes the trigger's creation and enable steps, reports each
// contact to its handler by the breakable-box rule and never fires the trigger's own step.
class SkillTrigger : public Corvex::Trigger {
    RS_ABSTRACT_COMPONENT(SkillTrigger, Corvex::Trigger)
public:
    rs::Ref<SkillHandler> handler;  // the parent handler when left empty
    RS_FIELDS(RS_F(handler))

    void OnTriggerEnter(rs::Collider& other) override;

protected:
    SkillHandler* Handler();
};
