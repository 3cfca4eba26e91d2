/*
 * Hands the touch to the shared contact code with the tornado handler found on parrent, or null
 * when there is none.
 */
#include "skills/handlers/tornado/LocXoayTrigger.h"

#include "platform/runtime/ComponentRegistry.h"
#include "skills/SkillContact.h"
#include "skills/handlers/tornado/HandlerSkillTornado.h"

RS_REGISTER_COMPONENT(LocXoayTrigger);

void LocXoayTrigger::OnTriggerEnter(rs::Collider& other) {
    SkillContact::Report(parrent ? parrent->GetComponent<HandlerSkillTornado>() : nullptr, other);
}
