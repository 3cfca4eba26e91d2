/*
 * Turns pointer events into a scale animation. Attach stores a callback on the button's handler,
 * the down and up events call it, and Respond runs the tween.
 */
#include "menu/shell/PressFeedback.h"

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"
#include "platform/tween/Tweens.h"

RS_REGISTER_COMPONENT(PressFeedback);

void PressFeedback::OnPointerDown(rs::PointerEventData& /*data*/) {
    if (onPress) {
        onPress(true);
    }
}

void PressFeedback::OnPointerUp(rs::PointerEventData& /*data*/) {
    if (onPress) {
        onPress(false);
    }
}

void PressFeedback::Respond(rs::GameObject* button, bool isDown) {
    if (button == nullptr) {
        return;
    }
    // Ends the running tween first, so a quick release starts back from the current scale instead
    // of competing with the press animation.
    rs::Tweens::Kill(button->transform());
    rs::Tweens::Scale(button->transform(), isDown ? kPressedScale : 1.0f, kSeconds);
}

void PressFeedback::Attach(rs::GameObject* button) {
    if (button == nullptr) {
        return;
    }
    PressFeedback* handler = button->GetComponent<PressFeedback>();
    if (handler == nullptr) {
        handler = button->AddComponent<PressFeedback>();
    }
    // The captured raw pointer is the object that carries this handler, so the callback is stored
    // on the very button it scales.
    handler->onPress = [button](bool isDown) { Respond(button, isDown); };
}
