/*
 * Switches the ShootReady flag of the unit's UnitAI on and off through two routines that start
 * each other in turn, which repeats the cycle without a loop.
 */
#include "run/enemies/EnemyAiMultiShoot.h"

#include "core/framework/UnitAI.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(EnemyAiMultiShoot);

namespace {
constexpr float kHoldFire = 5;
}  // namespace

void EnemyAiMultiShoot::OnEnable() {
    // A unit returned during a pause would otherwise stay silent through its next first window.
    SetShootReady(true);
    myShootCoroutine = StartRoutine(SHootRoutime());
}

rs::Routine EnemyAiMultiShoot::SHootRoutime() {
    co_await rs::WaitForSeconds{ShootTime};
    SetShootReady(false);
    // With ShootTime 1 a full cycle lasts 6 s: 1 s ready, then 5 s held.
    myResetCoroutine = StartRoutine(ResetCooldown());
}

rs::Routine EnemyAiMultiShoot::ResetCooldown() {
    co_await rs::WaitForSeconds{kHoldFire};
    SetShootReady(true);
    myShootCoroutine = StartRoutine(SHootRoutime());
}

void EnemyAiMultiShoot::SetShootReady(bool ready) const {
    // Without a UnitAI on the object the cycle still runs but changes nothing.
    if (auto* unit = GetComponent<Corvex::UnitAI>()) {
        unit->ShootReady = ready;
    }
}
