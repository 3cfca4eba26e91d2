/*
 * Filters touches as a blade piece does, but reaches the handler directly through parrent. Without
 * a handler there an enemy takes no damage, while a box is still hit, since that check comes
 * first.
 */
#include "skills/handlers/laser_blade/SonicWaveObject.h"

#include "platform/physics/Collider.h"
#include "platform/runtime/ComponentRegistry.h"
#include "skills/SkillContact.h"
#include "skills/handlers/laser_blade/HandlerSkillLaserBlade.h"

RS_REGISTER_COMPONENT(SonicWaveObject);

void SonicWaveObject::OnTriggerEnter(rs::Collider& other) {
    Corvex::UnitAI* enemy = SkillContact::EnemyOf(other);
    if (enemy == nullptr && !SkillContact::HitBreakableBox(*other.gameObject())) {
        return;
    }
    if (auto* handler = parrent ? parrent->GetComponent<HandlerSkillLaserBlade>() : nullptr) {
        handler->ApplyDamage(enemy);
    }
}
