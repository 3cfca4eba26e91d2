/*
 * Feeds scripted or real device events through the engine and checks what game code reads from
 * Input. Events are queued first and take effect in the next Frames call, so the pattern is
 * script, step, read. Presses and releases show for a single frame, while held keys, axes and
 * touches last. The tests with a window push SDL events instead and expect the same results at the
 * far end.
 */
#include <functional>

#include <SDL2/SDL.h>

#include "platform/input/Input.h"
#include "platform/runtime/Application.h"
#include "render/RenderFixture.h"

namespace rs::test {

// Records the focus notifications a component receives.
class FocusWatcher : public Component {
    RS_COMPONENT(FocusWatcher, Component)
public:
    std::vector<bool> seen;
    void OnApplicationFocus(bool focused) override { seen.push_back(focused); }
};

namespace {

class InputTest : public HeadlessTest {};

TEST_F(InputTest, KeysReportDownOnceHeldWhileDownAndUpOnce) {
    // The script only queues the press; Input changes when Frames runs.
    script.PressKey(KeyCode::Space);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    // Keys can also be asked for by number, and 32 is the number of Space.
    EXPECT_TRUE(Input::GetKey(32));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    script.ReleaseKey(KeyCode::Space);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(32));
    EXPECT_FALSE(Input::GetKey(32));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyUp(32));
}

TEST_F(InputTest, ATapWithinOneFrameStillReportsDownAndUp) {
    // Press and release arrive in the same frame, so both edges are reported although the key is
    // never seen as held.
    script.TapKey(KeyCode::Escape);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(27));
    EXPECT_TRUE(Input::GetKeyUp(27));
    EXPECT_FALSE(Input::GetKey(27));
}

