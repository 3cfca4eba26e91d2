#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

class b2Body;

namespace rs {

class PhysicsWorld2D;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

// A body of the board's 2D physics. Colliders on its object and below it move with it. A dynamic body
// falls and bounces; a kinematic one moves only by its velocity; a static one stays. Its object
// follows the body after every step; moving the object by code moves the body there.
// Changed fields take effect at the board's next physics step; the setters apply at once.
class Rigidbody2D : public Component {
    RS_COMPONENT(Rigidbody2D, Component)
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    bool simulated = true;  // an unsimulated body neither moves nor touches anything
    float gravityScale = 1.0f;
    RS_FIELDS(RS_F(bodyType), RS_F(simulated), RS_F(gravityScale))

    void SetBodyType(RigidbodyType2D type);
    void SetSimulated(bool on);
    void SetGravityScale(float scale);

    glm::vec2 velocity() const;
    void SetVelocity(const glm::vec2& velocity);
    float angularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);

    b2Body* body() const { return body_; }
    PhysicsWorld2D* world() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld2D;

    // Velocities given before the body exists are applied when it is made.
    glm::vec2 pendingVelocity_{0.0f};
    float pendingAngularVelocity_ = 0;

    Ref<PhysicsWorld2D> world_;
    b2Body* body_ = nullptr;
    glm::vec2 lastPosition_{0.0f};  // the pose last written to or read from the object
    float lastAngle_ = 0;
};

}  // namespace rs
