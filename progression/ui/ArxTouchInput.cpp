/*
 * Turns touch sticks, on-screen buttons and the back key into calls on the player's tank and on
 * UIMainControl. Awake resolves the panel's own components, Start fits the visible controls to the
 * tank and the enabled features, and Update then polls the sticks each frame. The tank's button
 * handlers go through LivePlayer and do nothing without a player. On a focus loss, PauseReady
 * decides between opening a real pause and merely stopping time with the old scale remembered.
 */
#include "progression/ui/ArxTouchInput.h"

#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "core/framework/hooks/HookSlot.h"
#include "platform/input/Input.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"
#include "platform/ui/EventSystem.h"
#include "progression/ui/LevelPerkMenu.h"
#include "progression/ui/UIMainControl.h"
#include "progression/ui/WeaponAbilityTab.h"
#include "run/request/InGameControler.h"

namespace Corvex_UI {

RS_REGISTER_COMPONENT(ArxTouchInput);

namespace {

// False both without a run controller and while its flag is off, so callers need no null test of
// their own.
bool PauseReady() {
    const InGameControler* run = InGameControler::Instance.get();
    return run && run->PauseReady;
}

void ShowIf(const rs::Ref<rs::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

void ArxTouchInput::Awake() {
    instance = this;
    thisObj = gameObject();
    rectT = GetComponent<rs::RectTransform>();
    canvasGroup = GetComponent<rs::CanvasGroup>();
    // The fades in _Hide, _Show and OnWeaponAbilityTab work on this group, so one is added when
    // the object was authored without it.
    if (!canvasGroup) {
        canvasGroup = gameObject()->AddComponent<rs::CanvasGroup>();
    }
    transform()->SetLocalPosition(glm::vec3(0.0f));
    if (menuButton) {
        menuButton->onClick.Add(this, &ArxTouchInput::OnMenuButton);
    }
}

void ArxTouchInput::OnDestroy() {
    // Only the panel that still holds the slot empties it: if another panel's Awake has taken it
    // since, that newer reference must survive this one's destruction.
    if (instance.get() == this) {
        instance = nullptr;
    }
}

// Appends to listPopup, for each name, the first object in the world that bears it and is not
// about to be destroyed. A name without a match adds nothing.
void ArxTouchInput::JoinNamedPopups() {
    for (const std::string& name : listPopupNames) {
        for (const auto& object : rs::World::Current()->objects()) {
            if (object->name() == name && !object->destroyPending()) {
                listPopup.emplace_back(object.get());
                break;
            }
        }
    }
}

void ArxTouchInput::Start() {
    JoinNamedPopups();
    player = Corvex::GameControl::GetPlayer();
    // A tank with a rotating turret fires through the aiming stick in Update, so it gets the stick
    // and loses the fire button. Without such a turret, or with no player found yet, it is the
    // other way round.
    const bool turret = player && player->enableTurretRotate;
    if (joystickAim && joystickAim->transform()->parent()) {
        joystickAim->transform()->parent()->gameObject()->SetActive(turret);
    }
    ShowIf(fireButton, !turret);
    // These two checks only hide. When the feature is enabled, the button keeps the active state
    // it was authored with.
    if (!UIMainControl::EnableItemSelectTab()) {
        ShowIf(weaponAbilityTabButton, false);
    }
    if (!Corvex::HookSlot<LevelPerkMenu>::Get().Enabled()) {
        ShowIf(levelPerkButton, false);
    }
}

// An Escape that a shown panel took (the topmost panel answers it) is not the run's.
bool ArxTouchInput::BackKeyDown() {
    const bool escape = rs::Input::GetKeyDown(rs::KeyCode::Escape) && !rs::EventSystem::Current().backTaken();
    return escape || rs::Input::GetButtonDown("Cancel");
}

void ArxTouchInput::Update() {
    // The player may not exist yet when Start runs, so the lookup is repeated each frame until it
    // succeeds.
    if (!player) {
        player = Corvex::GameControl::GetPlayer();
        if (!player) {
            return;
        }
    }
    // From here on a destroyed tank blocks the back key as well as the sticks, because both are
    // handled further down.
    if (player->IsDestroyed()) {
        return;
    }
    if (BackKeyDown()) {
        CheckClose();
    }
    // A stick at rest makes no call at all rather than a move by zero, so one resting stick does
    // not disturb what the other sends.
    if (TouchInput && TouchInput->GetMagnitude() > 0) {
        player->Move(TouchInput->value.x, TouchInput->value.y, false);
    }
    if (joystickMove && joystickMove->GetMagnitude() > 0) {
        player->Move(joystickMove->value.x, joystickMove->value.y, false);
    }
    if (joystickAim && joystickAim->GetMagnitude() > 0) {
        player->AimTurretDPad(joystickAim->value.x, joystickAim->value.y);
        player->FireWeapon();
    }
}

// The menu is tested before PauseReady, so the key that opened the pause also closes it, whatever
// the flag says by then. With no menu showing and the run not ready, the key does nothing.
void ArxTouchInput::CheckClose() {
    if (PauseMenu && PauseMenu->gameObject()->activeInHierarchy()) {
        PauseMenu->OnResumeButton();
        rs::DevLog().info("resume");
    } else if (PauseReady()) {
        UIMainControl::PauseGame();
    }
}

// Empty references are skipped, and a popup under an inactive parent does not count as shown.
bool ArxTouchInput::PopupShown() const {
    for (const rs::Ref<rs::GameObject>& popup : listPopup) {
        if (popup && popup->activeInHierarchy()) {
            return true;
        }
    }
    return false;
}

void ArxTouchInput::OnApplicationFocus(bool focused) {
    const bool ready = PauseReady();
    if (focused) {
        // Restores time only while the run is still not pausable. If it became ready in the
        // meantime, the remembered scale is dropped unused and time is left as it is.
        if (!ready) {
            // The scale in force before the loss: a popup that had stopped time stays stopped.
            rs::Time::SetTimeScale(scaleBeforeFocusLoss_.value_or(1.0f));
        }
        scaleBeforeFocusLoss_.reset();
        return;
    }
    // Before the run can be paused, time is stopped directly: a scale of 0.5 is stored, set to 0
    // and put back to 0.5 on return. Once it can be paused, the normal pause is used, unless a
    // popup is already showing.
    if (!ready) {
        scaleBeforeFocusLoss_ = rs::Time::timeScale();
        rs::Time::SetTimeScale(0);
    } else if (!PopupShown()) {
        UIMainControl::PauseGame();
    }
}

Corvex::UnitPlayer* ArxTouchInput::LivePlayer() const {
    return player ? player.get() : nullptr;
}

void ArxTouchInput::OnMenuButton() {
    UIMainControl::PauseGame();
}

void ArxTouchInput::OnMenuResume() {
    UIMainControl::ResumeGame();
}

void ArxTouchInput::OnFireButton() {
    if (Corvex::UnitPlayer* tank = LivePlayer()) {
        tank->FireWeapon();
    }
}

void ArxTouchInput::OnReloadButton() {
    if (Corvex::UnitPlayer* tank = LivePlayer()) {
        tank->Reload();
    }
}

void ArxTouchInput::OnAbilityButton() {
    if (Corvex::UnitPlayer* tank = LivePlayer()) {
        tank->FireAbility();
    }
}

void ArxTouchInput::OnAbilityButtonAlt() {
    if (Corvex::UnitPlayer* tank = LivePlayer()) {
        tank->FireAbilityAlt();
    }
}

void ArxTouchInput::OnPrevWeapon() {
    if (Corvex::UnitPlayer* tank = LivePlayer()) {
        tank->ScrollWeapon(-1);
    }
}

void ArxTouchInput::OnNextWeapon() {
    if (Corvex::UnitPlayer* tank = LivePlayer()) {
        tank->ScrollWeapon(1);
    }
}

void ArxTouchInput::OnWeaponAbilityTab() {
    WeaponAbilityTab& tab = Corvex::HookSlot<WeaponAbilityTab>::Get();
    if (tab.IsOn()) {
        tab.TurnTabOff();
    } else {
        tab.TurnTabOn();
        // Only opening the tab fades this panel; the closing branch does not fade it back in.
        UIMainControl::FadeOut(canvasGroup.get(), kFadeDuration, thisObj.get());
    }
}

void ArxTouchInput::OnLevelPerkButton() {
    UIMainControl::ToggleLevelPerkMenu();
}

void ArxTouchInput::_Hide() {
    UIMainControl::FadeOut(canvasGroup.get(), kFadeDuration, thisObj.get());
}

void ArxTouchInput::_Show() {
    UIMainControl::FadeIn(canvasGroup.get(), kFadeDuration, thisObj.get());
}

}  // namespace Corvex_UI
