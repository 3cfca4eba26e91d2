/*
 * Turns key presses, framework events and calls from other panels into pause, menu, fade and tank
 * actions. Update reapplies the canvas scale rule when the width has changed, then runs
 * KeyboardStep, which handles the back key first and reaches DriveTank only while the game is
 * playing with no time-stopping panel open. The static pause, menu and fade calls go through one
 * shared instance and do nothing without it. Closing steps are routines that wait in real seconds,
 * because the time scale may be 0 while they run.
 */
#include "progression/ui/UIMainControl.h"

#include "core/framework/Arx.h"
#include "core/framework/CameraControl.h"
#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "core/framework/hooks/HookSlot.h"
#include "platform/input/Input.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/window/Screen.h"
#include "progression/ui/ArxTouchInput.h"
#include "progression/ui/LevelPerkMenu.h"
#include "progression/ui/TimeStopPanels.h"
#include "progression/ui/UIMessage.h"
#include "progression/ui/UIPauseMenu.h"

namespace Corvex_UI {

RS_REGISTER_COMPONENT(UIMainControl);

namespace {

constexpr float kBlurOn = 2;
constexpr float kGameOverLogDelay = 0.1f;

// Fetches the menu from its hook slot on each call, so the controller depends on the LevelPerkMenu
// interface alone and not on the concrete menu class.
LevelPerkMenu& Menu() {
    return Corvex::HookSlot<LevelPerkMenu>::Get();
}

}  // namespace

void UIMainControl::Awake() {
    instance = this;
}

void UIMainControl::OnDestroy() {
    // Another controller may have put itself in instance during its own Awake, so the reference is
    // cleared only while it still names this one.
    if (instance.get() == this) {
        instance = nullptr;
    }
}

void UIMainControl::OnEnable() {
    // The component is the key for all three handlers, and OnDisable removes them by that key. Two
    // of them capture this, so a handler left registered could run on a destroyed controller.
    Corvex::Arx::onGameOverE.Add(this, [this](bool won) { StartRoutine(GameOverRoutine(won)); });
    Corvex::Arx::onGameMessageE.Add(this, [this](const std::string& text) { _OnGameMessage(text); });
    Corvex::Arx::onPlayerRespawnedE.Add(this,
                                        [] { Menu().OnPlayerRespawn(Corvex::GameControl::GetPlayer()); });
}

void UIMainControl::OnDisable() {
    Corvex::Arx::onGameOverE.Remove(this);
    Corvex::Arx::onGameMessageE.Remove(this);
    Corvex::Arx::onPlayerRespawnedE.Remove(this);
}

void UIMainControl::Start() {
    if (limitScale) {
        LimitScale();
    }
}

void UIMainControl::LimitScale() {
    // Recorded before the scalers are set, so Update finds an equal width and does not apply the
    // rule every frame. A change of height alone triggers nothing.
    limitedForWidth_ = rs::Screen::width();
    const float screenWidth = static_cast<float>(limitedForWidth_);
    for (const rs::Ref<rs::CanvasScaler>& scaler : scalerList) {
        if (scaler) {
            // A canvas with a reference width of 1920 scales with a 1280 screen, but keeps
            // constant pixel size at 1920 or 2560, because the comparison is strict.
            scaler->uiScaleMode = scaler->referenceResolution.x > screenWidth
                                      ? rs::CanvasScaler::ScaleMode::ScaleWithScreenSize
                                      : rs::CanvasScaler::ScaleMode::ConstantPixelSize;
        }
    }
}

float UIMainControl::GetScaleFactor() {
    // The first scaler speaks for all canvases; 1 is the neutral answer when there is no
    // controller, no list or no first entry.
    if (!instance || instance->scalerList.empty() || !instance->scalerList.front()) {
        return 1;
    }
    const glm::vec2 screen(static_cast<float>(rs::Screen::width()), static_cast<float>(rs::Screen::height()));
    return instance->scalerList.front()->GetScaleFactor(screen);
}

void UIMainControl::PauseGame() {
    if (instance) {
        instance->_PauseGame();
    }
}
void UIMainControl::ResumeGame() {
    if (instance) {
        instance->_ResumeGame();
    }
}
void UIMainControl::TogglePause() {
    if (instance) {
        instance->_TogglePause();
    }
}
void UIMainControl::ToggleLevelPerkMenu() {
    if (instance) {
        instance->_ToggleLevelPerkMenu();
    }
}
void UIMainControl::ShowLevelPerkMenu() {
    if (instance) {
        instance->_ShowLevelPerkMenu();
    }
}
void UIMainControl::CloseLevelPerkMenu() {
    if (instance) {
        instance->_CloseLevelPerkMenu();
    }
}
void UIMainControl::OnGameMessage(const std::string& text) {
    if (instance) {
        instance->_OnGameMessage(text);
    }
}

void UIMainControl::_TogglePause() {
    // The two tests are separate because the game can be in neither state; the toggle then does
    // nothing.
    if (Corvex::GameControl::IsGamePlaying()) {
        _PauseGame();
    } else if (Corvex::GameControl::IsGamePaused()) {
        _ResumeGame();
    }
}

void UIMainControl::_PauseGame() {
    Corvex::GameControl::PauseGame();
    UIPauseMenu::Show();
    rs::Time::SetTimeScale(0);
}

void UIMainControl::_ResumeGame() {
    StartRoutine(ResumeRoutine());
}

rs::Routine UIMainControl::ResumeRoutine() {
    // The state changes back at once, while the time scale is left alone for another 0.25 real
    // seconds. A wait in game time would never end here, since pausing set the scale to 0.
    Corvex::GameControl::ResumeGame();
    co_await WaitForRealSeconds(kFadeDuration);
    // Only a panel's own close restarts time under it.
    if (!TimeStopPanels::AnyOpen()) {
        rs::Time::SetTimeScale(1);
    }
}

void UIMainControl::_ToggleLevelPerkMenu() {
    if (Corvex::GameControl::IsGamePlaying()) {
        _ShowLevelPerkMenu();
    } else if (Corvex::GameControl::IsGamePaused()) {
        _CloseLevelPerkMenu();
    }
}

void UIMainControl::_ShowLevelPerkMenu() {
    Corvex::CameraControl::FadeBlur(uiBlurEffect.get(), 0, kBlurOn);
    Corvex::CameraControl::TurnBlurOn();
    TimeStopPanels::Open(*this, true);
    Menu().Show();
}

void UIMainControl::_CloseLevelPerkMenu() {
    StartRoutine(CloseMenuRoutine());
}

rs::Routine UIMainControl::CloseMenuRoutine() {
    Corvex::CameraControl::FadeBlur(uiBlurEffect.get(), kBlurOn, 0);
    Corvex::CameraControl::TurnBlurOff();
    // The menu starts to hide first, and the time-stop panel is closed kFadeDuration later. The
    // wait counts real seconds, so it ends even while time stands still.
    Menu().Hide();
    co_await WaitForRealSeconds(kFadeDuration);
    TimeStopPanels::Close(*this, true);
}

rs::Routine UIMainControl::GameOverRoutine(bool won) {
    co_await WaitForRealSeconds(kGameOverLogDelay);
    rs::DevLog().info("game over, won: {}", won);
}

void UIMainControl::_OnGameMessage(const std::string& text) {
    // An all-zero colour tells UIMessage to use the colour of its own template text.
    UIMessage::Display(text, glm::vec4(0.0f));
}

void UIMainControl::PrevWeapon() {
    if (Corvex::UnitPlayer* tank = Corvex::GameControl::GetPlayer()) {
        tank->ScrollWeapon(-1);
    }
}

void UIMainControl::NextWeapon() {
    if (Corvex::UnitPlayer* tank = Corvex::GameControl::GetPlayer()) {
        tank->ScrollWeapon(1);
    }
}

void UIMainControl::FadeIn(rs::CanvasGroup* group, float duration, rs::GameObject* object) {
    if (instance && group) {
        instance->StartRoutine(FadeRoutine(group, 1.0f / duration, object, true));
    }
}

void UIMainControl::FadeOut(rs::CanvasGroup* group, float duration, rs::GameObject* object) {
    if (instance && group) {
        instance->StartRoutine(FadeRoutine(group, 1.0f / duration, object, false));
    }
}

// The rate is the inverse of the duration: a fade of 0.5 seconds has rate 2, so after 0.25 seconds
// t is 0.5. The alpha follows t and not the group's current value, so a fade in starts at 0 and a
// fade out at 1.
rs::Routine UIMainControl::FadeRoutine(rs::Ref<rs::CanvasGroup> group, float rate,
                                       rs::Ref<rs::GameObject> object, bool fadingIn) {
    // Switched on in the same step that writes alpha 0 below, before the first wait, so the object
    // is not drawn at its earlier alpha.
    if (fadingIn && object) {
        object->SetActive(true);
    }
    const float start = rs::Time::realtimeSinceStartup();
    float t = 0;
    while (t < 1) {
        // The group may disappear between frames. The routine then ends without switching the
        // object off, even in a fade out.
        if (!group) {
            co_return;
        }
        group->alpha = fadingIn ? t : 1 - t;
        co_await rs::NextFrame();
        t = (rs::Time::realtimeSinceStartup() - start) * rate;
    }
    // The loop exits once t reaches 1 without writing that value, so the exact end alpha is set
    // here. The group is tested again because it may have gone during the last wait.
    if (group) {
        group->alpha = fadingIn ? 1.0f : 0.0f;
    }
    if (!fadingIn && object) {
        object->SetActive(false);
    }
}

rs::Routine UIMainControl::WaitForRealSeconds(float seconds) {
    const float start = rs::Time::realtimeSinceStartup();
    // Compares clock readings instead of adding up frame times, so the time scale has no effect.
    // The wait ends on the first frame at or past the target, and zero or negative seconds return
    // without waiting a frame.
    while (rs::Time::realtimeSinceStartup() < start + seconds) {
        co_await rs::NextFrame();
    }
}

int UIMainControl::RealTouchCount() {
    int fingers = 0;
    for (const rs::Touch& touch : rs::Input::state().touches()) {
        fingers += touch.fingerId != rs::InputState::kMouseFinger ? 1 : 0;
    }
    return fingers;
}

void UIMainControl::Update() {
    // A desktop window can be resized: the scale rule of the first frame holds for the new width.
    if (limitScale && rs::Screen::width() != limitedForWidth_) {
        LimitScale();
    }
    if (enableMouseNKeyInput) {
        KeyboardStep();
    }
}

void UIMainControl::KeyboardStep() {
    // Beside a touch panel the back key is the panel's, so one press never pauses and resumes.
    const bool panelOwnsBackKey = static_cast<bool>(ArxTouchInput::instance);
    // An Escape that a shown panel took (the topmost panel answers it) is not the pause's.
    const bool escape = rs::Input::GetKeyDown(rs::KeyCode::Escape) && !Corvex::GameControl::IsGameOver() &&
                        !rs::EventSystem::Current().backTaken();
    if (!panelOwnsBackKey && (rs::Input::GetButtonDown("Cancel") || escape)) {
        BackKey();
    }
    // Nothing drives or fires under a panel that stops time, whatever the battle state says.
    if (!Corvex::GameControl::IsGamePlaying() || TimeStopPanels::AnyOpen()) {
        return;
    }
    DriveTank();
}

// With a panel that stops time open the back key is that panel's: the topmost one closes.
void UIMainControl::BackKey() {
    if (TimeStopPanels::AnyOpen()) {
        rs::EventSystem::Current().Back();
    } else {
        _TogglePause();
    }
}

void UIMainControl::DriveTank() {
    Corvex::UnitPlayer* tank = Corvex::GameControl::GetPlayer();
    // One real finger on the screen suspends all keyboard and mouse driving, and the scroll
    // cooldown below stops counting down too.
    if (!tank || tank->IsDestroyed() || RealTouchCount() > 0) {
        return;
    }
    const bool boosting = rs::Input::GetKey(rs::KeyCode::LeftShift);
    if (rs::Input::GetButton("Horizontal") || rs::Input::GetButton("Vertical")) {
        tank->Move(rs::Input::GetAxisRaw("Horizontal"), rs::Input::GetAxisRaw("Vertical"), boosting);
    }
    if (rs::Input::GetKey(rs::KeyCode::Space)) {
        tank->Brake();
    }
    // One wheel step is taken per cooldown. With frames of 0.04 seconds, scrollCD is set to 0.15
    // and falls to 0.11 in the same frame, then 0.07, 0.03 and -0.01, so the fourth frame after
    // the step can scroll again. It counts game time.
    if (rs::Input::GetAxisRaw("Mouse ScrollWheel") != 0 && scrollCD <= 0) {
        tank->ScrollWeapon(rs::Input::GetAxis("Mouse ScrollWheel") > 0 ? 1 : -1);
        scrollCD = kScrollCooldown;
    }
    scrollCD -= rs::Time::deltaTime();
    tank->AimTurretMouse(rs::Input::mousePosition());
    const bool fireDown = rs::Input::GetMouseButtonDown(0) || rs::Input::GetButtonDown("Fire1");
    const bool fireHeld = rs::Input::GetMouseButton(0) || rs::Input::GetButton("Fire1");
    // A new press fires once for any weapon; holding the button repeats only while ContinousFire()
    // is true.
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
    // KeyboardStep lets this method run only while the game is playing, so from here the toggle
    // takes its opening branch.
    if (Menu().Enabled() && rs::Input::GetKeyDown(rs::KeyCode::C)) {
        ToggleLevelPerkMenu();
    }
}

}  // namespace Corvex_UI
