#pragma once

#include <optional>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "progression/ui/ArxJoystick.h"
#include "progression/ui/JoystickValueHolder.h"
#include "progression/ui/UIPauseMenu.h"

namespace Corvex {
class UnitPlayer;
}

namespace Corvex_UI {

// The run's touch panel: passes the sticks to the tank each frame, fires while the aiming stick is
// held, turns the back key into a pause or a resume and pauses on loss of focus.
class ArxTouchInput : public rs::Component {
    RS_COMPONENT(ArxTouchInput, rs::Component)
public:
    static constexpr float kFadeDuration = 0.25f;

    static inline rs::Ref<ArxTouchInput> instance;

    rs::Ref<Corvex::UnitPlayer> player;
    rs::Ref<JoystickValueHolder> TouchInput;
    rs::Ref<Corvex::ArxJoystick> joystickMove;
    rs::Ref<Corvex::ArxJoystick> joystickAim;
    rs::Ref<rs::GameObject> fireButton;
    rs::Ref<rs::GameObject> weaponAbilityTabButton;
    rs::Ref<rs::GameObject> levelPerkButton;
    rs::Ref<UIPauseMenu> PauseMenu;
    rs::Ref<rs::GameObject> thisObj;
    rs::Ref<rs::RectTransform> rectT;
    rs::Ref<rs::CanvasGroup> canvasGroup;
    std::vector<rs::Ref<rs::GameObject>> listPopup;
    RS_FIELDS(RS_F(TouchInput), RS_F(joystickMove), RS_F(joystickAim), RS_F(fireButton),
              RS_F(weaponAbilityTabButton), RS_F(levelPerkButton), RS_F(PauseMenu), RS_F(listPopup))

    void CheckClose();
    void OnApplicationFocus(bool focused) override;

    void OnMenuButton();
    void OnMenuResume();
    void OnFireButton();
    void OnReloadButton();
    void OnAbilityButton();
    void OnAbilityButtonAlt();
    void OnPrevWeapon();
    void OnNextWeapon();
    void OnWeaponAbilityTab();
    void OnLevelPerkButton();

    void _Hide();
    void _Show();

    // The back key: Escape or the pad's Back.
    static bool BackKeyDown();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Corvex::UnitPlayer* LivePlayer() const;
    bool PopupShown() const;

    std::optional<float> scaleBeforeFocusLoss_;
};

}  // namespace Corvex_UI
