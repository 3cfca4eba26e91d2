/*
 * Reports each trigger contact to SkillContact with the HandlerSkillTrap found on parrent, or null
 * when parrent is unset.
 */
#include "skills/handlers/trap/SawCollider.h"

#include "platform/runtime/ComponentRegistry.h"
#include "skills/SkillContact.h"
#include "skills/handlers/trap/HandlerSkillTrap.h"

RS_REGISTER_COMPONENT(SawCollider);

void SawCollider::OnTriggerEnter(rs::Collider& other) {
    SkillContact::Report(parrent ? parrent->GetComponent<HandlerSkillTrap>() : nullptr, other);
}
