#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/DynamicJoystick.h"
#include "progression/ui/JoystickValueHolder.h"

namespace Corvex_UI {

// Feeds the movement holder on a desktop: the dynamic stick's reports (the mouse is a touch on it)
// and the raw "Horizontal"/"Vertical" axes of keys and pad, at most 1 long, each frame while off
// rest and (0, 0) once on release, through the same call the stick makes.
class StickAxisSource : public rs::Component {
    RS_COMPONENT(StickAxisSource, rs::Component)
public:
    rs::Ref<rs::DynamicJoystick> joystick;
    rs::Ref<JoystickValueHolder> holder;
    RS_FIELDS(RS_F(joystick), RS_F(holder))

    // The axes' vector clamped to length 1.
    static glm::vec2 AxisVector();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool axesOffRest_ = false;
};

}  // namespace Corvex_UI
