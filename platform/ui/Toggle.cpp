/*
 * Keeps an on/off flag and mirrors it onto the check graphic, which is updated before listeners
 * are told.
 */
#include "platform/ui/Toggle.h"

#include "platform/runtime/ComponentRegistry.h"
#include "platform/ui/Graphic.h"

namespace rs {

RS_REGISTER_COMPONENT(Toggle);

void Toggle::Awake() {
    Selectable::Awake();
    ShowCheck();
}

void Toggle::SetIsOn(bool on, bool notify) {
    // Setting the current state again raises nothing, so a listener that writes it back cannot
    // loop.
    if (on == isOn_) {
        return;
    }
    isOn_ = on;
    ShowCheck();
    if (notify) {
        onValueChanged.Raise(isOn_);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) {
        SetIsOn(!isOn_);
    }
}

void Toggle::ShowCheck() {
    if (Graphic* check = graphic.get()) {
        check->SetEnabled(isOn_);
    }
}

}  // namespace rs
