/*
 * Supplies the stateless draws and the pool spawn that the boss behaviours build their attacks
 * from.
 */
#include "run/bosses/BossScatter.h"

#include <cmath>

#include "core/services/ObjectPoolManager.h"
#include "platform/runtime/MathUtil.h"
#include "platform/runtime/Random.h"

namespace BossScatter {

glm::vec3 PointOnCircleEdge(const glm::vec3& centre, float radius) {
    const float angle = rs::Random::Range(0.0f, 2 * rs::Math::kPi);
    return {centre.x + std::cos(angle) * radius, 0.0f, centre.z + std::sin(angle) * radius};
}

glm::vec3 DropPoint(const glm::vec3& centre, float radius, float scatter) {
    const glm::vec3 onCircle = PointOnCircleEdge(centre, radius);
    // The scatter is a square around the circle point: with centre (0, 0), radius 9, scatter 5 and
    // circle point (9, 0), x runs from 4 to 14 and z from -5 to 5.
    const float x = rs::Random::Range(onCircle.x - scatter, onCircle.x + scatter);
    const float z = rs::Random::Range(onCircle.z - scatter, onCircle.z + scatter);
    return {x, 0.0f, z};
}

int DropCount(float count) {
    // 2.1 gives 3; zero or less gives no positive count, so the callers' loops drop nothing.
    return rs::Math::CeilToInt(count);
}

rs::GameObject* SpawnAt(const rs::Ref<rs::GameObject>& prefab, const glm::vec3& point) {
    if (!prefab) {
        return nullptr;
    }
    return ObjectPoolManager::Spawn(prefab.get(), point, glm::quat(1, 0, 0, 0), -1);
}

}  // namespace BossScatter
