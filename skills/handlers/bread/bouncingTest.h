#pragma once

#include <glm/glm.hpp>

#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// Moves a loaf's body: launched with its authored velocity and a push forward, relaunched from
// the arena's centre at each new wave, pushed again whenever it stalls, and turned away from
// every surface it hits at the speed its handler's level gives.
class bouncingTest : public rs::Component {
    RS_COMPONENT(bouncingTest, rs::Component)
public:
    static constexpr float kPush = 5;
    static constexpr float kStallCheck = 0.3f;
    static constexpr float kStallSpeed = 100;  // distance since the last check over the frame time
    static constexpr float kBaseSpeed = 10;

    glm::vec3 initialVelocity{0.0f};
    glm::vec3 lastFrameVelocity{0.0f};
    rs::Ref<rs::Rigidbody> rb;
    float Speed = kBaseSpeed;
    glm::vec3 LastPosition{1.0f};
    rs::Ref<rs::GameObject> Parrent;  // the object carrying the handler
    RS_FIELDS(RS_F(initialVelocity), RS_F(lastFrameVelocity), RS_F(rb), RS_F(Speed), RS_F(LastPosition),
              RS_F(Parrent))

    void Bounce(const glm::vec3& collisionNormal);
    void NextWaveEventListener();
    // The speed a loaf leaves a bounce with.
    float BounceSpeed() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const rs::Collision& collision) override;

private:
    void Launch();
    void FaceDirection(const glm::vec3& direction);
    rs::Routine StallCheck();
};
