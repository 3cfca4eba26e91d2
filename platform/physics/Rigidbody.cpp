/*
 * Holds a body's motion state, in its own fields while unbound and in the Bullet body once
 * binding_ is set. Continuous forces gather as an acceleration until TakePendingAcceleration
 * collects them, while impulses change the velocity at once. Enabling and disabling mark the
 * object's colliders dirty in the current world.
 */
#include "platform/physics/Rigidbody.h"

#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderBinding.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"

namespace rs {

RS_REGISTER_COMPONENT(Rigidbody);

namespace {

constexpr float kMinimumMass = 1e-7f;

}  // namespace

// The binding points back at this body, so the pointer is cleared before it can dangle, and the
// binding is flagged dirty.
Rigidbody::~Rigidbody() {
    if (binding_ != nullptr) {
        binding_->body = nullptr;
        binding_->dirty = true;
    }
}

glm::vec3 Rigidbody::velocity() const {
    if (binding_ != nullptr) {
        return bullet::ToGlm(binding_->rigidBody()->getLinearVelocity());
    }
    return velocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    velocity_ = velocity;
    // For a kinematic binding the value is kept only in the field; the Bullet body is left alone.
    if (binding_ != nullptr && !binding_->kinematic) {
        binding_->rigidBody()->setLinearVelocity(bullet::ToBt(velocity));
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    if (binding_ != nullptr) {
        return bullet::ToGlm(binding_->rigidBody()->getAngularVelocity());
    }
    return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity) {
    angularVelocity_ = velocity;
    if (binding_ != nullptr && !binding_->kinematic) {
        binding_->rigidBody()->setAngularVelocity(bullet::ToBt(velocity));
    }
}

// Mass matters only for Force and Impulse: an impulse of 10 on mass 2 adds 5 to the velocity. The
// mass is clamped so that zero cannot divide.
void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (isKinematic) {
        return;
    }
    const float inverseMass = 1.0f / std::max(kMinimumMass, mass);
    switch (mode) {
        case ForceMode::Force:
            pendingAcceleration_ += force * inverseMass;
            break;
        case ForceMode::Acceleration:
            pendingAcceleration_ += force;
            break;
        case ForceMode::Impulse:
            // Builds on the velocity read back from Bullet when bound, not on the last value set.
            SetVelocity(velocity() + force * inverseMass);
            break;
        case ForceMode::VelocityChange:
            SetVelocity(velocity() + force);
            break;
    }
}

// Strength falls off with the distance to the collider's nearest point, but the push points along
// the line to its centre. Force 100 and radius 10 at distance 4 give 60. A radius of zero or less
// means no limit and no falloff.
void Rigidbody::AddExplosionForce(float force, const glm::vec3& centre, float radius, ForceMode mode) {
    const Collider* collider = GetComponent<Collider>();
    const glm::vec3 bodyCentre = collider != nullptr ? collider->WorldCenter() : transform()->position();
    const glm::vec3 nearest = collider != nullptr ? collider->ClosestPoint(centre) : bodyCentre;
    const float distance = glm::length(nearest - centre);
    if (radius > 0 && distance >= radius) {
        return;
    }
    const float strength = radius > 0 ? force * (1.0f - distance / radius) : force;
    const glm::vec3 away = bodyCentre - centre;
    const float length = glm::length(away);
    // A blast at the body's own centre has no direction to normalise, so it pushes up.
    const glm::vec3 direction = length > 1e-6f ? away / length : glm::vec3(0, 1, 0);
    AddForce(direction * strength, mode);
}

// Reading also clears, so gathered acceleration is handed out once.
glm::vec3 Rigidbody::TakePendingAcceleration() {
    const glm::vec3 taken = pendingAcceleration_;
    pendingAcceleration_ = glm::vec3(0.0f);
    return taken;
}

void Rigidbody::OnEnable() {
    RefreshColliders();
}

// Clears the fields and the bound Bullet body alike, so no earlier motion or force is left over.
void Rigidbody::OnDisable() {
    velocity_ = glm::vec3(0.0f);
    angularVelocity_ = glm::vec3(0.0f);
    pendingAcceleration_ = glm::vec3(0.0f);
    if (binding_ != nullptr) {
        binding_->rigidBody()->setLinearVelocity(btVector3(0, 0, 0));
        binding_->rigidBody()->setAngularVelocity(btVector3(0, 0, 0));
    }
    RefreshColliders();
}

void Rigidbody::RefreshColliders() {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (world == nullptr) {
        return;
    }
    for (Collider* collider : gameObject()->GetComponents<Collider>()) {
        world->MarkDirty(*collider);
    }
}

}  // namespace rs
