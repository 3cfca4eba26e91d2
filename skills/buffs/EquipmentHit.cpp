/*
 * Supplies the contact and timing helpers that the equipment volumes call from their own trigger
 * and enable methods. It keeps no state; the routines act on the owner passed in and run on
 * whichever component starts them.
 */
#include "skills/buffs/EquipmentHit.h"

#include "core/framework/UnitAI.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/physics/Collider.h"
#include "run/request/InGameControler.h"
#include "skills/SkillContact.h"

void EquipmentHit::Touch(rs::Collider& other, float share) {
    if (Corvex::UnitAI* enemy = SkillContact::EnemyOf(other)) {
        // Without a run the base is 0, so the enemy still gets an ApplyDamage call, but for
        // nothing.
        const float base = InGameControler::Instance ? InGameControler::Instance->BaseDamage : 0;
        enemy->ApplyDamage(base * share);
        return;
    }
    SkillContact::HitBreakableBox(*other.gameObject());
}

rs::Routine EquipmentHit::Rearm(rs::Component& owner, float period) {
    while (true) {
        co_await rs::WaitForSeconds{period};
        // Each period flips the collider once, so a full off-and-on cycle takes two: a period of
        // 0.4 s switches it off at 0.4 s and on again at 0.8 s.
        if (rs::Collider* volume = owner.GetComponent<rs::Collider>()) {
            volume->SetEnabled(!volume->enabled());
        }
    }
}

rs::Routine EquipmentHit::ReturnAfter(rs::Component& owner, float seconds) {
    co_await rs::WaitForSeconds{seconds};
    ObjectPoolManager::Unspawn(owner.gameObject());
}

void EquipmentHit::Arm(rs::Component& owner) {
    if (rs::Collider* volume = owner.GetComponent<rs::Collider>()) {
        volume->SetEnabled(true);
    }
}
