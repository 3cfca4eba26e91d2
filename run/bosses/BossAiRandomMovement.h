#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"

// The circling boss: every 2 s it picks a new point Distance from the tank and glides to it.
class BossAiRandomMovement : public rs::Component {
    RS_COMPONENT(BossAiRandomMovement, rs::Component)
public:
    glm::vec3 targetPosition{0.0f};
    float Distance = 10;
    float speed = 5;
    RS_FIELDS(RS_F(targetPosition), RS_F(Distance), RS_F(speed))

    // A point radius away from the tank (the world origin without one), at height 0.
    glm::vec3 RandomPointOnCircleEdge(float radius) const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    rs::Routine RandomPos();
};
