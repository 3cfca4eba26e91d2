/*
 * Checks the path from input to the tank: keys, gamepad or mouse set the holder's vector, and the
 * tank drives by it. Input is scripted and takes effect as frames run, so each change is followed
 * by Frames before the result is read. Two further tests set or drag the sticks directly.
 */
#include <gtest/gtest.h>

#include "InterfaceFixture.h"

namespace progression_test {
namespace {

// For values that should be exact apart from float rounding; the key and pad cases allow a wider
// 0.02.
constexpr float kTolerance = 1e-4f;

TEST_F(InterfaceTest, KeysAndPadFeedTheHolderAndReleaseReportsRest) {
    struct Case {
        const char* name;
        std::vector<rs::KeyCode> keys;
        glm::vec2 pad;
        glm::vec2 expected;
    };
    // Two keys at right angles give (1, 1), which scaled to length 1 is about (0.707, 0.707); a
    // diagonal is no faster than a straight line.
    const float diagonal = std::sqrt(0.5f);
    const Case cases[] = {
        {"D", {rs::KeyCode::D}, {0, 0}, {1, 0}},
        {"W and D", {rs::KeyCode::W, rs::KeyCode::D}, {0, 0}, {diagonal, diagonal}},
        {"arrows", {rs::KeyCode::LeftArrow, rs::KeyCode::DownArrow}, {0, 0}, {-diagonal, -diagonal}},
        {"pad stick", {}, {0.6f, 0}, {0.6f, 0}},
    };
    for (const Case& c : cases) {
        StartPlaying();
        const glm::vec3 start = tank->transform()->position();
        for (const rs::KeyCode key : c.keys) {
            script.PressKey(key);
        }
        // Only the X axis is fed, so the pad vector of a case has to keep y at 0.
        script.SetGamepadAxis(rs::GamepadAxis::LeftX, c.pad.x);
        Frames(30);
        EXPECT_NEAR(holder->value.x, c.expected.x, 0.02f) << c.name;
        EXPECT_NEAR(holder->value.y, c.expected.y, 0.02f) << c.name;
        EXPECT_LE(glm::length(holder->value), 1 + kTolerance) << c.name;
        const glm::vec3 moved = tank->transform()->position() - start;
        // The ground plane is x and z, so height is left out of the distance.
        EXPECT_GT(glm::length(glm::vec2(moved.x, moved.z)), 0.5f) << c.name << ": the tank drove";
        // The script outlives the world destroyed below, so a key or axis left set would steer the
        // next case as well.
        for (const rs::KeyCode key : c.keys) {
            script.ReleaseKey(key);
        }
        script.SetGamepadAxis(rs::GamepadAxis::LeftX, 0);
        Frames(1);
        EXPECT_EQ(holder->value, glm::vec2(0.0f)) << c.name << ": (0, 0) once on release";
        engine.world().DestroyAll();
        Frames(1);
    }
}

TEST_F(InterfaceTest, TheMouseDragsTheDynamicStick) {
    StartPlaying();
    // The stick is driven by touches, so the mouse has to stand in for a finger.
    rs::Input::SetMouseSimulatesTouch(true);
    const glm::vec3 start = tank->transform()->position();
    script.MoveMouse({200, 300});
    Frames(1);
    script.PressMouse(0);
    Frames(1);
    // The press was at (200, 300), so this is a drag of 60 pixels straight right, and y should
    // stay at 0.
    script.MoveMouse({260, 300});
    Frames(20);
    EXPECT_GT(holder->value.x, 0.5f);
    EXPECT_NEAR(holder->value.y, 0, kTolerance);
    EXPECT_GT(tank->transform()->position().x, start.x + 0.5f);
    script.ReleaseMouse(0);
    Frames(1);
    EXPECT_EQ(holder->value, glm::vec2(0.0f));
}

TEST_F(InterfaceTest, WhileMovingIsForbiddenTheHolderKeepsItsVector) {
    StartPlaying();
    script.PressKey(rs::KeyCode::D);
    Frames(5);
    // Lowered before the keys change. If W still got through, the holder would turn from (1, 0) to
    // (0, 1).
    run->IsMoveReady = false;
    script.ReleaseKey(rs::KeyCode::D);
    script.PressKey(rs::KeyCode::W);
    Frames(5);
    EXPECT_NEAR(holder->value.x, 1, kTolerance) << "the old vector stays in force";
    EXPECT_NEAR(holder->value.y, 0, kTolerance);
}

TEST_F(InterfaceTest, TheAimStickAimsAndFiresEveryFrameOffRest) {
    StartPlaying();
    tank->DisableFire();  // every attempt is then reported
    // Any value off rest counts, and it need not have length 1. Four frames give four attempts,
    // and the count stands still once the stick is back at zero.
    aimStick->value = {0, 30};
    Frames(4);
    EXPECT_EQ(fireAttempts, 4);
    aimStick->value = glm::vec2(0.0f);
    Frames(4);
    EXPECT_EQ(fireAttempts, 4);
}

TEST_F(InterfaceTest, TheFrameworkStickFollowsTheFingerWithoutLimit) {
    StartPlaying();
    rs::PointerEventData drag;
    // The offset is taken from the stick's own screen position, so value and local position should
    // both equal (300, -40), neither clamped nor scaled.
    drag.position = glm::vec2(moveStick->screenPos) + glm::vec2(300, -40);
    moveStick->OnDrag(drag);
    EXPECT_EQ(moveStick->value, glm::vec2(300, -40));
    EXPECT_EQ(glm::vec2(moveStick->transform()->localPosition()), glm::vec2(300, -40));
    moveStick->OnPointerUp(drag);
    EXPECT_EQ(moveStick->value, glm::vec2(0.0f));
}

TEST_F(InterfaceTest, TheHolderAsksForThreeHundredFramesASecond) {
    StartPlaying();
    EXPECT_EQ(rs::Application::targetFrameRate(), 300);
}

}  // namespace
}  // namespace progression_test
