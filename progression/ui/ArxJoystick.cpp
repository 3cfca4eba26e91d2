#include "progression/ui/ArxJoystick.h"

#include "platform/runtime/ComponentRegistry.h"
#include "platform/ui/PointerEventData.h"

namespace Corvex {

RS_REGISTER_COMPONENT(ArxJoystick);

void ArxJoystick::Awake() {
    rectT = GetComponent<rs::RectTransform>();
}

void ArxJoystick::Start() {
    // The interface is drawn in screen space, so the knob's world position is its screen point.
    screenPos = transform()->position();
}

void ArxJoystick::OnPointerDown(rs::PointerEventData& /*data*/) {}

void ArxJoystick::OnDrag(rs::PointerEventData& data) {
    value = data.position - glm::vec2(screenPos);
    transform()->SetLocalPosition({value, 0.0f});
}

void ArxJoystick::OnPointerUp(rs::PointerEventData& /*data*/) {
    transform()->SetLocalPosition(glm::vec3(0.0f));
    value = glm::vec2(0.0f);
}

}  // namespace Corvex
