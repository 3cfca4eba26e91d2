/*
 * Checks what stops and restarts the game's time: losing the window's focus, the back key, the
 * menu button, the pause panel and the static pause calls. The tests that need a game begin with
 * StartPlaying, feed scripted input or call a handler, run a few frames and read the result. They
 * look at the panel, the playing or paused state and the time scale separately, because these can
 * disagree for a while.
 */
#include <gtest/gtest.h>

#include "InterfaceFixture.h"
#include "core/services/MyEventManager.h"

namespace progression_test {
namespace {

using Corvex::GameControl;
using rs::Time;

// Losing focus stops time, and getting it back restores the earlier scale unless the pause panel
// opened meanwhile. With the game under way the scale goes 1, 0, 0 and the panel stays; with
// pausing forbidden it goes 1, 0, 1 and no panel appears. A popup together with PauseReady leaves
// time running at 1 throughout.
TEST_F(InterfaceTest, FocusLossAndReturn) {
    struct Case {
        const char* name;
        bool pauseReady;
        bool popupShown;
        float scaleBefore;
        float scaleWhileAway;
        bool panelAfterLoss;
        float scaleAfterReturn;
    };
    const Case cases[] = {
        {"pausing forbidden", false, false, 1, 0, false, 1},
        {"a popup had stopped time", false, true, 0, 0, false, 0},
        {"under way", true, false, 1, 0, true, 0},
        {"a listed popup is up", true, true, 1, 1, false, 1},
    };
    for (const Case& c : cases) {
        StartPlaying();
        run->PauseReady = c.pauseReady;
        popup->SetActive(c.popupShown);
        Time::SetTimeScale(c.scaleBefore);
        script.SetFocus(false);
        Frames(2);
        EXPECT_EQ(Time::timeScale(), c.scaleWhileAway) << c.name;
        EXPECT_EQ(PanelShown(), c.panelAfterLoss) << c.name;
        script.SetFocus(true);
        Frames(2);
        EXPECT_EQ(Time::timeScale(), c.scaleAfterReturn) << c.name;
        EXPECT_EQ(PanelShown(), c.panelAfterLoss) << c.name << ": a panel opened at the loss stays";
        // The rows share one engine, so the next StartPlaying must find an empty world and time
        // running; a row's own scale is set only after it.
        engine.world().DestroyAll();
        Time::SetTimeScale(1);
        Frames(1);
    }
}

// PauseReady guards the opening of the panel but not its closing. With the flag clear, the second
// Escape still closes the panel and the third opens nothing.
TEST_F(InterfaceTest, TheBackKeyPausesAndResumes) {
    StartPlaying();
    script.TapKey(rs::KeyCode::Escape);
    Frames(1);
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(GameControl::IsGamePaused());
    EXPECT_EQ(Time::timeScale(), 0);

    run->PauseReady = false;  // a popup opened meanwhile: the panel still closes
    script.TapKey(rs::KeyCode::Escape);
    Frames(1);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(GameControl::IsGamePlaying());
    EXPECT_EQ(Time::timeScale(), 1);

    script.TapKey(rs::KeyCode::Escape);
    Frames(1);
    EXPECT_FALSE(PanelShown()) << "nothing while PauseReady is clear and no panel is up";

    run->PauseReady = true;
    script.SetGamepadButton(rs::GamepadButton::Back, true);
    Frames(1);
    script.SetGamepadButton(rs::GamepadButton::Back, false);
    EXPECT_TRUE(PanelShown()) << "the pad's Back is the back key too";
}

TEST_F(InterfaceTest, OneBackKeyOwnerBesideMouseAndKeys) {
    StartPlaying(true);
    script.TapKey(rs::KeyCode::Escape);
    Frames(1);
    EXPECT_TRUE(PanelShown()) << "one press pauses, not pauses and resumes";
    EXPECT_EQ(Time::timeScale(), 0);
    // If the first press were handled again late, it would close the panel during these frames,
    // and the next Escape would open it instead of closing it.
    Frames(30);
    script.TapKey(rs::KeyCode::Escape);
    Frames(1);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Time::timeScale(), 1);
}

// The button pauses with PauseReady clear, where the back key would do nothing. State and time
// change within the call itself; the panel is looked at one frame later.
TEST_F(InterfaceTest, TheMenuButtonPausesUnconditionally) {
    StartPlaying();
    run->PauseReady = false;
    panel->OnMenuButton();
    EXPECT_TRUE(GameControl::IsGamePaused());
    EXPECT_EQ(Time::timeScale(), 0);
    Frames(1);
    EXPECT_TRUE(PanelShown());
}

// Both sticks are pushed and the position is compared exactly, so even a tiny movement or a single
// attempt to fire fails the test.
TEST_F(InterfaceTest, ADestroyedTankIgnoresTheBackKeyAndTheSticks) {
    StartPlaying();
    tank->destroyed = true;
    const glm::vec3 before = tank->transform()->position();
    moveStick->value = {40, 0};
    aimStick->value = {0, 40};
    script.TapKey(rs::KeyCode::Escape);
    Frames(5);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(tank->transform()->position(), before);
    EXPECT_EQ(fireAttempts, 0);
}

// ResumeGame changes the state but leaves the time scale alone; time moves again only when the
// panel's own resume button closes it.
TEST_F(InterfaceTest, ResumeGameLeavesThePanelHoldingTimeStill) {
    StartPlaying();
    Corvex_UI::UIMainControl::PauseGame();
    Frames(20);
    Corvex_UI::UIMainControl::ResumeGame();
    EXPECT_TRUE(GameControl::IsGamePlaying()) << "Playing at once";
    Frames(30);
    EXPECT_EQ(Time::timeScale(), 0) << "the panel still holds time at 0";
    pause->OnResumeButton();
    Frames(1);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(PanelShown());
}

TEST_F(InterfaceTest, APanelFadesInOnRealTimeWhileTheGameIsStopped) {
    StartPlaying();
    Corvex_UI::UIMainControl::PauseGame();
    rs::CanvasGroup* group = pause->canvasGroup.get();
    EXPECT_TRUE(PanelShown()) << "the fade starts at once";
    EXPECT_EQ(group->alpha, 0);
    // Seven frames of 0.035 s make 0.245 s, just short of the 0.25 s fade; the eighth brings it to
    // 0.28 s. Time is stopped here, so a fade counted in game time would stay at 0.
    Frames(7, 0.035f);
    EXPECT_GT(group->alpha, 0.9f);
    EXPECT_LT(group->alpha, 1);
    Frames(1, 0.035f);
    EXPECT_EQ(group->alpha, 1) << "done on the first frame past 0.25 s of real time";
}

TEST_F(InterfaceTest, ThePanelsMenuLosesTheRunWithHitPointsLeft) {
    StartPlaying();
    int lost = 0;
    // Counts losses only, a win adding 0. The handler holds a reference to a local variable, so it
    // has to be removed before the test returns.
    MyEventManager::EvtWinLose.Add(this, [&lost](bool won) { lost += won ? 0 : 1; });
    Corvex_UI::UIMainControl::PauseGame();
    pause->OnMenuButton();
    MyEventManager::EvtWinLose.Remove(this);
    EXPECT_EQ(lost, 1);
    EXPECT_GT(tank->hitPoint, 0);
    EXPECT_FALSE(PanelShown());
}

// No StartPlaying here, so there is no controller: the scale factor falls back to 1, the HP
// overlay reports false, and PauseGame leaves time running.
TEST_F(InterfaceTest, StaticOperationsDoNothingWithoutTheController) {
    Corvex_UI::UIMainControl::PauseGame();
    Corvex_UI::UIMainControl::FadeIn(nullptr, 0.25f);
    EXPECT_EQ(Corvex_UI::UIMainControl::GetScaleFactor(), 1);
    EXPECT_FALSE(Corvex_UI::UIMainControl::EnableHPOverlay());
    EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace
}  // namespace progression_test
