#include "platform/physics/Collider.h"

#include <cmath>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Transform.h"

namespace rs {

Collider::~Collider() {
    if (binding_ != nullptr) {
        if (PhysicsWorld* world = PhysicsWorld::Current()) {
            world->Unregister(*this);
        }
    }
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) {
        world->Register(*this);
    }
}

void Collider::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) {
        world->Unregister(*this);
    }
}

Rigidbody* Collider::attachedRigidbody() const {
    Rigidbody* body = GetComponent<Rigidbody>();
    if (body == nullptr || !body->isActiveAndEnabled() || GetComponent<Collider>() != this) {
        return nullptr;
    }
    return body;
}

glm::vec3 Collider::WorldCenter() const {
    return transform()->TransformPoint(center);
}

glm::vec3 Collider::AbsoluteScale() const {
    return glm::abs(transform()->lossyScale());
}

glm::vec3 Collider::ToShapeFrame(const glm::vec3& world) const {
    return glm::inverse(transform()->rotation()) * (world - WorldCenter());
}

glm::vec3 Collider::FromShapeFrame(const glm::vec3& local) const {
    return WorldCenter() + transform()->rotation() * local;
}

bool Collider::SweepSphere(const glm::vec3& /*origin*/, const glm::vec3& /*direction*/, float /*radius*/,
                           float /*maxDistance*/, RaycastHit& /*hit*/) const {
    return false;
}

bool Collider::AcceptEntry(const std::optional<sweep::Entry>& entry, const glm::vec3& localOrigin,
                           const glm::vec3& localDirection, float radius, float maxDistance,
                           RaycastHit& hit) const {
    if (!entry || entry->distance > maxDistance) {
        return false;
    }
    const glm::vec3 sphereCentre = localOrigin + localDirection * entry->distance;
    hit.collider = const_cast<Collider*>(this);
    hit.distance = entry->distance;
    hit.point = FromShapeFrame(sphereCentre - entry->normal * radius);
    hit.normal = transform()->rotation() * entry->normal;
    return true;
}

}  // namespace rs
