/*
 * Starts two routines on each enable: one fires a fan, turns the angle and counts, the other
 * returns the object to the pool after a time worked out in advance. Neither waits for the other,
 * so a change to the firing rhythm must keep the two in step.
 */
#include "run/bosses/BossPointShootingBullet.h"

#include "core/framework/UnitAI.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "run/bosses/BossAiIdleShoot.h"
#include "run/bosses/BossVolley.h"

RS_REGISTER_COMPONENT(BossPointShootingBullet);

namespace {
constexpr float kLinger = 0.5f;
}  // namespace

void BossPointShootingBullet::OnEnable() {
    StartRoutine(Shoot1Timer());
    shootTime = 0;
    // A reused object still holds the count and angle of its last run, so both start over; this
    // also replaces an authored DeltaAngle.
    DeltaAngle = BossAiIdleShoot::kFirstDelta;
    // With the defaults this is 0.3 * 3 + 0.5 = 1.4 s.
    StartRoutine(WaitDeactive(ShootDurationStep * TotalShoot + kLinger));
}

rs::Routine BossPointShootingBullet::Shoot1Timer() {
    while (true) {
        co_await rs::WaitForSeconds{ShootDurationStep};
        Shoot();
        DeltaAngle += ShootAddAngle;
        shootTime += 1;
        if (static_cast<float>(BossVolley::VolleysPerCycle(TotalShoot)) <= shootTime) {
            co_return;
        }
    }
}

rs::Routine BossPointShootingBullet::WaitDeactive(float seconds) {
    co_await rs::WaitForSeconds{seconds};
    ObjectPoolManager::Unspawn(gameObject());
}

void BossPointShootingBullet::Shoot() const {
    // Only the shot is skipped without an owner: the count goes on and the object still returns on
    // time.
    if (!Parrent) {
        rs::DevLog().info("NotParrent");
        return;
    }
    const Corvex::UnitAI* owner = Parrent->GetComponent<Corvex::UnitAI>();
    if (owner == nullptr) {
        return;
    }
    const BossVolley volley{bulletPrefab, bulletSpeed, bulletCount, bulletSpreadAngle};
    const glm::vec3 origin = ShootPoint ? ShootPoint->position() : transform()->position();
    volley.Fire(origin, transform()->yaw(), DeltaAngle, owner->attackStats.damageMax);
}
