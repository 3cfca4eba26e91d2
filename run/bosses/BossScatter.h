#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/Ref.h"

namespace rs {
class GameObject;
}

// The draws and spawns shared by the boss's scatter attacks.
namespace BossScatter {

inline constexpr float kHintMin = 0.1f;
inline constexpr float kHintMax = 0.35f;
inline constexpr float kDropMin = 1.1f;
inline constexpr float kDropMax = 1.5f;

// A point radius away from centre in a uniformly random ground direction, at height 0.
glm::vec3 PointOnCircleEdge(const glm::vec3& centre, float radius);
// A drop point whose x and z each lie within scatter of a circle point radius from centre.
glm::vec3 DropPoint(const glm::vec3& centre, float radius, float scatter);
// Drops per cast: a fractional count rounds up.
int DropCount(float count);
// Takes the template's instance from the pool at the point, unrotated; null without a template.
rs::GameObject* SpawnAt(const rs::Ref<rs::GameObject>& prefab, const glm::vec3& point);

}  // namespace BossScatter
