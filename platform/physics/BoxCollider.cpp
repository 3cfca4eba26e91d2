#include "platform/physics/BoxCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "platform/physics/BulletMath.h"
#include "platform/runtime/ComponentRegistry.h"

namespace rs {

RS_REGISTER_COMPONENT(BoxCollider);

glm::vec3 BoxCollider::WorldHalfExtents() const {
    return glm::abs(size) * AbsoluteScale() * 0.5f;
}

glm::vec3 BoxCollider::ClosestPoint(const glm::vec3& world) const {
    const glm::vec3 half = WorldHalfExtents();
    return FromShapeFrame(glm::clamp(ToShapeFrame(world), -half, half));
}

ColliderShape BoxCollider::BuildShape(const glm::vec3& scale) const {
    const glm::vec3 half = glm::max(glm::abs(size) * scale * 0.5f, glm::vec3(1e-4f));
    auto box = std::make_unique<btBoxShape>(bullet::ToBt(half));
    // The margin sits inside the box; keep it small so thin boxes keep their corners.
    box->setMargin(std::min(0.01f, 0.5f * std::min({half.x, half.y, half.z})));
    ColliderShape built;
    built.shape = std::move(box);
    return built;
}

bool BoxCollider::SweepSphere(const glm::vec3& origin, const glm::vec3& direction, float radius,
                              float maxDistance, RaycastHit& hit) const {
    const glm::vec3 local = ToShapeFrame(origin);
    const glm::vec3 along = glm::inverse(transform()->rotation()) * direction;
    return AcceptEntry(sweep::IntoRoundedBox(local, along, WorldHalfExtents(), radius), local, along, radius,
                       maxDistance, hit);
}

}  // namespace rs
