/*
 * Awake subscribes the tap handler to the button on the same object, if there is one.
 */
#include "skills/offer/UiSkillCombineBtn.h"

#include "platform/runtime/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "skills/offer/SkillCombineManager.h"

RS_REGISTER_COMPONENT(UiSkillCombineBtn);

void UiSkillCombineBtn::Awake() {
    if (auto* button = GetComponent<rs::Button>()) {
        button->onClick.Add(this, &UiSkillCombineBtn::OnClickUiCombine);
    }
}

void UiSkillCombineBtn::OnClickUiCombine() {
    // _Manager is held as a plain Component, so the cast settles its type; a null or different
    // component drops the tap.
    auto* manager = dynamic_cast<SkillCombineManager*>(_Manager.get());
    if (manager != nullptr && _combineSkill != nullptr) {
        manager->ShowPopupInfo(*_combineSkill);
    }
}

void UiSkillCombineBtn::SetIcon(const rs::Ref<rs::UiImage>& image, const std::string& sprite) {
    if (image) {
        image->SetSprite(sprite);
    }
}
