#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/framework/AttackStats.h"

namespace rs {
class GameObject;
class Transform;
}  // namespace rs

// A shot fired on the player's behalf by a fire object: a new projectile (not pooled) shot with
// the player as its source.
class PlayerShot {
public:
    // Attack values with both damage bounds at one value, everything else at its default.
    static Corvex::AttackStats FixedDamage(float damage);
    // Creates the projectile at the pose and shoots it from the shoot point; false with no player.
    static bool Fire(const rs::GameObject* shootObject, const glm::vec3& position, const glm::quat& rotation,
                     float range, rs::Transform* shootPoint, const Corvex::AttackStats& stats);
};
