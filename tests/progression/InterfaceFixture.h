/*
 * Builds the run's interface in code on top of a levelled run, so that tests can drive it with
 * input and read the result. StartPlaying starts the run, registers the tank as the player, builds
 * the canvas with its panels and lets a few frames pass. Within the touch panel the stick feeds
 * the source, the source writes to the holder, and the touch input reads the holder. The screen
 * size, the event system and the mouse-as-touch setting are shared state, so set-up and tear-down
 * put them into a known condition.
 */
#pragma once

#include "ProgressionFixture.h"
#include "core/framework/Arx.h"
#include "platform/input/Input.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DynamicJoystick.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/Screen.h"
#include "progression/ui/ArxJoystick.h"
#include "progression/ui/ArxTouchInput.h"
#include "progression/ui/JoystickValueHolder.h"
#include "progression/ui/StickAxisSource.h"
#include "progression/ui/UIMainControl.h"
#include "progression/ui/UIPauseMenu.h"

namespace progression_test {

// The run's interface over the levelled run: the interface controller, the pause panel, and the
// touch panel with its holder, the dynamic stick (left half of an 800x600 screen) fed by the
// desktop source, and the framework's two sticks.
class InterfaceTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        rs::Screen::SetSize(800, 600);
        rs::EventSystem::Current().Reset();
        engine.AddSystem(&ui);
        // Counts refused shots: a pull that really fires raises no fail event and is not counted.
        Corvex::Arx::onFireFailE.Add(this, [this](const std::string&) { ++fireAttempts; });
    }
    void TearDown() override {
        Corvex::Arx::onFireFailE.Remove(this);
        rs::Input::SetMouseSimulatesTouch(false);
        ProgressionTest::TearDown();
        // The interface system is a member of this fixture, so the engine must let go of it before
        // the fixture is destroyed. It is removed after the base tear-down, so it is still
        // registered while that runs.
        engine.RemoveSystem(&ui);
        rs::EventSystem::Current().Reset();
    }

    static rs::RectTransform* Rect(const std::string& name, rs::Transform* parent) {
        return rs::GameObject::Create(name, parent)->AddComponent<rs::RectTransform>();
    }

    // The interface built as the run scene holds it; keyboard and mouse input off beside the panel.
    void BuildInterface(bool mouseAndKeys = false) {
        rs::GameObject* canvas = rs::GameObject::Create("Interface");
        canvas->AddComponent<rs::Canvas>();
        control = rs::GameObject::Create("UIMainControl", canvas->transform())
                      ->AddComponent<Corvex_UI::UIMainControl>();
        control->enableMouseNKeyInput = mouseAndKeys;
        control->enableItemSelectTab = false;

        rs::RectTransform* pauseRect = Rect("PausePanel", canvas->transform());
        pauseRect->Stretch();
        pause = pauseRect->gameObject()->AddComponent<Corvex_UI::UIPauseMenu>();

        rs::RectTransform* panelRect = Rect("TouchPanel", canvas->transform());
        // The panel stays inactive while its parts are added and wired, and is switched on as the
        // last step, so its components start with their references set.
        panelRect->gameObject()->SetActive(false);
        panelRect->Stretch();
        holder = panelRect->gameObject()->AddComponent<Corvex_UI::JoystickValueHolder>();
        rs::RectTransform* area = Rect("MoveArea", panelRect->transform());
        // The anchors span half the width and the full height, and a zero sizeDelta adds nothing
        // to them: 400 x 600 on this screen.
        area->SetAnchors({0, 0}, {0.5f, 1});
        area->sizeDelta = glm::vec2(0.0f);
        // Fully transparent, so the area has an image without showing one.
        area->gameObject()->AddComponent<rs::UiImage>()->color = glm::vec4(0.0f);
        rs::RectTransform* background = Rect("Background", area->transform());
        background->sizeDelta = {120, 120};
        rs::RectTransform* handle = Rect("Handle", background->transform());
        handle->sizeDelta = {50, 50};
        stick = area->gameObject()->AddComponent<rs::DynamicJoystick>();
        stick->background = background;
        stick->handle = handle;
        rs::RectTransform* aimGroup = Rect("AimGroup", panelRect->transform());
        aimStick = Rect("AimStick", aimGroup->transform())->gameObject()->AddComponent<Corvex::ArxJoystick>();
        moveStick =
            Rect("MoveStick", panelRect->transform())->gameObject()->AddComponent<Corvex::ArxJoystick>();
        source = panelRect->gameObject()->AddComponent<Corvex_UI::StickAxisSource>();
        source->joystick = stick;
        source->holder = holder;
        panel = panelRect->gameObject()->AddComponent<Corvex_UI::ArxTouchInput>();
        panel->TouchInput = holder;
        panel->joystickMove = moveStick;
        panel->joystickAim = aimStick;
        panel->PauseMenu = pause;
        popup = rs::GameObject::Create("CardPopup", canvas->transform());
        popup->SetActive(false);
        // Registered while hidden; a test shows the popup when it wants one open.
        panel->listPopup.emplace_back(popup);
        panelRect->gameObject()->SetActive(true);
    }

    // A levelled run under way with its interface; the run lets the back key and focus pause.
    void StartPlaying(bool mouseAndKeys = false) {
        StartLevelledRun();
        // The player is set before the interface is built, so the controls find a tank from their
        // first frame.
        Corvex::GameControl::SetPlayer(tank);
        BuildInterface(mouseAndKeys);
        Frames(3);
        run->PauseReady = true;
    }

    // This is the pause panel; the member named panel is the touch panel.
    bool PanelShown() const { return pause->gameObject()->activeSelf(); }

    rs::UiSystem ui;
    Corvex_UI::UIMainControl* control = nullptr;
    Corvex_UI::UIPauseMenu* pause = nullptr;
    Corvex_UI::JoystickValueHolder* holder = nullptr;
    Corvex_UI::StickAxisSource* source = nullptr;
    Corvex_UI::ArxTouchInput* panel = nullptr;
    rs::DynamicJoystick* stick = nullptr;
    Corvex::ArxJoystick* aimStick = nullptr;
    Corvex::ArxJoystick* moveStick = nullptr;
    rs::GameObject* popup = nullptr;
    int fireAttempts = 0;
};

}  // namespace progression_test
