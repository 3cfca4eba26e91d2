/*
 * Passes each trigger contact to EquipmentHit::Touch with a quarter of the run's base damage.
 */
#include "skills/buffs/ItemSkillShock.h"

#include "platform/runtime/ComponentRegistry.h"
#include "skills/buffs/EquipmentHit.h"

RS_REGISTER_COMPONENT(ItemSkillShock);

void ItemSkillShock::OnTriggerEnter(rs::Collider& other) {
    EquipmentHit::Touch(other, kDamageShare);
}
