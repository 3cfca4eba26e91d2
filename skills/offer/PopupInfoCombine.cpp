/*
 * Starts a kShownSeconds wait at each enabling, after which the popup deactivates its own object.
 */
#include "skills/offer/PopupInfoCombine.h"

#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(PopupInfoCombine);

void PopupInfoCombine::OnEnable() {
    StartRoutine(HideLater());
}

rs::Routine PopupInfoCombine::HideLater() {
    co_await rs::WaitForSeconds{kShownSeconds};
    gameObject()->SetActive(false);
}
