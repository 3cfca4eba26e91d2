/*
 * Passes whatever enters the loaf's volume to the HandlerSkillBread on parrent, or a null handler
 * when parrent is unset.
 */
#include "skills/handlers/bread/BreadObject.h"

#include "platform/runtime/ComponentRegistry.h"
#include "skills/SkillContact.h"
#include "skills/handlers/bread/HandlerSkillBread.h"

RS_REGISTER_COMPONENT(BreadObject);

void BreadObject::OnTriggerEnter(rs::Collider& other) {
    SkillContact::Report(parrent ? parrent->GetComponent<HandlerSkillBread>() : nullptr, other);
}
