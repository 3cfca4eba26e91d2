/*
 * Sorts a touch into enemy, breakable box or neither, and the last ends there. A box hit goes on
 * with a null enemy, so the blade's SetDamage can be called with null.
 */
#include "skills/handlers/laser_blade/LaserBladeColider.h"

#include "platform/physics/Collider.h"
#include "platform/runtime/ComponentRegistry.h"
#include "skills/SkillContact.h"
#include "skills/handlers/laser_blade/LaserbladeObject.h"

RS_REGISTER_COMPONENT(LaserBladeColider);

void LaserBladeColider::OnTriggerEnter(rs::Collider& other) {
    Corvex::UnitAI* enemy = SkillContact::EnemyOf(other);
    if (enemy == nullptr && !SkillContact::HitBreakableBox(*other.gameObject())) {
        return;
    }
    if (auto* blade = parrent ? parrent->GetComponent<LaserbladeObject>() : nullptr) {
        blade->SetDamage(enemy);
    }
}
