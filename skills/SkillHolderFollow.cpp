/*
 * Copies the tank's position, and its yaw if asked, onto this object in LateUpdate.
 */
#include "skills/SkillHolderFollow.h"

#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(SkillHolderFollow);

void SkillHolderFollow::LateUpdate() {
    // Tried again each frame while empty, so a tank that appears later is picked up; until then
    // the holder stays put.
    if (!target) {
        target = Corvex::GameControl::GetPlayer();
    }
    const Corvex::UnitPlayer* tank = target.get();
    if (tank == nullptr) {
        return;
    }
    const rs::Transform* tankTransform = tank->transform();
    transform()->SetPosition(tankTransform->position());
    if (followYaw) {
        transform()->SetYaw(tankTransform->yaw());
    }
}