// The pause tells the Escape key and "Cancel" apart (after game over only "Cancel" pauses), and
// "Cancel" shares no key or button with another input the run reads.
TEST_F(InputTest, CancelIsTheControllersPauseButtonsAndNothingElseTheRunReads) {
    struct Case {
        const char* name;
        // Called with true to press and false to release, so a single loop can drive keys, pad
        // buttons and mouse buttons.
        std::function<void(ScriptedInput&, bool)> hold;
        bool cancel;
    };
    const auto key = [](KeyCode code) {
        // The inner function copies the code, because the outer one has returned by the time it is
        // called.
        return [code](ScriptedInput& s, bool down) { down ? s.PressKey(code) : s.ReleaseKey(code); };
    };
    const auto pad = [](GamepadButton button) {
        return [button](ScriptedInput& s, bool down) { s.SetGamepadButton(button, down); };
    };
    const auto mouse = [](int button) {
        return
            [button](ScriptedInput& s, bool down) { down ? s.PressMouse(button) : s.ReleaseMouse(button); };
    };
    const std::vector<Case> cases = {
        {"Escape", key(KeyCode::Escape), false},
        {"Back", pad(GamepadButton::Back), true},
        {"Start", pad(GamepadButton::Start), true},
        {"South", pad(GamepadButton::South), false},
        {"East", pad(GamepadButton::East), false},
        {"West", pad(GamepadButton::West), false},
        {"North", pad(GamepadButton::North), false},
        {"Tab", key(KeyCode::Tab), false},
        {"C", key(KeyCode::C), false},
        {"R", key(KeyCode::R), false},
        {"Space", key(KeyCode::Space), false},
        {"LeftShift", key(KeyCode::LeftShift), false},
        {"LeftControl", key(KeyCode::LeftControl), false},
        {"LeftAlt", key(KeyCode::LeftAlt), false},
        {"W", key(KeyCode::W), false},
        {"Return", key(KeyCode::Return), false},
        {"Backspace", key(KeyCode::Backspace), false},
        {"LeftMouse", mouse(0), false},
        {"RightMouse", mouse(1), false},
        {"MiddleMouse", mouse(2), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.hold(script, true);
        Frames(1);
        EXPECT_EQ(Input::GetButtonDown("Cancel"), c.cancel);
        EXPECT_EQ(Input::GetButton("Cancel"), c.cancel);
        // Checked for Back and Start alone: the other entries may well belong to one of these
        // inputs.
        if (c.cancel) {
            for (const char* other : {"Fire1", "Fire2", "Fire3", "Jump", "Horizontal", "Vertical"}) {
                EXPECT_FALSE(Input::GetButton(other)) << other;
            }
        }
        // Released within the same round, so the next case starts with nothing held.
        c.hold(script, false);
        Frames(1);
        EXPECT_EQ(Input::GetButtonUp("Cancel"), c.cancel);
    }
}

struct AxisCase {
    const char* name;
    KeyCode key;
    const char* axis;
    float raw;
};

class NamedAxisTest : public HeadlessTest, public testing::WithParamInterface<AxisCase> {};

// The numbers follow from a smoothing speed of 3 per second. One step of 0.1 s gives 0.3 of the
// full value, six steps would give 1.8 and stop at 1, and one step after the release falls back to
// 0.7.
TEST_P(NamedAxisTest, KeyReachesItsAxisRawAtOnceAndSmoothedOverTime) {
    const AxisCase& c = GetParam();
    script.PressKey(c.key);
    Frames(1, 0.1f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw(c.axis), c.raw);
    // An axis also answers as a button, and the negative keys count as pressed too.
    EXPECT_TRUE(Input::GetButton(c.axis));
    EXPECT_NEAR(Input::GetAxis(c.axis), c.raw * 0.3f, 1e-4f);
    Frames(5, 0.1f);
    EXPECT_FLOAT_EQ(Input::GetAxis(c.axis), c.raw);
    script.ReleaseKey(c.key);
    Frames(1, 0.1f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw(c.axis), 0.0f);
    EXPECT_NEAR(Input::GetAxis(c.axis), c.raw * 0.7f, 1e-4f);
    // The button follows the raw value: it is up at once, while the smoothed axis is still on its
    // way to 0.
    EXPECT_FALSE(Input::GetButton(c.axis));
}

INSTANTIATE_TEST_SUITE_P(Keys, NamedAxisTest,
                         testing::Values(AxisCase{"D", KeyCode::D, "Horizontal", 1.0f},
                                         AxisCase{"A", KeyCode::A, "Horizontal", -1.0f},
                                         AxisCase{"Right", KeyCode::RightArrow, "Horizontal", 1.0f},
                                         AxisCase{"Left", KeyCode::LeftArrow, "Horizontal", -1.0f},
                                         AxisCase{"W", KeyCode::W, "Vertical", 1.0f},
                                         AxisCase{"S", KeyCode::S, "Vertical", -1.0f},
                                         AxisCase{"Up", KeyCode::UpArrow, "Vertical", 1.0f},
                                         AxisCase{"Down", KeyCode::DownArrow, "Vertical", -1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputTest, GamepadStickAndButtonsReachTheNamedInputs) {
    // Too small to count: the raw axis must read exactly 0, not 0.1.
    script.SetGamepadAxis(GamepadAxis::LeftX, 0.1f);  // inside the dead zone
    script.SetGamepadAxis(GamepadAxis::LeftY, 0.8f);
    script.SetGamepadButton(GamepadButton::South, true);
    Frames(1);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    // The stick gives its full 0.8 in the first frame, unlike keys, which are smoothed.
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.8f);
    EXPECT_TRUE(Input::GetButtonDown("Fire1"));
    // South is still held, so Fire1 stays pressed without a second down, while North brings a new
    // down for Jump.
    script.SetGamepadButton(GamepadButton::North, true);
    Frames(1);
    EXPECT_TRUE(Input::GetButton("Fire1"));
    EXPECT_FALSE(Input::GetButtonDown("Fire1"));
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
}

TEST_F(InputTest, OnADesktopTheMouseIsNoTouch) {
    EXPECT_FALSE(Input::state().mouseSimulatesTouch());
    script.MoveMouse({100, 50});
    script.PressMouse(0);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetButtonDown("Fire1"));
    EXPECT_EQ(Input::touchCount(), 0) << "driving by keys stops while any touch is down";
    // Moving with the button held must not turn the mouse into a finger either.
    script.MoveMouse({130, 50});
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 130.0f);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, SwitchingTouchSimulationOffWhileHeldLiftsTheFinger) {
    Input::SetMouseSimulatesTouch(true);
    script.PressMouse(0);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    Input::SetMouseSimulatesTouch(false);
    // Read before the next Frames call: the switch itself ends the touch, which then stays visible
    // for one more frame before it leaves the list.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    // Only the finger is lifted. The mouse button is still held, and its later release must not
    // bring a touch back.
    EXPECT_TRUE(Input::GetMouseButton(0));
    script.ReleaseMouse(0);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, MouseButtonsWheelAndTheMouseAsOneTouchWhenAskedFor) {
    // Switched on before the press, so that the press begins a touch.
    Input::SetMouseSimulatesTouch(true);
    script.MoveMouse({100, 50});
    script.PressMouse(0);
    script.Scroll(1.0f);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetButtonDown("Fire1"));
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 100.0f);
    EXPECT_GT(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    script.MoveMouse({130, 50});
    Frames(1);
    // The wheel reports movement for the frame it happened in, then returns to 0.
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse ScrollWheel"), 0.0f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The distance since the last frame: 130 - 100 = 30.
    EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.x, 30.0f);
    // The finger belongs to the left button. The other two buttons reach Fire2 and Fire3 but start
    // no touch, so the list is empty one frame later.
    script.ReleaseMouse(0);
    script.PressMouse(1);
    script.PressMouse(2);
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetButtonDown("Fire2"));
    EXPECT_TRUE(Input::GetButtonDown("Fire3"));
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonDown(7)) << "unknown buttons read as not pressed";
}

