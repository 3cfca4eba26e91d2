/*
 * Ties a Collider to its Bullet collision object and finds the record again through that object's
 * user pointer.
 */
#include "platform/physics/ColliderBinding.h"

#include <btBulletDynamicsCommon.h>

#include "platform/runtime/GameObject.h"

namespace rs {

ColliderBinding::ColliderBinding(Collider& owner, uint64_t serialNumber)
    : collider(&owner),
      owner(owner.gameObject()),
      transform(owner.transform()),
      handle(&owner),
      serial(serialNumber) {}

ColliderBinding::~ColliderBinding() {
    object.reset();  // before the shape it points at
}

ColliderBinding* ColliderBinding::Of(const void* collisionObject) {
    return collisionObject == nullptr
               ? nullptr
               : static_cast<ColliderBinding*>(
                     static_cast<const btCollisionObject*>(collisionObject)->getUserPointer());
}

// Triggers are refused only under Ignore, while a switched-off record or a layer missing from the
// mask is refused under either choice.
bool ColliderBinding::AcceptedBy(LayerMask mask, QueryTriggerInteraction triggers) const {
    return inWorld && (mask & LayerBit(layer())) != 0 &&
           !(triggers == QueryTriggerInteraction::Ignore && trigger);
}

btRigidBody* ColliderBinding::rigidBody() const {
    // Bullet's upcast reads the object's type, so once body is set the object must exist.
    return body != nullptr ? btRigidBody::upcast(object.get()) : nullptr;
}

int ColliderBinding::layer() const {
    return owner->layer();
}

}  // namespace rs
