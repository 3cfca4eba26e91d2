/*
 * Deals half the run's base damage to what it touches, and restarts the timed return on each
 * enable. Disabling cancels the countdown, so a reused strike gets its full DisableTime.
 */
#include "skills/buffs/ItemLightingDisable.h"

#include "platform/runtime/ComponentRegistry.h"
#include "skills/buffs/EquipmentHit.h"

RS_REGISTER_COMPONENT(ItemLightingDisable);

void ItemLightingDisable::OnEnable() {
    Trigger::OnEnable();
    StartRoutine(EquipmentHit::ReturnAfter(*this, DisableTime));
}

void ItemLightingDisable::OnDisable() {
    StopAllRoutines();
}

void ItemLightingDisable::OnTriggerEnter(rs::Collider& other) {
    EquipmentHit::Touch(other, kDamageShare);
}
