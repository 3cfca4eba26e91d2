/*
 * Fires the tank's gun on a timer. The start step records the weapon the player holds at that
 * moment and launches an endless routine, which waits, checks that no wave break is on, and pulls
 * the trigger. A pull looks the player up afresh, so a missing tank just makes it do nothing.
 */
#include "app/sandbox/SandboxGun.h"

#include "core/framework/AudioManager.h"
#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "core/framework/hooks/HookSlot.h"
#include "core/framework/hooks/WaveDirectorHook.h"
#include "core/services/MyEventManager.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(SandboxGun);

void SandboxGun::Start() {
    const Corvex::UnitPlayer* player = Corvex::GameControl::GetPlayer();
    weapon = player ? player->GetCurrentWeapon() : nullptr;
    StartRoutine(FireLoop());
}

rs::Routine SandboxGun::FireLoop() {
    while (true) {
        // The wait comes first, so the first pull falls one interval after the start, and a wave
        // break skips pulls without ending the loop.
        co_await rs::WaitForSeconds{interval};
        if (!Corvex::HookSlot<Corvex::WaveDirectorHook>::Get().IsEndWave()) {
            PullTrigger();
        }
    }
}

void SandboxGun::PullTrigger() {
    Corvex::UnitPlayer* player = Corvex::GameControl::GetPlayer();
    if (!player) {
        return;
    }
    // Sampled before FireWeapon because the shot itself can change what CanFire answers; the sound
    // and the shooting event depend on this earlier state, while the trigger is pulled either way.
    const bool ready = player->CanFire() == Corvex::UnitPlayer::kNoFailure && !player->IsDestroyed() &&
                       !player->IsStunned() && player->gameObject()->activeInHierarchy();
    player->FireWeapon();
    if (ready) {
        Corvex::AudioManager::PlaySound(cue);
        MyEventManager::OnTankShooting();
    }
}
