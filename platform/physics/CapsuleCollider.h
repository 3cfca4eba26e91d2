#pragma once

#include "platform/physics/Collider.h"

namespace rs {

// A capsule along one local axis (direction 0 = X, 1 = Y, 2 = Z); height counts both caps.
class CapsuleCollider : public Collider {
    RS_COMPONENT(CapsuleCollider, Collider)
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;
    RS_FIELDS(RS_F(radius), RS_F(height), RS_F(direction))

    float WorldRadius() const { return RadiusAt(AbsoluteScale()); }
    float RadiusAt(const glm::vec3& scale) const;
    // Half the length of the segment between the two cap centres.
    float HalfSegmentAt(const glm::vec3& scale) const;
    glm::vec3 ClosestPointAt(const ShapePose& pose, const glm::vec3& world) const override;
    ColliderShape BuildShape(const glm::vec3& scale) const override;
    Signature ShapeSignature() const override { return {{radius, height, static_cast<float>(direction)}}; }
    bool SweepsExactly() const override { return true; }
    bool SweepSphereAt(const ShapePose& pose, const glm::vec3& origin, const glm::vec3& castDirection,
                       float castRadius, float maxDistance, RaycastHit& hit) const override;

private:
    int Axis() const { return (direction >= 0 && direction <= 2) ? direction : 1; }
};

}  // namespace rs
