/*
 * Checks how arrow keys, a gamepad and the back key work on panels of buttons registered with the
 * event system. Each test builds panels, sends keys or pad changes through the scripted input a
 * frame at a time, and reads the highlighted button and the click and back counters. Only the
 * panel on top gets the keys: the highlight moves among its buttons, confirm presses the
 * highlighted one, and back calls the panel's callback. The counters are locals of the test,
 * captured by reference, so they have to outlive every frame in which a button or panel may still
 * call back.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

namespace rs::test {
namespace {

// Keys and the pad through the input layer, over registered panels of buttons.
class NavigationTest : public UiTest {
protected:
    // The input system is placed ahead of the UI system, so a key scripted before a frame is acted
    // on in that same frame.
    NavigationTest() {
        engine.RemoveSystem(&ui);
        input.AddSource(&script);
        engine.AddSystem(&input);
        engine.AddSystem(&ui);
        canvas = MakeCanvas();
    }
    // The script is destroyed before the input system, which must not be left pointing at it.
    ~NavigationTest() override { input.RemoveSource(&script); }

    // A panel root covering the screen; going back counts into backs.
    GameObject* MakePanel(const std::string& name, int& backs) {
        RectTransform* root = MakeRect(name, canvas, {0, 0}, {800, 600});
        EventSystem::Current().AddPanel(*root, *root->gameObject(), [&backs] { ++backs; });
        return root->gameObject();
    }
    // A button of the panel whose clicks count into clicks, its highlight frame a child image.
    Button* MakeButton(GameObject* panel, glm::vec2 position, int& clicks) {
        UiImage* image = MakeImage("button", panel->GetComponent<RectTransform>(), position, {100, 60});
        Button* button = image->gameObject()->AddComponent<Button>();
        // The frame is 5 units larger than the button on each side. The event system switches it
        // on and off with the highlight.
        button->highlightFrame = MakeImage("frame", image, {0, 0}, {110, 70})->gameObject();
        button->onClick.Add(this, [&clicks] { ++clicks; });
        return button;
    }
    // TapKey covers both press and release, so one frame is enough.
    void Tap(KeyCode key) {
        script.TapKey(key);
        Frames(1);
    }
    // A pad button is a state that stays as set, so one frame has to see it down and another has
    // to see it up before it can be pressed again.
    void TapPad(GamepadButton button) {
        script.SetGamepadButton(button, true);
        Frames(1);
        script.SetGamepadButton(button, false);
        Frames(1);
    }
    // The direction stays as set after the frame; a test must send (0,0) before the next push
    // counts as a new one.
    void Stick(glm::vec2 direction) {
        script.SetGamepadAxis(GamepadAxis::LeftX, direction.x);
        script.SetGamepadAxis(GamepadAxis::LeftY, direction.y);
        Frames(1);
    }

    InputSystem input;
    ScriptedInput script;
    Canvas* canvas = nullptr;
};

TEST_F(NavigationTest, ArrowsAndTheStickMoveTheHighlightAndTheConfirmKeysPressIt) {
    int backs = 0;
    GameObject* panel = MakePanel("Panel", backs);
    // Three in a row and one under the middle: left 0, middle 1, right 2, under 3.
    std::vector<int> clicks(4, 0);
    const std::vector<Button*> buttons = {
        MakeButton(panel, {-200, 0}, clicks[0]), MakeButton(panel, {0, 0}, clicks[1]),
        MakeButton(panel, {200, 0}, clicks[2]), MakeButton(panel, {0, -150}, clicks[3])};
    Frames(1);
    EXPECT_EQ(EventSystem::Current().highlighted(), buttons[0]) << "a panel comes up on its first button";
    EXPECT_EQ(buttons[0]->currentState(), Selectable::State::Highlighted);
    EXPECT_TRUE(buttons[0]->highlightFrame->activeSelf());
    EXPECT_FALSE(buttons[1]->highlightFrame->activeSelf());

    struct Case {
        const char* name;
        std::function<void()> moves;
        std::function<void()> confirm;
        // Index of the button that must get the one click.
        int pressed;
    };
    const auto right = [&] { Tap(KeyCode::RightArrow); };
    const auto ret = [&] { Tap(KeyCode::Return); };
    const auto padA = [&] { TapPad(GamepadButton::South); };
    const Case cases[] = {
        {"Right, Return", right, ret, 1},
        {"Right twice, Space",
         [&] {
             right();
             right();
         },
         [&] { Tap(KeyCode::Space); }, 2},
        {"Right, Down, pad A",
         [&] {
             right();
             // From the middle button, straight down to the one at (0,-150).
             Tap(KeyCode::DownArrow);
         },
         padA, 3},
        {"Left at the left edge stays", [&] { Tap(KeyCode::LeftArrow); }, ret, 0},
        {"Right, Right, Left",
         [&] {
             right();
             right();
             Tap(KeyCode::LeftArrow);
         },
         ret, 1},
        {"the stick held right moves once, pushed again once more",
         [&] {
             Stick({0.9f, 0.1f});
             // Five more frames with the stick held must not move the highlight past the middle
             // button; after centring, the second push takes it to the right one. The slight 0.1
             // upward is ignored in favour of the stronger direction.
             Frames(5);
             Stick({0, 0});
             Stick({0.8f, 0});
             Stick({0, 0});
         },
         padA, 2},
        {"the stick down from the left",
         [&] {
             // No button lies straight below the left one, so the move has to accept the one that
             // is down and to the right.
             Stick({0.1f, -0.9f});
             Stick({0, 0});
         },
         ret, 3},
    };
    for (const Case& c : cases) {
        // Every case starts from the left button, whatever the last one left highlighted.
        EventSystem::Current().SetHighlighted(buttons[0]);
        c.moves();
        ASSERT_NE(EventSystem::Current().highlighted(), nullptr) << c.name;
        EXPECT_TRUE(EventSystem::Current().highlighted()->highlightFrame->activeSelf()) << c.name;
        // Cleared after the moves, so the comparison covers the confirm press alone. Comparing all
        // four counters also catches a click on a wrong button.
        std::fill(clicks.begin(), clicks.end(), 0);
        c.confirm();
        std::vector<int> expected(4, 0);
        expected[c.pressed] = 1;
        EXPECT_EQ(clicks, expected) << c.name;
        EXPECT_EQ(backs, 0) << c.name;
    }
}

TEST_F(NavigationTest, ThePanelShownLastTakesTheKeysAndTheBackKey) {
    int backsA = 0;
    int backsB = 0;
    int clicksA = 0;
    int clicksB = 0;
    GameObject* panelA = MakePanel("Panel A", backsA);
    MakeButton(panelA, {-200, 0}, clicksA);
    GameObject* panelB = MakePanel("Panel B", backsB);
    Button* onB = MakeButton(panelB, {200, 100}, clicksB);
    // Hidden for a frame and shown again, so B's turn on top comes from being shown.
    panelB->SetActive(false);
    Frames(1);
    panelB->SetActive(true);
    Frames(1);
    EXPECT_EQ(EventSystem::Current().TopPanel(), panelB) << "shown after A, so on top though A came first";
    EXPECT_EQ(EventSystem::Current().highlighted(), onB);

    struct Case {
        const char* name;
        std::function<void()> press;
        // The expected counts, named like the live counters, which are the locals of the test.
        int backsA, backsB, clicksA, clicksB;
    };
    const Case onTopOfA[] = {
        {"Escape", [&] { Tap(KeyCode::Escape); }, 0, 1, 0, 0},
        {"pad B", [&] { TapPad(GamepadButton::East); }, 0, 1, 0, 0},
        {"Return", [&] { Tap(KeyCode::Return); }, 0, 0, 0, 1},
        {"Left toward A's button stays on B",
         [&] {
             // A's button at (-200,0) is on screen to the left of B's at (200,100), but it belongs
             // to a panel that is not on top, so the highlight stays.
             Tap(KeyCode::LeftArrow);
             Tap(KeyCode::Return);
         },
         0, 0, 0, 1},
    };
    for (const Case& c : onTopOfA) {
        // The callbacks hold references to these same variables, so they are set back to zero
        // rather than made anew for each case.
        backsA = backsB = clicksA = clicksB = 0;
        c.press();
        EXPECT_EQ(backsA, c.backsA) << c.name;
        EXPECT_EQ(backsB, c.backsB) << c.name;
        EXPECT_EQ(clicksA, c.clicksA) << c.name;
        EXPECT_EQ(clicksB, c.clicksB) << c.name;
    }
    Tap(KeyCode::Escape);
    // Tap runs one frame, so the flag still speaks of the frame that had the Escape in it.
    EXPECT_TRUE(EventSystem::Current().backTaken()) << "the frame's Escape went to a panel";

    backsA = backsB = clicksA = clicksB = 0;
    panelB->SetActive(false);
    // No frame runs between hiding B and the key, so the frame that handles Escape must already
    // find A on top.
    Tap(KeyCode::Escape);
    Tap(KeyCode::Return);
    EXPECT_EQ(backsA, 1) << "with B hidden, A is on top again";
    EXPECT_EQ(clicksA, 1) << "and its button took the highlight";
    EXPECT_EQ(backsB + clicksB, 0);

    panelA->SetActive(false);
    Tap(KeyCode::Escape);
    EXPECT_FALSE(EventSystem::Current().backTaken()) << "with no panel shown the key is nobody's";
    EXPECT_EQ(EventSystem::Current().highlighted(), nullptr);
    EXPECT_EQ(backsA, 1);
}

// A control on a canvas of its own joins a panel: the stick reaches it and A presses it while
// that panel is on top, and not while another one is.
TEST_F(NavigationTest, AJoinedControlOnAnotherCanvasBelongsToItsPanel) {
    int backs = 0;
    int clicksPanel = 0;
    int clicksJoined = 0;
    int clicksPopup = 0;
    GameObject* panel = MakePanel("Menu", backs);
    MakeButton(panel, {0, -100}, clicksPanel);
    Canvas* other = MakeCanvas("Other canvas", 5);
    // This holder is never registered as a panel; only the joining below ties its button to one.
    RectTransform* holder = MakeRect("holder", other, {0, 0}, {800, 600});
    Button* joined = MakeButton(holder->gameObject(), {0, 150}, clicksJoined);
    EventSystem::Current().JoinPanel(*panel->GetComponent<RectTransform>(), *joined->gameObject());
    Frames(1);

    // The panel's button is at (0,-100) and the joined one at (0,150), so up leads from one to the
    // other although they are on different canvases.
    Stick({0, 0.9f});
    Stick({0, 0});
    EXPECT_EQ(EventSystem::Current().highlighted(), joined) << "up from the panel's button";
    TapPad(GamepadButton::South);
    EXPECT_EQ(clicksJoined, 1);
    EXPECT_EQ(clicksPanel, 0);

    int popupBacks = 0;
    GameObject* popup = MakePanel("Popup", popupBacks);
    // At the same place as the menu's button, so a push up would reach the joined control if it
    // were wrongly taken as the popup's.
    Button* onPopup = MakeButton(popup, {0, -100}, clicksPopup);
    Frames(1);
    Stick({0, 0.9f});
    Stick({0, 0});
    EXPECT_EQ(EventSystem::Current().highlighted(), onPopup) << "the joined control is not the popup's";
    TapPad(GamepadButton::South);
    EXPECT_EQ(clicksPopup, 1);
    EXPECT_EQ(clicksJoined, 1);

    // Destroyed without being taken out of the panel first: the panel has to cope with a joined
    // part that is gone.
    rs::Destroy(joined->gameObject());
    popup->SetActive(false);
    Frames(1);
    Stick({0, 0.9f});
    Stick({0, 0});
    TapPad(GamepadButton::South);
    // Up now finds nothing to move to, and the confirm falls on the menu's own button.
    EXPECT_EQ(clicksPanel, 1) << "a destroyed part leaves the panel its own button";
}

TEST_F(NavigationTest, EscapeThatGivesUpATextEditIsNoBack) {
    int backs = 0;
    GameObject* panel = MakePanel("Panel", backs);
    UiImage* box = MakeImage("name", panel->GetComponent<RectTransform>(), {0, 0}, {300, 40});
    InputField* field = box->gameObject()->AddComponent<InputField>();
    Frames(1);
    field->ActivateInputField();
    ASSERT_TRUE(field->isFocused());
    // The window hands the key to the field and to the input state in the same frame.
    EventSystem::Current().Key(UiKey::Escape);
    Tap(KeyCode::Escape);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(backs, 0) << "the panel stays: the Escape only ended the edit";
    // This time the key comes with no edit to end, so the panel gets it.
    Tap(KeyCode::Escape);
    EXPECT_EQ(backs, 1) << "the next Escape goes back";
}

}  // namespace
}  // namespace rs::test
