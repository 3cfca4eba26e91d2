/*
 * Mounts the shield on the player's turret in Start, then counts its duration down in Update and
 * destroys the object at zero.
 */
#include "skills/buffs/GuardianShield.h"

#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"

RS_REGISTER_COMPONENT(GuardianShield);

void GuardianShield::Start() {
    const Corvex::UnitPlayer* player = Corvex::GameControl::GetPlayer();
    if (player != nullptr && player->turretObj) {
        transform()->SetParent(player->turretObj.get(), false);
        transform()->SetLocalPosition({0, 0, 0});
        transform()->SetLocalRotation({1, 0, 0, 0});
    }
    // Set even when there was no turret to mount on, so an unattached shield still expires.
    mounted_ = true;
}

void GuardianShield::Update() {
    if (!mounted_ || Corvex::GameControl::IsGamePaused()) {
        return;
    }
    // The public field itself is the remaining time, so changing it during play lengthens or
    // shortens the shield's life.
    duration -= rs::Time::deltaTime();
    if (duration <= 0) {
        rs::Destroy(gameObject());
    }
}
