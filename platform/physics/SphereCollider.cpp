#include "platform/physics/SphereCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "platform/runtime/ComponentRegistry.h"

namespace rs {

RS_REGISTER_COMPONENT(SphereCollider);

float SphereCollider::WorldRadius() const {
    const glm::vec3 scale = AbsoluteScale();
    return radius * std::max({scale.x, scale.y, scale.z});
}

glm::vec3 SphereCollider::ClosestPoint(const glm::vec3& world) const {
    const glm::vec3 centre = WorldCenter();
    const glm::vec3 offset = world - centre;
    const float distance = glm::length(offset);
    const float r = WorldRadius();
    return distance <= r ? world : centre + offset * (r / distance);
}

ColliderShape SphereCollider::BuildShape(const glm::vec3& scale) const {
    ColliderShape built;
    built.shape =
        std::make_unique<btSphereShape>(std::max(1e-4f, radius * std::max({scale.x, scale.y, scale.z})));
    return built;
}

bool SphereCollider::SweepSphere(const glm::vec3& origin, const glm::vec3& direction, float radius,
                                 float maxDistance, RaycastHit& hit) const {
    const glm::vec3 local = ToShapeFrame(origin);
    const glm::vec3 along = glm::inverse(transform()->rotation()) * direction;
    return AcceptEntry(sweep::IntoSphere(local, along, glm::vec3(0.0f), WorldRadius() + radius), local, along,
                       radius, maxDistance, hit);
}

}  // namespace rs
