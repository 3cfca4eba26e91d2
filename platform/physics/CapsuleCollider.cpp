#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "platform/runtime/ComponentRegistry.h"

namespace rs {

RS_REGISTER_COMPONENT(CapsuleCollider);

namespace {

float RadiusScale(const glm::vec3& scale, int axis) {
    return std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
}

}  // namespace

float CapsuleCollider::WorldRadius() const {
    return radius * RadiusScale(AbsoluteScale(), Axis());
}

float CapsuleCollider::WorldHalfSegment() const {
    return std::max(0.0f, height * AbsoluteScale()[Axis()] * 0.5f - WorldRadius());
}

glm::vec3 CapsuleCollider::ClosestPoint(const glm::vec3& world) const {
    const glm::vec3 local = ToShapeFrame(world);
    glm::vec3 onSegment(0.0f);
    onSegment[Axis()] = std::clamp(local[Axis()], -WorldHalfSegment(), WorldHalfSegment());
    const glm::vec3 offset = local - onSegment;
    const float distance = glm::length(offset);
    const float r = WorldRadius();
    return distance <= r ? world : FromShapeFrame(onSegment + offset * (r / distance));
}

ColliderShape CapsuleCollider::BuildShape(const glm::vec3& scale) const {
    const int axis = Axis();
    const float r = std::max(1e-4f, radius * RadiusScale(scale, axis));
    const float segment = std::max(0.0f, height * scale[axis] - 2.0f * r);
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

bool CapsuleCollider::SweepSphere(const glm::vec3& origin, const glm::vec3& direction, float radius,
                                  float maxDistance, RaycastHit& hit) const {
    const glm::vec3 local = ToShapeFrame(origin);
    const glm::vec3 along = glm::inverse(transform()->rotation()) * direction;
    glm::vec3 end(0.0f);
    end[Axis()] = WorldHalfSegment();
    return AcceptEntry(sweep::IntoCapsule(local, along, -end, end, WorldRadius() + radius), local, along,
                       radius, maxDistance, hit);
}

}  // namespace rs
