#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/framework/AttackStats.h"

namespace rs {
class GameObject;
class Transform;
}  // namespace rs

#include <vector>

#include "platform/runtime/Ref.h"

namespace rs {
class Collider;
}

// One volley fired on the player's behalf by a fire object: new projectiles (not pooled) shot with
// the player as their source; the shots of one volley never meet each other.
class PlayerShot {
public:
    // Attack values with both damage bounds at one value, everything else at its default.
    static Corvex::AttackStats FixedDamage(float damage);
    // Creates the projectile at the pose and shoots it from the shoot point; false with no player.
    bool Fire(const rs::GameObject* shootObject, const glm::vec3& position, const glm::quat& rotation,
              float range, rs::Transform* shootPoint, const Corvex::AttackStats& stats);

private:
    std::vector<rs::Ref<rs::Collider>> volley_;
};
