#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"

// Keeps the main camera at a fixed offset above and behind the player tank.
class SandboxCamera : public rs::Component {
    RS_COMPONENT(SandboxCamera, rs::Component)
public:
    glm::vec3 offset{0, 24, -14};
    RS_FIELDS(RS_F(offset))

protected:
    void LateUpdate() override;
};
