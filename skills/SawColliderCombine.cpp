/*
 * Passes each entering collider to SkillContact with the parent's HandlerSkillEmoji, or none when
 * parrent is empty.
 */
#include "skills/SawColliderCombine.h"

#include "platform/runtime/ComponentRegistry.h"
#include "skills/HandlerSkillEmoji.h"
#include "skills/SkillContact.h"

RS_REGISTER_COMPONENT(SawColliderCombine);

void SawColliderCombine::OnTriggerEnter(rs::Collider& other) {
    SkillContact::Report(parrent ? parrent->GetComponent<HandlerSkillEmoji>() : nullptr, other);
}
