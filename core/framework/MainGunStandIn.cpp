/*
 * Pulls the player's trigger in an endless loop, skipping pulls while the wave director reports an
 * ended wave, and announces the pulls that found the gun ready. The wait comes first, so the first
 * pull is one interval after the start.
 */
#include "core/framework/MainGunStandIn.h"

#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "core/framework/hooks/HookSlot.h"
#include "core/framework/hooks/WaveDirectorHook.h"
#include "core/services/MyEventManager.h"
#include "platform/runtime/ComponentRegistry.h"

namespace Corvex {

RS_REGISTER_COMPONENT(MainGunStandIn);

void MainGunStandIn::Start() {
    const UnitPlayer* player = GameControl::GetPlayer();
    weapon = player ? player->GetCurrentWeapon() : nullptr;
    StartRoutine(FireLoop());
}

rs::Routine MainGunStandIn::FireLoop() {
    while (true) {
        co_await rs::WaitForSeconds{interval};
        if (!HookSlot<WaveDirectorHook>::Get().IsEndWave()) {
            PullTrigger();
        }
    }
}

void MainGunStandIn::PullTrigger() {
    UnitPlayer* player = GameControl::GetPlayer();
    if (!player) {
        return;
    }
    // Readiness is read before FireWeapon, since firing can change the answer. The weapon is
    // triggered either way; only the event depends on it.
    const bool ready = player->CanFire() == UnitPlayer::kNoFailure && !player->IsDestroyed() &&
                       !player->IsStunned() && player->gameObject()->activeInHierarchy();
    player->FireWeapon();
    if (ready) {
        MyEventManager::OnTankShooting();
    }
}

}  // namespace Corvex
