#pragma once

#include <glm/glm.hpp>

#include "platform/physics/PhysicsTypes.h"
#include "platform/runtime/Component.h"

namespace rs {

class ColliderBinding;

// Makes the first collider of its object a body. Kinematic bodies follow their transform (units
// moved by code or agents) and push dynamic ones; dynamic bodies are moved by the simulation and
// write their pose back to the transform after every physics step. A transform moved by code
// carries a dynamic body along (its velocity is kept). Deactivating the body clears its velocity.
class Rigidbody : public Component {
    RS_COMPONENT(Rigidbody, Component)
public:
    Rigidbody() = default;
    ~Rigidbody() override;

    float mass = 1.0f;
    float drag = 0.0f;          // velocity lost per second, as a fraction: v *= 1 - drag * dt
    float angularDrag = 0.05f;  // the same for turning
    bool useGravity = true;
    bool isKinematic = false;
    int constraints = kFreezeNone;  // RigidbodyConstraints bits
    RS_FIELDS(RS_F(mass), RS_F(drag), RS_F(angularDrag), RS_F(useGravity), RS_F(isKinematic),
              RS_F(constraints))

    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 angularVelocity() const;  // radians per second about each world axis
    void SetAngularVelocity(const glm::vec3& velocity);

    // Dynamic bodies only; kinematic ones ignore forces.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    // Pushes the body away from centre with force × (1 − d / radius), d being the distance from
    // centre to the nearest point of the body's collider; nothing beyond the radius (a radius of
    // 0 pushes at any distance with the full force). The push acts at the centre of mass, along
    // the line from centre to the body, without upward lift; straight up when the two coincide.
    void AddExplosionForce(float force, const glm::vec3& centre, float radius,
                           ForceMode mode = ForceMode::Force);

    bool simulated() const { return binding_ != nullptr; }
    // Force and acceleration gathered for the next step, as an acceleration (internal use).
    glm::vec3 TakePendingAcceleration();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void RefreshColliders();

    ColliderBinding* binding_ = nullptr;
    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};
    glm::vec3 pendingAcceleration_{0.0f};
};

}  // namespace rs
