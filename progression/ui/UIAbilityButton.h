#pragma once

#include <vector>

#include "core/framework/db/Ability.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/RectTransform.h"
#include "progression/ui/UIButton.h"

namespace Corvex_UI {

// The buttons of the tank's abilities with their cooldowns and the selection marker: one button for
// the selected ability, or one per ability cloned from the first.
class UIAbilityButton : public rs::Component {
    RS_COMPONENT(UIAbilityButton, rs::Component)
public:
    bool singleButton = false;
    rs::Ref<rs::RectTransform> selectT;
    rs::Ref<rs::GameObject> buttonTemplate;
    std::vector<UIButton> buttonList;
    bool initiated = false;
    RS_FIELDS(RS_F(selectT), RS_F(buttonTemplate))

    void OnNewAbility(Corvex::Ability* ability, int replaceIndex);
    void OnSwitchAbility(Corvex::Ability* ability);
    void DisableAllButtons();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    rs::Routine Build();
    void MoveMarker();
    static void ShowCooldown(UIButton& button, const Corvex::Ability& ability);
    static void SetIcon(UIButton& button, const Corvex::Ability* ability);
};

}  // namespace Corvex_UI
