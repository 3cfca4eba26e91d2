#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"

// Carries its object around a circle on the ground so the sandbox shows a moving trail.
class SandboxOrbiter : public rs::Component {
    RS_COMPONENT(SandboxOrbiter, rs::Component)
public:
    glm::vec3 centre{0.0f};
    float radius = 3.0f;
    float degreesPerSecond = 90.0f;
    RS_FIELDS(RS_F(centre), RS_F(radius), RS_F(degreesPerSecond))

protected:
    void Update() override;

private:
    float angle_ = 0.0f;
};
