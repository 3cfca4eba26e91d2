/*
 * Combines a repeating collider flip with a timed return to the pool, both started on enable and
 * stopped on disable.
 */
#include "skills/buffs/ObjectColBox.h"

#include "platform/runtime/ComponentRegistry.h"
#include "skills/buffs/EquipmentHit.h"

RS_REGISTER_COMPONENT(ObjectColBox);

void ObjectColBox::OnEnable() {
    Trigger::OnEnable();
    // A box can return to the pool while its collider is flipped off, so it is switched on before
    // the new flip cycle begins.
    EquipmentHit::Arm(*this);
    StartRoutine(EquipmentHit::Rearm(*this, kRearmPeriod));
    StartRoutine(EquipmentHit::ReturnAfter(*this, kLifetime));
}

void ObjectColBox::OnDisable() {
    StopAllRoutines();
}

void ObjectColBox::OnTriggerEnter(rs::Collider& other) {
    EquipmentHit::Touch(other, kDamageShare);
}
