/*
 * Declares a sphere collider described by a single radius, whose shape and sweep functions take
 * the scale or pose as an argument.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace rs {

// A sphere; its radius grows with the largest axis of the object's scale.
class SphereCollider : public Collider {
    RS_COMPONENT(SphereCollider, Collider)
public:
    float radius = 0.5f;
    RS_FIELDS(RS_F(radius))

    float WorldRadius() const { return RadiusAt(AbsoluteScale()); }
    // Expects absolute scale values; a negative axis would lose to the others in the maximum
    // instead of counting by its size.
    float RadiusAt(const glm::vec3& scale) const;
    glm::vec3 ClosestPointAt(const ShapePose& pose, const glm::vec3& world) const override;
    ColliderShape BuildShape(const glm::vec3& scale) const override;
    // Holds the unscaled radius, so a change of the object's scale does not show in it.
    Signature ShapeSignature() const override { return {{radius, 0, 0}}; }
    bool SweepsExactly() const override { return true; }
    bool SweepSphereAt(const ShapePose& pose, const glm::vec3& origin, const glm::vec3& direction,
                       float castRadius, float maxDistance, RaycastHit& hit) const override;
};

}  // namespace rs
