/*
 * Sends BtnID through MyEventManager's choose-skill event when the card's button is clicked;
 * without a Button on its own object a tap does nothing.
 */
#include "skills/offer/BtnSelectSkill.h"

#include "core/services/MyEventManager.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/ui/Button.h"

RS_REGISTER_COMPONENT(BtnSelectSkill);

void BtnSelectSkill::Awake() {
    if (auto* button = GetComponent<rs::Button>()) {
        button->onClick.Add(this, &BtnSelectSkill::ClickBtn);
    }
}

void BtnSelectSkill::ClickBtn() {
    MyEventManager::OnChooseSkillEvent(BtnID);
}
