/*
 * Spawns a whole fan of pooled bullets in one call, setting each one's damage before launching it
 * along its own yaw.
 */
#include "run/bosses/BossVolley.h"

#include <algorithm>

#include "core/services/ObjectPoolManager.h"
#include "platform/runtime/MathUtil.h"
#include "run/bosses/MyShootObject.h"

void BossVolley::Fire(const glm::vec3& origin, float heading, float deltaAngle, float damage) const {
    if (!bulletPrefab) {
        return;
    }
    const int steps = std::max(1, bulletCount);
    // With heading 0, spread 90, count 3 and no delta, start is -45 and step is 30, so the yaws
    // are -45, -15, 15 and 45.
    const float start = heading - bulletSpreadAngle / 2 + deltaAngle;
    const float step = bulletSpreadAngle / static_cast<float>(steps);
    for (int i = 0; i <= steps; ++i) {
        const glm::quat turn = rs::Math::Euler(0, start + static_cast<float>(i) * step, 0);
        rs::GameObject* bullet = ObjectPoolManager::Spawn(bulletPrefab.get(), origin, turn, -1);
        if (auto* shot = bullet ? bullet->GetComponent<MyShootObject>() : nullptr) {
            shot->ShootDamage = damage;
            shot->Launch(bulletSpeed);
        }
    }
}

int BossVolley::VolleysPerCycle(float totalShoot) {
    return std::max(1, rs::Math::CeilToInt(totalShoot));
}
