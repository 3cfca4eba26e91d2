#pragma once

#include <glm/glm.hpp>

#include "core/framework/AttackStats.h"

namespace rs {
class GameObject;
}

namespace Corvex {

// The pushes an attack gives on contact: an impulse on the body it struck and an explosion on
// every body around the impact.
class ArxPhysics {
public:
    static void ApplyAttackForce(const glm::vec3& impactPoint, const glm::vec3& impactDirection,
                                 rs::GameObject* hitObject, const AttackStats& stats);
    static void ApplyExplosionForce(const glm::vec3& impactPoint, const AttackStats& stats,
                                    bool ignorePlayer);
};

}  // namespace Corvex
