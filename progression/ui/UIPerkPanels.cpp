/*
 * Null-tolerant helpers for the perk tabs: each one skips its work when the label, image, object
 * or button it would change is missing.
 */
#include "progression/ui/UIPerkPanels.h"

#include "core/framework/UnitPlayer.h"
#include "platform/runtime/GameObject.h"
#include "progression/PlayerPerk.h"
#include "progression/PlayerProgression.h"

namespace Corvex_UI {

Corvex_Progression::PlayerPerk* UIPerkPanels::StoreOf(const Corvex::UnitPlayer* tank) {
    // The cast gives null when the tank holds another kind of store, so callers test one pointer
    // for both a missing tank and an unsuitable store.
    return tank ? dynamic_cast<Corvex_Progression::PlayerPerk*>(tank->GetPlayerPerk()) : nullptr;
}

Corvex_Progression::PlayerProgression* UIPerkPanels::ProgressionOf(const Corvex::UnitPlayer* tank) {
    return tank ? dynamic_cast<Corvex_Progression::PlayerProgression*>(tank->GetPlayerProgression())
                : nullptr;
}

void UIPerkPanels::SetText(const rs::Ref<rs::Text>& label, const std::string& text) {
    if (label) {
        label->text = text;
    }
}

void UIPerkPanels::SetIcon(const UIObject& entry, const std::string& icon) {
    // An empty icon name leaves the sprite the entry already has.
    if (entry.imgIcon && !icon.empty()) {
        entry.imgIcon->SetSprite(icon);
    }
}

void UIPerkPanels::ShowIf(const rs::Ref<rs::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void UIPerkPanels::SetInteractable(const UIButton& entry, bool interactable) {
    if (entry.button) {
        entry.button->SetInteractable(interactable);
    }
}

}  // namespace Corvex_UI
