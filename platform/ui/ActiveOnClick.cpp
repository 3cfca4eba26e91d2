/*
 * Subscribes to the click event of a Button on the same object and sets the target's active state
 * on each click.
 */
#include "platform/ui/ActiveOnClick.h"

#include "platform/runtime/ComponentRegistry.h"
#include "platform/ui/Button.h"

namespace rs {

RS_REGISTER_COMPONENT(ActiveOnClick);

void ActiveOnClick::Awake() {
    if (Button* button = gameObject()->GetComponent<Button>()) {
        button->onClick.Add(this, &ActiveOnClick::Apply);
    }
}

void ActiveOnClick::Apply() {
    if (target) {
        target->SetActive(active);
    }
}

}  // namespace rs
