#pragma once

#include <string>

#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"
#include "progression/ui/UIButton.h"

namespace Corvex {
class UnitPlayer;
}

namespace Corvex_Progression {
class PlayerPerk;
class PlayerProgression;
}  // namespace Corvex_Progression

namespace Corvex_UI {

// Small steps the menu's tabs share: the tank's stores, and texts, icons, marks and buttons that
// may be missing from an authored entry.
class UIPerkPanels {
public:
    static Corvex_Progression::PlayerPerk* StoreOf(const Corvex::UnitPlayer* tank);
    static Corvex_Progression::PlayerProgression* ProgressionOf(const Corvex::UnitPlayer* tank);
    static void SetText(const rs::Ref<rs::Text>& label, const std::string& text);
    static void SetIcon(const UIObject& entry, const std::string& icon);
    static void ShowIf(const rs::Ref<rs::GameObject>& object, bool shown);
    static void SetInteractable(const UIButton& entry, bool interactable);
};

}  // namespace Corvex_UI
