/*
 * Deals half the run's base damage on touch and starts its return countdown on each enable.
 * Stopping routines on disable keeps an old countdown from reaching the next hand-out.
 */
#include "skills/buffs/DeadExplosionScript.h"

#include "platform/runtime/ComponentRegistry.h"
#include "skills/buffs/EquipmentHit.h"

RS_REGISTER_COMPONENT(DeadExplosionScript);

void DeadExplosionScript::OnEnable() {
    Trigger::OnEnable();
    StartRoutine(EquipmentHit::ReturnAfter(*this, kLifetime));
}

void DeadExplosionScript::OnDisable() {
    StopAllRoutines();
}

void DeadExplosionScript::OnTriggerEnter(rs::Collider& other) {
    EquipmentHit::Touch(other, kDamageShare);
}
