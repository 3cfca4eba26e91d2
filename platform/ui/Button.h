#pragma once

#include "platform/runtime/Event.h"
#include "platform/ui/Selectable.h"

namespace rs {

// Raises onClick when pressed and released over it, or confirmed from the keys or the pad, while
// interactable.
class Button : public Selectable, public IPointerClickHandler {
    RS_COMPONENT(Button, Selectable)
public:
    RS_FIELDS()

    Event<> onClick;

    void OnPointerClick(PointerEventData& data) override;
    // The keys or the pad confirm it as a click does.
    void OnSubmit() override { Press(); }
    // Clicks it from code, with the same interactable check as a pointer.
    void Press();
};

}  // namespace rs
