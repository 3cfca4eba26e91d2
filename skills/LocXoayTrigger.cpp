/*
 * Passes each entering collider to SkillContact with the parent's tornado handler, or none when
 * parrent is empty.
 */
#include "skills/LocXoayTrigger.h"

#include "platform/runtime/ComponentRegistry.h"
#include "skills/HandlerSkillTornado.h"
#include "skills/SkillContact.h"

RS_REGISTER_COMPONENT(LocXoayTrigger);

void LocXoayTrigger::OnTriggerEnter(rs::Collider& other) {
    SkillContact::Report(parrent ? parrent->GetComponent<HandlerSkillTornado>() : nullptr, other);
}
