/*
 * Offers helpers for picking a point near another, finding the unit an object belongs to and
 * stripping colliders from a hierarchy. None of them keeps any state, so they can be called
 * without an instance of the component.
 */
#include "core/framework/ArxUtility.h"

#include "core/framework/Unit.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/World.h"

namespace Corvex {

RS_REGISTER_COMPONENT(ArxUtility);

glm::vec3 ArxUtility::GetRandPosFromPoint(const glm::vec3& origin, float radius) {
    const float x = rs::Random::Range(-1.0f, 1.0f);
    const float z = rs::Random::Range(-1.0f, 1.0f);
    const glm::vec3 flat(x, 0.0f, z);
    // Normalising a zero vector would divide by zero, so a double zero draw yields the origin
    // itself.
    const glm::vec3 direction = x == 0 && z == 0 ? glm::vec3(0.0f) : glm::normalize(flat);
    return origin + direction * rs::Random::Range(0.0f, radius);
}

Unit* ArxUtility::GetUnitOfParentTransform(const rs::Transform* transform) {
    // A null transform gives a null unit, so callers need just one check on the result.
    return transform ? transform->gameObject()->GetComponentInParent<Unit>() : nullptr;
}

void ArxUtility::DestroyColliderRecursively(const rs::Transform* transform) {
    if (transform == nullptr) {
        return;
    }
    // An object without children ends the recursion. Only children are stripped, which is why the
    // object first passed in keeps its collider.
    for (const rs::Transform* child : transform->children()) {
        if (rs::Collider* collider = child->gameObject()->GetComponent<rs::Collider>()) {
            rs::Destroy(collider);
        }
        DestroyColliderRecursively(child);
    }
}

}  // namespace Corvex
