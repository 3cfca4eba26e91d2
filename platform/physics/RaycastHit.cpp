/*
 * Answers each lookup through the hit's collider, giving null when there is none, as in a
 * default-constructed hit.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/physics/Collider.h"

namespace rs {

GameObject* RaycastHit::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}
Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}
Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

}  // namespace rs
