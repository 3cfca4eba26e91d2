/*
 * Answers closest-point and sweep queries for a sphere at a pose passed in by the caller, and
 * builds the matching Bullet shape. All three take their size from RadiusAt, so queries and
 * simulation agree.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "platform/runtime/ComponentRegistry.h"

namespace rs {

RS_REGISTER_COMPONENT(SphereCollider);

float SphereCollider::RadiusAt(const glm::vec3& scale) const {
    // The floor of 1e-4 keeps a zero radius or scale from giving an empty shape. Radius 0.5 under
    // scale (1, 3, 2) gives 1.5.
    return std::max(1e-4f, radius * std::max({scale.x, scale.y, scale.z}));
}

glm::vec3 SphereCollider::ClosestPointAt(const ShapePose& pose, const glm::vec3& world) const {
    const glm::vec3 offset = world - pose.centre;
    const float distance = glm::length(offset);
    const float r = RadiusAt(pose.scale);
    // A point at the centre has distance 0, which is within r, so the division never sees zero.
    return distance <= r ? world : pose.centre + offset * (r / distance);
}

ColliderShape SphereCollider::BuildShape(const glm::vec3& scale) const {
    ColliderShape built;
    built.shape = std::make_unique<btSphereShape>(RadiusAt(scale));
    return built;
}

bool SphereCollider::SweepSphereAt(const ShapePose& pose, const glm::vec3& origin, const glm::vec3& direction,
                                   float castRadius, float maxDistance, RaycastHit& hit) const {
    const glm::vec3 local = pose.ToLocal(origin);
    const glm::vec3 along = glm::inverse(pose.rotation) * direction;
    return AcceptEntry(pose,
                       sweep::IntoSphere(local, along, glm::vec3(0.0f), RadiusAt(pose.scale) + castRadius),
                       local, along, castRadius, maxDistance, hit);
}

}  // namespace rs
