#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/Ref.h"

namespace rs {
class GameObject;
}

// One fan of boss bullets, as the volley attacks fire it.
struct BossVolley {
    rs::Ref<rs::GameObject> bulletPrefab;
    float bulletSpeed = 6;
    int bulletCount = 4;
    float bulletSpreadAngle = 360;

    // Fires bulletCount + 1 bullets from origin, the first at heading - spread / 2 + deltaAngle,
    // each carrying damage; a count below 1 counts as 1.
    void Fire(const glm::vec3& origin, float heading, float deltaAngle, float damage) const;
    // Volleys a cycle fires: a fractional total rounds up, and there is at least one.
    static int VolleysPerCycle(float totalShoot);
};
