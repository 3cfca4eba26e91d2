#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"

namespace Corvex {

class Unit;

// Small static helpers of the framework.
class ArxUtility : public rs::Component {
    RS_COMPONENT(ArxUtility, rs::Component)
public:
    // A random point on the horizontal plane within radius of origin, at origin's height.
    static glm::vec3 GetRandPosFromPoint(const glm::vec3& origin, float radius);
    // The Unit on the object itself or, failing that, on its nearest ancestor that has one.
    static Unit* GetUnitOfParentTransform(const rs::Transform* transform);
    // Destroys the first collider of every descendant, depth first; the object's own stays.
    static void DestroyColliderRecursively(const rs::Transform* transform);
};

}  // namespace Corvex
