/*
 * Gives a box collider its geometry: scaled half extents, nearest point, Bullet shape and exact
 * sphere sweep. All three operations take their size from HalfExtentsAt, so they agree on the box.
 */
#include "platform/physics/BoxCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "platform/physics/BulletMath.h"
#include "platform/runtime/ComponentRegistry.h"

namespace rs {

RS_REGISTER_COMPONENT(BoxCollider);

// A size of (2, -4, 0) at scale 1 gives (1, 2, 0.0001): signs are dropped and no side becomes
// flat.
glm::vec3 BoxCollider::HalfExtentsAt(const glm::vec3& scale) const {
    return glm::max(glm::abs(size) * scale * 0.5f, glm::vec3(1e-4f));
}

glm::vec3 BoxCollider::ClosestPointAt(const ShapePose& pose, const glm::vec3& world) const {
    const glm::vec3 half = HalfExtentsAt(pose.scale);
    // A point already inside passes the clamp unchanged.
    return pose.ToWorld(glm::clamp(pose.ToLocal(world), -half, half));
}

ColliderShape BoxCollider::BuildShape(const glm::vec3& scale) const {
    const glm::vec3 half = HalfExtentsAt(scale);
    auto box = std::make_unique<btBoxShape>(bullet::ToBt(half));
    // The margin sits inside the box; keep it small so thin boxes keep their corners.
    box->setMargin(std::min(0.01f, 0.5f * std::min({half.x, half.y, half.z})));
    ColliderShape built;
    built.shape = std::move(box);
    return built;
}

bool BoxCollider::SweepSphereAt(const ShapePose& pose, const glm::vec3& origin, const glm::vec3& direction,
                                float castRadius, float maxDistance, RaycastHit& hit) const {
    const glm::vec3 local = pose.ToLocal(origin);
    // Directions are only rotated, so distances along the ray remain world distances.
    const glm::vec3 along = glm::inverse(pose.rotation) * direction;
    return AcceptEntry(pose, sweep::IntoRoundedBox(local, along, HalfExtentsAt(pose.scale), castRadius),
                       local, along, castRadius, maxDistance, hit);
}

}  // namespace rs
