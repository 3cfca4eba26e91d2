/*
 * Deals the full base damage per contact, with one flip routine started in Start and no timed
 * return to the pool.
 */
#include "skills/buffs/StartShieldCol.h"

#include "platform/runtime/ComponentRegistry.h"
#include "skills/buffs/EquipmentHit.h"

RS_REGISTER_COMPONENT(StartShieldCol);

void StartShieldCol::Start() {
    StartRoutine(EquipmentHit::Rearm(*this, kRearmPeriod));
}

void StartShieldCol::OnTriggerEnter(rs::Collider& other) {
    EquipmentHit::Touch(other, kDamageShare);
}
