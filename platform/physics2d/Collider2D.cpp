/*
 * Puts a collider on the nearest board above it when enabled and takes it off when disabled. The
 * board builds the shapes and fills in the body and fixture fields.
 */
#include "platform/physics2d/Collider2D.h"

#include <algorithm>

#include "platform/physics2d/PhysicsWorld2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/runtime/DevLog.h"

namespace rs {

float ShapeFrame2D::Scale() const {
    // The first two columns are the images of the object's x and y axes, so their lengths are the
    // stretch along each.
    return std::max(glm::length(glm::vec2(toBody[0])), glm::length(glm::vec2(toBody[1])));
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return attachedBody_.get();
}

void Collider2D::OnEnable() {
    PhysicsWorld2D* board = GetComponentInParent<PhysicsWorld2D>();
    if (!board) {
        DevLog().warn("2D collider on '{}' has no PhysicsWorld2D above it", gameObject()->name());
        return;
    }
    world_ = board;
    board->AddCollider(*this);
}

void Collider2D::OnDisable() {
    // Empty when no board was found on enabling, and then there is nothing to undo.
    if (PhysicsWorld2D* board = world_.get()) {
        board->RemoveCollider(*this);
    }
    world_ = nullptr;
}

void Collider2D::AppendShapeKey(std::vector<float>& key) const {
    key.insert(key.end(), {isTrigger ? 1.0f : 0.0f, friction, restitution, density, offset.x, offset.y});
}

}  // namespace rs
