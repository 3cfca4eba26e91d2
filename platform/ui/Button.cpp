/*
 * Sends pointer clicks, submits and calls from code through Press, which holds the one check.
 */
#include "platform/ui/Button.h"

#include "platform/runtime/ComponentRegistry.h"

namespace rs {

RS_REGISTER_COMPONENT(Button);

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::Press() {
    if (isActiveAndEnabled() && IsInteractable()) {
        onClick.Raise();
    }
}

}  // namespace rs
