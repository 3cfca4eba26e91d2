/*
 * Scripts mouse and touch state and checks what a button and a joystick make of it once a frame
 * has run. A test changes the script, runs a frame so that the input system and then the UI system
 * work on the change, and reads the widget afterwards. Nothing reaches the widgets between frames,
 * so each expectation follows a call to Frames. The fixture's button counts its clicks, and the
 * joystick test builds a canvas of its own for each device.
 */
#include "platform/input/Input.h"
#include "UiFixture.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/runtime/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/DynamicJoystick.h"
#include "platform/ui/ScrollRect.h"

namespace rs::test {
namespace {

// The device input (here scripted) reaches the widgets through the frame's input step.
class DeviceInputTest : public UiTest {
protected:
    // The UI system is taken out and added again so that the input system stands before it. With
    // the order reversed, a change to the script could show up in the widgets a frame later than
    // these tests expect.
    DeviceInputTest() {
        engine.RemoveSystem(&ui);
        input.AddSource(&script);
        engine.AddSystem(&input);
        engine.AddSystem(&ui);
        Canvas* canvas = MakeCanvas();
        // Centred on the 800 by 600 screen, the button spans (300,250) to (500,350).
        button = MakeImage("button", canvas, {0, 0}, {200, 100})->gameObject()->AddComponent<Button>();
        button->onClick.Add(this, [this] { ++clicks; });
    }
    // The script is declared after the input system and so is destroyed before it; removing it
    // here keeps the input system from holding a pointer to a dead source.
    ~DeviceInputTest() override { input.RemoveSource(&script); }

    InputSystem input;
    ScriptedInput script;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(DeviceInputTest, MouseClickAndHoverReachTheButton) {
    script.MoveMouse({400, 300});
    Frames(1);
    EXPECT_EQ(button->currentState(), Selectable::State::Highlighted);
    script.PressMouse(0);
    Frames(1);
    EXPECT_EQ(button->currentState(), Selectable::State::Pressed);
    script.ReleaseMouse(0);
    Frames(1);
    EXPECT_EQ(clicks, 1);
    script.MoveMouse({50, 50});
    Frames(1);
    EXPECT_EQ(button->currentState(), Selectable::State::Normal);
}

TEST_F(DeviceInputTest, TouchesClickIncludingATapShorterThanAFrame) {
    script.BeginTouch(2, {400, 300});
    Frames(1);
    script.EndTouch(2, {400, 300});
    Frames(1);
    EXPECT_EQ(clicks, 1);
    // Down and up both fall between two frames, so the single frame that follows has to deliver
    // both for the click to count.
    script.BeginTouch(3, {410, 310});
    script.EndTouch(3, {410, 310});
    Frames(1);
    EXPECT_EQ(clicks, 2);
    script.BeginTouch(4, {400, 300});
    Frames(1);
    // The press began on the button, but (10,10) lies outside it, so lifting there must not click.
    script.MoveTouch(4, {10, 10});
    Frames(1);
    script.EndTouch(4, {10, 10});
    Frames(1);
    EXPECT_EQ(clicks, 2) << "lifted away from the button";
}

TEST_F(DeviceInputTest, JoystickFollowsATouchOrTheMouseFrameByFrame) {
    struct Case {
        const char* name;
        bool byMouse;
    };
    for (const Case& c : {Case{"touch", false}, Case{"mouse", true}}) {
        SCOPED_TRACE(c.name);
        Canvas* canvas = MakeCanvas("sticks", 1);
        UiImage* area = MakeImage("area", canvas, {-300, 0}, {200, 600});
        // Fully transparent, yet the area still has to take the pointer.
        area->color.a = 0;
        RectTransform* bg = MakeRect("bg", area, {0, 0}, {100, 100});
        DynamicJoystick* stick = area->gameObject()->AddComponent<DynamicJoystick>();
        stick->background = bg;
        // Starts at a value no stick can report, so a missing report fails the checks below.
        glm::vec2 last(9.0f);
        stick->onValueChanged.Add(this, [&](glm::vec2 v) { last = v; });
        if (c.byMouse) {
            script.MoveMouse({100, 300});
            script.PressMouse(0);
            Frames(1);
            // The background is 100 wide, so full tilt is 50 pixels and a move of 25 up gives 0.5.
            script.MoveMouse({100, 325});
            Frames(1);
        } else {
            script.BeginTouch(0, {100, 300});
            Frames(1);
            script.MoveTouch(0, {100, 325});
            Frames(1);
        }
        EXPECT_NEAR(last.y, 0.5f, 1e-5f);
        if (c.byMouse) {
            script.ReleaseMouse(0);
        } else {
            script.EndTouch(0, {100, 325});
        }
        Frames(1);
        EXPECT_EQ(last, glm::vec2(0.0f));
        EXPECT_FALSE(stick->held());
        stick->onValueChanged.Remove(this);
        Destroy(canvas->gameObject());
        Frames(1);
    }
}

TEST_F(DeviceInputTest, MouseSimulatingATouchClicksOnce) {
    // One press is now visible both as a mouse button and as a touch, and must still make one
    // click.
    Input::SetMouseSimulatesTouch(true);
    script.MoveMouse({400, 300});
    script.PressMouse(0);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 1);
    script.ReleaseMouse(0);
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace rs::test
