#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"

namespace Corvex {

// An on-screen stick: the knob follows the finger, without limit, and the value is the finger's
// offset from the knob's resting point in screen pixels.
class ArxJoystick : public rs::Component,
                    public rs::IPointerDownHandler,
                    public rs::IDragHandler,
                    public rs::IPointerUpHandler {
    RS_COMPONENT(ArxJoystick, rs::Component)
public:
    int limit = 50;
    glm::vec3 screenPos{0.0f};
    glm::vec2 value{0.0f};
    rs::Ref<rs::RectTransform> rectT;
    RS_FIELDS(RS_F(limit), RS_F(screenPos), RS_F(value))

    const glm::vec2& GetValue() const { return value; }
    float GetMagnitude() const { return glm::length(value); }

    void OnPointerDown(rs::PointerEventData& data) override;
    void OnDrag(rs::PointerEventData& data) override;
    void OnPointerUp(rs::PointerEventData& data) override;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Corvex
