#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"
#include "run/request/TouchInput.h"

namespace Corvex_UI {

// Keeps the last vector of the on-screen movement stick that arrived while the run lets the tank
// move; the touch panel, the run controller and the wheel effects read it.
class JoystickValueHolder : public rs::Component, public TouchInput {
    RS_COMPONENT(JoystickValueHolder, rs::Component)
public:
    static constexpr int kTargetFrameRate = 300;

    glm::vec2 value{0.0f};
    RS_FIELDS(RS_F(value))

    virtual void DynamicJoystickMovement(const glm::vec2& vector);
    const glm::vec2& GetValue() const { return value; }
    float GetMagnitude() const override { return glm::length(value); }

protected:
    void Start() override;
};

}  // namespace Corvex_UI
