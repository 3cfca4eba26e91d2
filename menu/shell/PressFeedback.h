#pragma once

#include <functional>

#include "platform/runtime/Component.h"
#include "platform/ui/PointerHandlers.h"

// The pointer-event handler a menu button gets for its press feedback: down and up are handed to
// the owner that attached it.
class PressFeedback : public rs::Component, public rs::IPointerDownHandler, public rs::IPointerUpHandler {
    RS_COMPONENT(PressFeedback, rs::Component)
public:
    RS_FIELDS()

    std::function<void(bool isDown)> onPress;

    void OnPointerDown(rs::PointerEventData& data) override;
    void OnPointerUp(rs::PointerEventData& data) override;

    // Scales the button to 0.85 while pressed and back to 1, in 0.15 s each way.
    static void Respond(rs::GameObject* button, bool isDown);
    // Gives the button the handler when it has none, answering with Respond.
    static void Attach(rs::GameObject* button);

    static constexpr float kPressedScale = 0.85f;
    static constexpr float kSeconds = 0.15f;
};
