#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"

namespace rs {

// On-screen stick that appears where a finger lands inside its area (this element's rectangle,
// which needs a raycast-target graphic). While held it reports, every frame, the finger's offset
// from the stick's centre divided by the handle range, at most 1 long; on release it reports
// exactly (0, 0) once and hides again.
class DynamicJoystick : public Component,
                        public IPointerDownHandler,
                        public IDragHandler,
                        public IPointerUpHandler {
    RS_COMPONENT(DynamicJoystick, Component)
public:
    Ref<RectTransform> background;  // child of the area; its centre is the stick's centre
    Ref<RectTransform> handle;      // child of the background
    float handleRange = 0;          // canvas units for a full tilt; half the background's width when 0
    float deadZone = 0;             // shorter vectors read as (0, 0)
    bool hideWhenReleased = true;
    RS_FIELDS(RS_F(background), RS_F(handle), RS_F(handleRange), RS_F(deadZone), RS_F(hideWhenReleased))

    Event<glm::vec2> onValueChanged;

    const glm::vec2& value() const { return value_; }
    float horizontal() const { return value_.x; }
    float vertical() const { return value_.y; }
    bool held() const { return pointerId_ != kNone; }

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    static constexpr int kNone = -1000;

    void Follow(const glm::vec2& screen);
    void Release();
    float Range() const;
    void ShowStick(bool shown);

    glm::vec2 value_{0.0f};
    glm::vec2 restPosition_{0.0f};
    int pointerId_ = kNone;
    bool restTaken_ = false;
};

}  // namespace rs
