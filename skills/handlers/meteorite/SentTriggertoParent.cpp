/*
 * Forwards enemy touches to the meteor handler on parrent. A touch is dropped when it is no enemy,
 * when parrent is empty or when it carries no such handler.
 */
#include "skills/handlers/meteorite/SentTriggertoParent.h"

#include "platform/runtime/ComponentRegistry.h"
#include "skills/SkillContact.h"
#include "skills/handlers/meteorite/HandlerSkillMeteorite.h"

RS_REGISTER_COMPONENT(SentTriggertoParent);

void SentTriggertoParent::OnTriggerEnter(rs::Collider& other) {
    Corvex::UnitAI* enemy = SkillContact::EnemyOf(other);
    if (enemy == nullptr || !parrent) {
        return;
    }
    if (auto* handler = parrent->GetComponent<HandlerSkillMeteorite>()) {
        handler->ApplyDamage(enemy);
    }
}
