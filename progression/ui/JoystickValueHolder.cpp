#include "progression/ui/JoystickValueHolder.h"

#include "platform/runtime/Application.h"
#include "platform/runtime/ComponentRegistry.h"
#include "run/InGameControler.h"

namespace Corvex_UI {

RS_REGISTER_COMPONENT(JoystickValueHolder);

void JoystickValueHolder::Start() {
    rs::Application::SetTargetFrameRate(kTargetFrameRate);
}

void JoystickValueHolder::DynamicJoystickMovement(const glm::vec2& vector) {
    const InGameControler* run = InGameControler::Instance.get();
    if (run && run->IsMoveReady) {
        value = vector;
    }
}

}  // namespace Corvex_UI
