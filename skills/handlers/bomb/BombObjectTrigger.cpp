/*
 * Passes each entering collider on with the handler found on parrent, or with null when parrent is
 * empty.
 */
#include "skills/handlers/bomb/BombObjectTrigger.h"

#include "platform/runtime/ComponentRegistry.h"
#include "skills/SkillContact.h"
#include "skills/handlers/bomb/HandlerSkillBomb.h"

RS_REGISTER_COMPONENT(BombObjectTrigger);

void BombObjectTrigger::OnTriggerEnter(rs::Collider& other) {
    SkillContact::Report(parrent ? parrent->GetComponent<HandlerSkillBomb>() : nullptr, other);
}
