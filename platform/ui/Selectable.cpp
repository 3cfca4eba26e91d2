/*
 * Derives one of four looks from the interactable flag, the canvas groups, the pointer flags and
 * the event system's highlighted control, then paints it on the target graphic and the frame. The
 * pointer handlers change a flag and call ApplyLook, which works the state out afresh, so no
 * stored look can go stale. Update in the header repeats ApplyLook and so picks up changes that
 * reach no handler, such as a canvas group being switched off.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace rs {

void Selectable::Awake() {
    if (!targetGraphic) {
        targetGraphic = GetComponent<Graphic>();
    }
    ApplyLook();
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::SetInteractable(bool value) {
    interactable = value;
    ApplyLook();
}

Selectable::State Selectable::currentState() const {
    // The order of the tests is the priority: a control disabled while held shows as disabled, and
    // a held one as pressed although it is also hovered.
    if (!IsInteractable()) {
        return State::Disabled;
    }
    if (pressed_) {
        return State::Pressed;
    }
    const bool navigatedTo = EventSystem::Current().highlighted() == this;
    return hovered_ || navigatedTo ? State::Highlighted : State::Normal;
}

void Selectable::ApplyLook() {
    ShowFrame(currentState() == State::Highlighted);
    Graphic* graphic = targetGraphic.get();
    if (!graphic) {
        return;
    }
    switch (currentState()) {
        case State::Normal:
            graphic->SetStateTint(colors.normalColor);
            break;
        case State::Highlighted:
            graphic->SetStateTint(colors.highlightedColor);
            break;
        case State::Pressed:
            graphic->SetStateTint(colors.pressedColor);
            break;
        case State::Disabled:
            graphic->SetStateTint(colors.disabledColor);
            break;
    }
}

void Selectable::ShowFrame(bool shown) {
    if (highlightFrame && highlightFrame->activeSelf() != shown) {
        highlightFrame->SetActive(shown);
    }
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    ApplyLook();
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    ApplyLook();
}

void Selectable::OnPointerDown(PointerEventData&) {
    // A press on a control that is not interactable is not recorded, so enabling it with the
    // pointer still down does not make it look pressed.
    pressed_ = IsInteractable();
    ApplyLook();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyLook();
}

void Selectable::OnDisable() {
    // Without this reset a control enabled again later would still look pressed or hovered.
    pressed_ = false;
    hovered_ = false;
    ApplyLook();
}

}  // namespace rs
