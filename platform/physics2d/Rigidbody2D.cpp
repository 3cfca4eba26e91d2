/*
 * Registers with a PhysicsWorld2D found above the object while enabled, and passes settings and
 * velocities on to the Box2D body. As long as body_ is null, type, simulation and gravity scale
 * rest in their fields and velocities in the pending members. Angular velocity is in degrees for
 * callers and in radians inside Box2D.
 */
#include "platform/physics2d/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "platform/physics2d/PhysicsWorld2D.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/MathUtil.h"

namespace rs {

RS_REGISTER_COMPONENT(Rigidbody2D);

PhysicsWorld2D* Rigidbody2D::world() const {
    return world_.get();
}

void Rigidbody2D::OnEnable() {
    PhysicsWorld2D* board = GetComponentInParent<PhysicsWorld2D>();
    if (!board) {
        DevLog().warn("2D body on '{}' has no PhysicsWorld2D above it", gameObject()->name());
        return;
    }
    world_ = board;
    board->AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    // Null when OnEnable found no board, so there is nothing to remove.
    if (PhysicsWorld2D* board = world_.get()) {
        board->RemoveBody(*this);
    }
    world_ = nullptr;
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType = type;
    if (body_) {
        // The two enums number their types differently (Dynamic is 0 here and 2 in Box2D), so each
        // is mapped by name rather than cast. Box2D zeroes a body's velocities when it becomes
        // static.
        body_->SetType(type == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                       : type == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                            : b2_staticBody);
    }
}

void Rigidbody2D::SetSimulated(bool on) {
    simulated = on;
    if (body_) {
        body_->SetEnabled(on);
    }
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale = scale;
    if (body_) {
        body_->SetGravityScale(scale);
    }
}

glm::vec2 Rigidbody2D::velocity() const {
    if (!body_) {
        return pendingVelocity_;
    }
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(const glm::vec2& velocity) {
    if (!body_) {
        pendingVelocity_ = velocity;
        return;
    }
    // Box2D ignores this on a static body.
    body_->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * Math::kRad2Deg : pendingAngularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!body_) {
        pendingAngularVelocity_ = degreesPerSecond;
        return;
    }
    body_->SetAngularVelocity(degreesPerSecond * Math::kDeg2Rad);
}

}  // namespace rs