TEST_F(InputTest, FingersAreTrackedByIdAndLeaveAfterTheyEnd) {
    script.BeginTouch(0, {10, 10});
    script.BeginTouch(1, {500, 300});
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    script.EndTouch(0, {12, 10});
    Frames(1);
    // The ended finger keeps its place for this frame, so game code can still see the Ended phase.
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    // Finger 1 has moved up to index 0. The index can change between frames, so a finger has to be
    // followed by its fingerId.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
}

TEST_F(InputTest, FocusLossAndReturnReachComponentsAndTheApplicationEvent) {
    auto* watcher = GameObject::Create("Watcher")->AddComponent<FocusWatcher>();
    std::vector<bool> raised;
    // The listener is registered under this fixture's address, the same key Remove needs below.
    Application::focusChanged.Add(this, [&raised](bool focused) { raised.push_back(focused); });
    script.SetFocus(false);
    Frames(1);
    EXPECT_FALSE(Application::isFocused());
    script.SetFocus(true);
    Frames(1);
    // The listener writes to a local vector, so it has to go before the test returns; a later
    // focus change would otherwise write to a dead object.
    Application::focusChanged.Remove(this);
    EXPECT_EQ(watcher->seen, (std::vector<bool>{false, true}));
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));
}

TEST_F(InputTest, QuitFromTheScriptReachesTheEngine) {
    script.RequestQuit();
    // A quit request sets a flag that the owner of the loop reads; the frame itself still runs to
    // its end.
    Frames(1);
    EXPECT_TRUE(engine.quitRequested());
}

// The same path with a real window: SDL events become input, focus and quit.
class WindowInputTest : public WindowTest {};

// SDL copies the event into its queue, so the local can go out of scope. The event is read in the
// next Frames call.
void PushKey(SDL_Keycode key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = key;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&event);
}

void PushWindowEvent(Uint8 kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    SDL_PushEvent(&event);
}

TEST_F(WindowInputTest, DeviceEventsBecomeKeysFocusAndQuit) {
    auto* watcher = GameObject::Create("Watcher")->AddComponent<FocusWatcher>();
    Frames(1);  // settle whatever the window reported when it opened
    // Opening the window may have raised focus events of its own, which would spoil the exact
    // lists compared below.
    watcher->seen.clear();
    PushKey(SDLK_LSHIFT, true);
    PushKey(SDLK_AC_BACK, true);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Frames(1);
    // The key still reads as held in the very frame that reports the loss of focus.
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftShift));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)) << "the phone's back key is Escape";
    EXPECT_EQ(watcher->seen, std::vector<bool>{false});
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    PushKey(SDLK_LSHIFT, false);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Pushed last, behind the key release and the focus change, and all three must be handled
    // within the one frame that follows.
    SDL_PushEvent(&quit);
    Frames(1);
    // 304 is the number of LeftShift.
    EXPECT_TRUE(Input::GetKeyUp(304));
    EXPECT_EQ(watcher->seen, (std::vector<bool>{false, true}));
    EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
}  // namespace rs::test
