/*
 * Sets its object to the tank's position plus offset in LateUpdate, and leaves it in place without
 * a player.
 */
#include "app/sandbox/SandboxCamera.h"

#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(SandboxCamera);

void SandboxCamera::LateUpdate() {
    if (const Corvex::UnitPlayer* tank = Corvex::GameControl::GetPlayer()) {
        transform()->SetPosition(tank->transform()->position() + offset);
    }
}
