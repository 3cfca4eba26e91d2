#include "platform/physics/Collider.h"

#include <cmath>

#include "platform/physics/PhysicsWorld.h"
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

}  // namespace rs
