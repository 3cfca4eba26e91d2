#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// A wanderer: every 1.7-2.7 s it picks a new point Distance from the tank, drives straight to it
// and swings its turret towards it.
class AiTankRandomMove : public rs::Component {
    RS_COMPONENT(AiTankRandomMove, rs::Component)
public:
    rs::Ref<rs::GameObject> TurretObj;
    glm::vec3 targetPosition{0.0f};
    float Distance = 10;
    float speed = 5;
    glm::vec3 target{0.0f};
    float rotationSpeed = 5;
    RS_FIELDS(RS_F(TurretObj), RS_F(targetPosition), RS_F(Distance), RS_F(speed), RS_F(target),
              RS_F(rotationSpeed))

    // A point radius away from the tank (the world origin without one), at height 0.
    glm::vec3 RandomPointOnCircleEdge(float radius) const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    rs::Routine RandomPos();
    void TurnTurret(float dt) const;
};
