/*
 * Drives the player's controls with scripted keys, wheel, mouse and fingers, and checks pausing,
 * weapon switching, firing and driving with the touch panel removed. StartDesktop prepares that
 * state, and each scripted input takes effect in the frames run after it. The canvas scaler test
 * stands apart with its own engine.
 */
#include <gtest/gtest.h>

#include "InterfaceFixture.h"
#include "platform/ui/CanvasScaler.h"

namespace progression_test {
namespace {

// The keyboard and mouse step alone: no touch panel, so the controller owns the back key.
class KeyboardStepTest : public InterfaceTest {
protected:
    // Destroying the panel takes a frame to complete, so the check that the touch instance is gone
    // comes after Frames. The return type has to stay void, because ASSERT_ macros return without
    // a value.
    void StartDesktop() {
        StartPlaying(true);
        rs::Destroy(panel->gameObject());
        Frames(1);
        ASSERT_FALSE(Corvex_UI::ArxTouchInput::instance);
    }
};

TEST_F(KeyboardStepTest, EscapeOpensThePausePanelAndASecondEscapeClosesIt) {
    StartDesktop();
    script.TapKey(rs::KeyCode::Escape);
    Frames(1);
    EXPECT_TRUE(Corvex::GameControl::IsGamePaused());
    EXPECT_TRUE(PanelShown());
    script.TapKey(rs::KeyCode::Escape);
    Frames(1);
    EXPECT_TRUE(Corvex::GameControl::IsGamePlaying());
    EXPECT_FALSE(PanelShown()) << "the panel does not stay up over a running game";
    // The game state flips within one frame, but the time scale is checked after twenty more,
    // which leaves room for it to return gradually.
    Frames(20);
    EXPECT_EQ(rs::Time::timeScale(), 1);
}

TEST_F(KeyboardStepTest, TheWheelSwitchesAtMostOncePerCooldownOfGameTime) {
    StartDesktop();
    int switches = 0;
    for (int frame = 0; frame < 18; ++frame) {
        const float before = control->scrollCD;
        script.Scroll(1);
        Frames(1, 0.02f);
        // The cooldown falls between switches, so a rise means that a switch has just set it
        // again. At 0.02 s a frame, 0.15 s takes eight frames, which puts the switches at frames
        // 0, 8 and 16.
        switches += control->scrollCD > before ? 1 : 0;
    }
    EXPECT_EQ(switches, 3) << "0.36 s of wheel at 0.15 s apart";
    rs::Time::SetTimeScale(0);
    // The last switch was at frame 16, so part of the cooldown is still left here and a running
    // clock would visibly lower it.
    const float frozen = control->scrollCD;
    Frames(5, 0.02f);
    EXPECT_EQ(control->scrollCD, frozen) << "the cooldown waits for game time";
    rs::Time::SetTimeScale(1);
}

TEST_F(KeyboardStepTest, FingersSuspendDrivingButTheMouseDoesNot) {
    StartDesktop();
    int fires = 0;
    // The counter's address is the key for removing the listener. It must be removed before the
    // test returns, since the lambda refers to a local variable.
    Corvex::Arx::onFireFailE.Add(&fires, [&fires](const std::string&) { ++fires; });
    tank->DisableFire();  // every attempt is then reported
    rs::Input::SetMouseSimulatesTouch(true);
    script.PressMouse(0);
    Frames(1);
    EXPECT_EQ(fires, 1) << "a click fires although the mouse stands in for a finger";
    script.ReleaseMouse(0);
    Frames(1);

    script.BeginTouch(3, {700, 300});
    script.PressKey(rs::KeyCode::D);
    const glm::vec3 start = tank->transform()->position();
    Frames(10);
    EXPECT_NEAR(tank->transform()->position().x, start.x, 1e-4f) << "a finger on the screen stops driving";
    // D is still held, so lifting the finger alone must set the tank moving again.
    script.EndTouch(3, {700, 300});
    Frames(10);
    EXPECT_GT(tank->transform()->position().x, start.x + 0.3f);
    Corvex::Arx::onFireFailE.Remove(&fires);
}

TEST(ScaleModeTest, ScalersFollowTheScreenWidth) {
    rs::Engine engine;
    rs::Screen::SetSize(1280, 720);
    struct Case {
        float referenceWidth;
        float scaleFactor;
        rs::CanvasScaler::ScaleMode mode;
        float factor;
    };
    // The screen is 1280 wide. A wider reference scales with the screen, and the factor is 1920 /
    // 1280 = 1.5. An equal or narrower one keeps constant pixels, and the factor is 1 /
    // scaleFactor, so 2 gives 0.5.
    const Case cases[] = {
        {1920, 1, rs::CanvasScaler::ScaleMode::ScaleWithScreenSize, 1.5f},
        {1280, 2, rs::CanvasScaler::ScaleMode::ConstantPixelSize, 0.5f},
        {800, 1, rs::CanvasScaler::ScaleMode::ConstantPixelSize, 1},
    };
    for (const Case& c : cases) {
        rs::GameObject* object = rs::GameObject::Create("Canvas");
        rs::CanvasScaler* scaler = object->AddComponent<rs::CanvasScaler>();
        scaler->referenceResolution = {c.referenceWidth, 720};
        scaler->scaleFactor = c.scaleFactor;
        rs::GameObject* holderObject = rs::GameObject::Create("UIMainControl");
        holderObject->SetActive(false);
        auto* control = holderObject->AddComponent<Corvex_UI::UIMainControl>();
        control->scalerList.emplace_back(scaler);
        holderObject->SetActive(true);
        engine.Tick(1.0f / 60);
        EXPECT_EQ(scaler->uiScaleMode, c.mode) << c.referenceWidth;
        EXPECT_FLOAT_EQ(Corvex_UI::UIMainControl::GetScaleFactor(), c.factor) << c.referenceWidth;
        // GetScaleFactor is static, so the old control has to be gone before the next case creates
        // its own.
        engine.world().DestroyAll();
        engine.Tick(1.0f / 60);
    }
    rs::Screen::SetSize(800, 600);
}

}  // namespace
}  // namespace progression_test
