/*
 * Reports contacts to a handler that is searched for among the parents once, then kept.
 */
#include "skills/SkillTrigger.h"

#include "skills/SkillContact.h"

void SkillTrigger::OnTriggerEnter(rs::Collider& other) {
    SkillContact::Report(Handler(), other);
}

SkillHandler* SkillTrigger::Handler() {
    if (!handler) {
        handler = GetComponentInParent<SkillHandler>();
    }
    return handler.get();
}
