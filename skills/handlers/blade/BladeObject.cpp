/*
 * Plays a blade's particles on each enable and passes its hits to the handler on parrent.
 */
#include "skills/handlers/blade/BladeObject.h"

#include "platform/physics/Collider.h"
#include "platform/runtime/ComponentRegistry.h"
#include "skills/SkillContact.h"
#include "skills/handlers/blade/HandlerSkillBlade.h"

RS_REGISTER_COMPONENT(BladeObject);

void BladeObject::OnEnable() {
    for (const rs::Ref<rs::ParticleSystem>& particles : ListPar) {
        if (particles) {
            particles->Play();
        }
    }
}

void BladeObject::OnTriggerEnter(rs::Collider& other) {
    Corvex::UnitAI* enemy = SkillContact::EnemyOf(other);
    // The box test runs only when no enemy was found. A broken box goes on with a null enemy,
    // which the handler's ApplyDamage ignores.
    if (enemy == nullptr && !SkillContact::HitBreakableBox(*other.gameObject())) {
        return;
    }
    if (!parrent) {
        return;
    }
    if (auto* handler = parrent->GetComponent<HandlerSkillBlade>()) {
        handler->ApplyDamage(enemy);
    }
}
