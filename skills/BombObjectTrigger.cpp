/*
 * Passes each entering collider to SkillContact with the parent's bomb handler; without one, boxes
 * still break.
 */
#include "skills/BombObjectTrigger.h"

#include "platform/runtime/ComponentRegistry.h"
#include "skills/HandlerSkillBomb.h"
#include "skills/SkillContact.h"

RS_REGISTER_COMPONENT(BombObjectTrigger);

void BombObjectTrigger::OnTriggerEnter(rs::Collider& other) {
    SkillContact::Report(parrent ? parrent->GetComponent<HandlerSkillBomb>() : nullptr, other);
}
