/*
 * Links the button on its own object to OpenCombineSkill of panel; without a Button or a panel a
 * tap does nothing.
 */
#include "skills/offer/CombineListButton.h"

#include "platform/runtime/ComponentRegistry.h"
#include "platform/ui/Button.h"

RS_REGISTER_COMPONENT(CombineListButton);

void CombineListButton::Awake() {
    if (auto* button = GetComponent<rs::Button>()) {
        button->onClick.Add(this, &CombineListButton::OnClick);
    }
}

void CombineListButton::OnClick() {
    if (panel) {
        panel->OpenCombineSkill();
    }
}
