#pragma once

#include "platform/physics/Collider.h"

namespace rs {

// A box of the given full size along the object's local axes, scaled with the object.
class BoxCollider : public Collider {
    RS_COMPONENT(BoxCollider, Collider)
public:
    glm::vec3 size{1.0f};
    RS_FIELDS(RS_F(size))

    glm::vec3 WorldHalfExtents() const { return HalfExtentsAt(AbsoluteScale()); }
    glm::vec3 HalfExtentsAt(const glm::vec3& scale) const;
    glm::vec3 ClosestPointAt(const ShapePose& pose, const glm::vec3& world) const override;
    ColliderShape BuildShape(const glm::vec3& scale) const override;
    Signature ShapeSignature() const override { return {{size.x, size.y, size.z}}; }
    bool SweepsExactly() const override { return true; }
    bool SweepSphereAt(const ShapePose& pose, const glm::vec3& origin, const glm::vec3& direction,
                       float castRadius, float maxDistance, RaycastHit& hit) const override;
};

}  // namespace rs
