/*
 * Turns the current frame's input into calls on the player tank. Nothing is read unless the game
 * is playing, the tank exists and is alive, and no touch is down. Movement and braking come first,
 * then weapon scrolling, aiming, and the fire, ability and reload buttons. Aiming precedes firing,
 * so a shot follows this frame's pointer position.
 */
#include "app/sandbox/SandboxInput.h"

#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "platform/input/Input.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Time.h"

RS_REGISTER_COMPONENT(SandboxInput);

namespace {

constexpr float kScrollPause = 0.15f;

}  // namespace

void SandboxInput::Update() {
    if (!Corvex::GameControl::IsGamePlaying()) {
        return;
    }
    Corvex::UnitPlayer* tank = Corvex::GameControl::GetPlayer();
    if (!tank || tank->IsDestroyed() || rs::Input::touchCount() > 0) {
        return;
    }
    const bool boosting = rs::Input::GetKey(rs::KeyCode::LeftShift);
    if (rs::Input::GetButton("Horizontal") || rs::Input::GetButton("Vertical")) {
        tank->Move(rs::Input::GetAxisRaw("Horizontal"), rs::Input::GetAxisRaw("Vertical"), boosting);
    }
    if (rs::Input::GetKey(rs::KeyCode::Space)) {
        tank->Brake();
    }
    // One turn of the wheel can report over several frames, so a pause follows a change of weapon.
    // With frames of 0.06 s, scrollCD goes from 0.15 to 0.09, 0.03 and -0.03, and the fourth frame
    // may scroll again.
    if (rs::Input::GetAxisRaw("Mouse ScrollWheel") != 0 && scrollCD <= 0) {
        tank->ScrollWeapon(rs::Input::GetAxis("Mouse ScrollWheel") > 0 ? 1 : -1);
        scrollCD = kScrollPause;
    }
    // Runs on past zero, which the test above accepts; the early returns skip it, so the pause
    // does not run down during them.
    scrollCD -= rs::Time::deltaTime();
    tank->AimTurretMouse(rs::Input::mousePosition());
    const bool fireDown = rs::Input::GetMouseButtonDown(0) || rs::Input::GetButtonDown("Fire1");
    const bool fireHeld = rs::Input::GetMouseButton(0) || rs::Input::GetButton("Fire1");
    // A new press fires with any weapon, but holding the button repeats only for one that reports
    // ContinousFire.
    if (fireDown || (fireHeld && tank->ContinousFire())) {
        tank->FireWeapon();
    }
    if (rs::Input::GetMouseButtonDown(1) || rs::Input::GetButtonDown("Fire2")) {
        tank->FireAbility();
    }
    if (rs::Input::GetMouseButtonDown(2) || rs::Input::GetButtonDown("Fire3")) {
        tank->FireAbilityAlt();
    }
    if (rs::Input::GetKeyDown(rs::KeyCode::R) || rs::Input::GetButtonDown("Jump")) {
        tank->Reload();
    }
}
