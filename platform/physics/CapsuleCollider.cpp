/*
 * Gives a capsule collider its geometry, treating it as a segment along one local axis with a
 * radius around it. RadiusAt and HalfSegmentAt apply the scale, and the nearest point, Bullet
 * shape and sweep build on them.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "platform/runtime/ComponentRegistry.h"

namespace rs {

RS_REGISTER_COMPONENT(CapsuleCollider);

// The larger cross-axis scale wins, keeping the section round: radius 0.5 along Y at scale (2, 1,
// 3) gives 1.5.
float CapsuleCollider::RadiusAt(const glm::vec3& scale) const {
    const int axis = Axis();
    return std::max(1e-4f, radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]));
}

float CapsuleCollider::HalfSegmentAt(const glm::vec3& scale) const {
    // Height 2 and radius 0.5 leave 0.5; a height below twice the radius gives 0, a sphere.
    return std::max(0.0f, height * scale[Axis()] * 0.5f - RadiusAt(scale));
}

glm::vec3 CapsuleCollider::ClosestPointAt(const ShapePose& pose, const glm::vec3& world) const {
    const glm::vec3 local = pose.ToLocal(world);
    const float half = HalfSegmentAt(pose.scale);
    glm::vec3 onSegment(0.0f);
    onSegment[Axis()] = std::clamp(local[Axis()], -half, half);
    const glm::vec3 offset = local - onSegment;
    const float distance = glm::length(offset);
    const float r = RadiusAt(pose.scale);
    // Returning early inside also avoids dividing by a zero distance, since r is at least 0.0001.
    return distance <= r ? world : pose.ToWorld(onSegment + offset * (r / distance));
}

ColliderShape CapsuleCollider::BuildShape(const glm::vec3& scale) const {
    const int axis = Axis();
    const float r = RadiusAt(scale);
    // Bullet wants the distance between cap centres, not the full height.
    const float segment = 2.0f * HalfSegmentAt(scale);
    ColliderShape built;
    if (axis == 0) {
        built.shape = std::make_unique<btCapsuleShapeX>(r, segment);
    } else if (axis == 2) {
        built.shape = std::make_unique<btCapsuleShapeZ>(r, segment);
    } else {
        built.shape = std::make_unique<btCapsuleShape>(r, segment);
    }
    return built;
}

bool CapsuleCollider::SweepSphereAt(const ShapePose& pose, const glm::vec3& origin,
                                    const glm::vec3& castDirection, float castRadius, float maxDistance,
                                    RaycastHit& hit) const {
    const glm::vec3 local = pose.ToLocal(origin);
    const glm::vec3 along = glm::inverse(pose.rotation) * castDirection;
    glm::vec3 end(0.0f);
    end[Axis()] = HalfSegmentAt(pose.scale);
    // Adding the radii turns the moving sphere into a point: 0.5 and 0.2 sweep against 0.7.
    return AcceptEntry(pose, sweep::IntoCapsule(local, along, -end, end, RadiusAt(pose.scale) + castRadius),
                       local, along, castRadius, maxDistance, hit);
}

}  // namespace rs
