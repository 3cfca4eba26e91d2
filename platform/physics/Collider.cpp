/*
 * Ties a collider's life to the physics world and supplies the pose and hit conversion that the
 * shapes share. Enabling registers it with the current world and disabling unregisters it; without
 * a world neither does anything. Shapes find a sweep entry in their own frame and pass it to
 * AcceptEntry for the world-space hit.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/ColliderBinding.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Transform.h"

namespace rs {

Collider::Collider() = default;  // here, where the parked record is a complete type

Collider::~Collider() {
    if (binding_ != nullptr) {
        if (PhysicsWorld* world = PhysicsWorld::Current()) {
            world->Unregister(*this);
        }
    }
    // The holder must let go of the record before parked_ frees it.
    if (parked_ != nullptr && parked_->parkedIn != nullptr) {
        parked_->parkedIn->Unpark(*parked_);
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
    // With several colliders on one object, only the first gets the body; a disabled body counts
    // as none.
    if (body == nullptr || !body->isActiveAndEnabled() || GetComponent<Collider>() != this) {
        return nullptr;
    }
    return body;
}

glm::vec3 Collider::WorldCenter() const {
    // An uncentred collider stands at its object's position: the same point without the matrices.
    return center == glm::vec3(0.0f) ? transform()->position() : transform()->TransformPoint(center);
}

ShapePose Collider::CurrentPose() const {
    return ShapePose{WorldCenter(), transform()->rotation(), AbsoluteScale()};
}

glm::vec3 Collider::AbsoluteScale() const {
    return glm::abs(transform()->lossyScale());
}

bool Collider::SweepSphereAt(const ShapePose& /*pose*/, const glm::vec3& /*origin*/,
                             const glm::vec3& /*direction*/, float /*radius*/, float /*maxDistance*/,
                             RaycastHit& /*hit*/) const {
    return false;
}

// Leaves hit untouched on failure. A radius 1 sphere cast from the origin along +X at a face at x
// = 5 enters at distance 4 with normal -X, so the contact point is 4 + 1 = 5.
bool Collider::AcceptEntry(const ShapePose& pose, const std::optional<sweep::Entry>& entry,
                           const glm::vec3& localOrigin, const glm::vec3& localDirection, float radius,
                           float maxDistance, RaycastHit& hit) const {
    if (!entry || entry->distance > maxDistance) {
        return false;
    }
    const glm::vec3 sphereCentre = localOrigin + localDirection * entry->distance;
    hit.collider = const_cast<Collider*>(this);
    hit.distance = entry->distance;
    hit.point = pose.ToWorld(sphereCentre - entry->normal * radius);
    hit.normal = pose.rotation * entry->normal;
    return true;
}

}  // namespace rs
