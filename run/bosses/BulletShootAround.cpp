/*
 * Fires one fan of pooled bullets shortly after each enable, either all at once or through one
 * coroutine per bullet. Yaws and origin are fixed when the fan begins, while the owner and its
 * damage are read as each bullet leaves.
 */
#include "run/bosses/BulletShootAround.h"

#include "core/framework/UnitAI.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/MathUtil.h"
#include "run/bosses/MyShootObject.h"

RS_REGISTER_COMPONENT(BulletShootAround);

namespace {
constexpr float kShootDelay = 0.2f;
constexpr float kDamageShare = 3;
}  // namespace

void BulletShootAround::OnEnable() {
    StartRoutine(DelayShoot());
}

rs::Routine BulletShootAround::DelayShoot() {
    co_await rs::WaitForSeconds{kShootDelay};
    Shoot();
}

void BulletShootAround::Shoot() {
    // Heading and place are taken once, so later bullets of the fan leave from where it began.
    const float heading = transform()->yaw();
    const glm::vec3 origin = transform()->position();
    const float start = heading - bulletSpreadAngle / 2 + DeltaAngle;
    // A count of 0 would divide by zero; with step 0 the loop still fires one bullet at start.
    const float step = bulletCount != 0 ? bulletSpreadAngle / static_cast<float>(bulletCount) : 0.0f;
    for (int i = 0; i <= bulletCount; ++i) {
        const float yaw = start + static_cast<float>(i) * step;
        if (ChildBulletDelay == 0) {
            FireBullet(origin, yaw);
        } else {
            // These coroutines all start together, so the wait grows with the index: at 0.1 s
            // apart, bullet 3 leaves 0.3 s after the fan begins.
            StartRoutine(FireLater(static_cast<float>(i) * ChildBulletDelay, origin, yaw));
        }
    }
}

rs::Routine BulletShootAround::FireLater(float delay, glm::vec3 position, float yaw) {
    co_await rs::WaitForSeconds{delay};
    FireBullet(position, yaw);
}

void BulletShootAround::FireBullet(const glm::vec3& position, float yaw) const {
    // Looked up for each bullet, so once Parrent is empty or has no UnitAI, the rest of a delayed
    // fan is not fired.
    const Corvex::UnitAI* owner = Parrent ? Parrent->GetComponent<Corvex::UnitAI>() : nullptr;
    if (owner == nullptr || !bulletPrefab) {
        return;
    }
    rs::GameObject* bullet =
        ObjectPoolManager::Spawn(bulletPrefab.get(), position, rs::Math::Euler(0, yaw, 0), -1);
    if (auto* shot = bullet ? bullet->GetComponent<MyShootObject>() : nullptr) {
        shot->ShootDamage = owner->attackStats.damageMax / kDamageShare;
        shot->Launch(bulletSpeed);
    }
}
