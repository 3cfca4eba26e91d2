/*
 * Fires the boss's volleys through two routines that start each other: WaitShootTime pauses and
 * resets the cycle, and Shoot1Timer fires once and then starts either itself or the pause.
 */
#include "run/bosses/BossAiIdleShoot.h"

#include "core/framework/UnitAI.h"
#include "platform/runtime/ComponentRegistry.h"
#include "run/bosses/BossVolley.h"

RS_REGISTER_COMPONENT(BossAiIdleShoot);

void BossAiIdleShoot::OnEnable() {
    StartRoutine(WaitShootTime());
}

rs::Routine BossAiIdleShoot::WaitShootTime() {
    co_await rs::WaitForSeconds{WaitTime};
    // Reset here so that each cycle repeats the same angles: 90, 105, 120 with the default step.
    DeltaAngle = kFirstDelta;
    shootTime = 0;
    StartRoutine(Shoot1Timer());
}

rs::Routine BossAiIdleShoot::Shoot1Timer() {
    co_await rs::WaitForSeconds{ShootDurationStep};
    Shoot();
    DeltaAngle += ShootAddAngle;
    shootTime += 1;
    // shootTime counts volleys fired, not seconds, and already includes the one just fired.
    if (static_cast<float>(BossVolley::VolleysPerCycle(TotalShoot)) > shootTime) {
        StartRoutine(Shoot1Timer());
    } else {
        StartRoutine(WaitShootTime());
    }
}

void BossAiIdleShoot::Shoot() const {
    const Corvex::UnitAI* unit = GetComponent<Corvex::UnitAI>();
    if (unit == nullptr) {
        return;
    }
    const BossVolley volley{bulletPrefab, bulletSpeed, bulletCount, bulletSpreadAngle};
    const glm::vec3 origin = ShootPoint ? ShootPoint->position() : transform()->position();
    volley.Fire(origin, transform()->yaw(), DeltaAngle, unit->attackStats.damageMax);
}
