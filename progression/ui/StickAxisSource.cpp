/*
 * Merges two inputs into one holder: the stick's change callback, connected only while the
 * component is enabled, and the axes polled each frame.
 */
#include "progression/ui/StickAxisSource.h"

#include "platform/input/Input.h"
#include "platform/runtime/ComponentRegistry.h"

namespace Corvex_UI {

RS_REGISTER_COMPONENT(StickAxisSource);

glm::vec2 StickAxisSource::AxisVector() {
    const glm::vec2 raw(rs::Input::GetAxisRaw("Horizontal"), rs::Input::GetAxisRaw("Vertical"));
    const float length = glm::length(raw);
    // Two keys held give (1, 1), 1.41 long, which is cut to about (0.71, 0.71). Shorter vectors
    // pass unchanged, so zero is never divided.
    return length > 1 ? raw / length : raw;
}

void StickAxisSource::OnEnable() {
    if (joystick) {
        joystick->onValueChanged.Add(this, [this](const glm::vec2& vector) {
            if (holder) {
                holder->DynamicJoystickMovement(vector);
            }
        });
    }
}

void StickAxisSource::OnDisable() {
    if (joystick) {
        joystick->onValueChanged.Remove(this);
    }
}

void StickAxisSource::Update() {
    if (!holder) {
        return;
    }
    const glm::vec2 axes = AxisVector();
    if (axes != glm::vec2(0.0f)) {
        holder->DynamicJoystickMovement(axes);
        axesOffRest_ = true;
    } else if (axesOffRest_) {
        // Sent once on release; repeating it every frame would overwrite what the stick reports.
        holder->DynamicJoystickMovement(glm::vec2(0.0f));
        axesOffRest_ = false;
    }
}

}  // namespace Corvex_UI
