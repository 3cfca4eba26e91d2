#include "progression/ui/JoystickValueHolder.h"

#include "platform/runtime/Application.h"
#include "platform/runtime/ComponentRegistry.h"
#include "run/request/InGameControler.h"

namespace Corvex_UI {

RS_REGISTER_COMPONENT(JoystickValueHolder);

void JoystickValueHolder::Start() {
    rs::Application::SetTargetFrameRate(kTargetFrameRate);
    // The run's scene is built from several templates, so the controller learns of its stick here.
    if (InGameControler* run = InGameControler::Instance.get(); run && !run->TouchInput) {
        run->TouchInput = this;
    }
}

void JoystickValueHolder::DynamicJoystickMovement(const glm::vec2& vector) {
    const InGameControler* run = InGameControler::Instance.get();
    if (run && run->IsMoveReady) {
        value = vector;
    }
}

}  // namespace Corvex_UI
