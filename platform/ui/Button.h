#pragma once

#include "platform/runtime/Event.h"
#include "platform/ui/Selectable.h"

namespace rs {

// Raises onClick when pressed and released over it while interactable.
class Button : public Selectable, public IPointerClickHandler {
    RS_COMPONENT(Button, Selectable)
public:
    RS_FIELDS()

    Event<> onClick;

    void OnPointerClick(PointerEventData& data) override;
    // Clicks it from code, with the same interactable check as a pointer.
    void Press();
};

}  // namespace rs
