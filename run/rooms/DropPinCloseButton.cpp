/*
 * Wires the button on its own object to Close, which allows pausing and then hides the board,
 * whose Update would otherwise forbid it again.
 */
#include "run/rooms/DropPinCloseButton.h"

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"

RS_REGISTER_COMPONENT(DropPinCloseButton);

void DropPinCloseButton::Awake() {
    if (rs::Button* button = GetComponent<rs::Button>()) {
        button->onClick.Add(this, &DropPinCloseButton::Close);
    }
}

void DropPinCloseButton::Close() {
    if (board) {
        board->CheckPauseReady();
        board->gameObject()->SetActive(false);
    }
}
