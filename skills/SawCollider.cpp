/*
 * Passes each entering collider to SkillContact with the parent's trap handler; without one, boxes
 * still break.
 */
#include "skills/SawCollider.h"

#include "platform/runtime/ComponentRegistry.h"
#include "skills/HandlerSkillTrap.h"
#include "skills/SkillContact.h"

RS_REGISTER_COMPONENT(SawCollider);

void SawCollider::OnTriggerEnter(rs::Collider& other) {
    SkillContact::Report(parrent ? parrent->GetComponent<HandlerSkillTrap>() : nullptr, other);
}
