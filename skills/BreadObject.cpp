/*
 * Passes each entering collider to SkillContact with the parent's bread handler, or none when
 * parrent is empty.
 */
#include "skills/BreadObject.h"

#include "platform/runtime/ComponentRegistry.h"
#include "skills/HandlerSkillBread.h"
#include "skills/SkillContact.h"

RS_REGISTER_COMPONENT(BreadObject);

void BreadObject::OnTriggerEnter(rs::Collider& other) {
    SkillContact::Report(parrent ? parrent->GetComponent<HandlerSkillBread>() : nullptr, other);
}
