/*
 * Checks when the game-over and objective panels are visible and what they say, on top of an
 * interface built by the menu fixture. Panels are put together inactive, given their fields and
 * then activated, after which the tests drive them through the static Show and Hide calls or
 * through the tracked objective.
 */
#include <string>

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "progression/ObjectiveTracker.h"
#include "progression/ui/UIGameOver.h"
#include "progression/ui/UIObjectiveDisplay.h"

namespace progression_test {
namespace {

// The game-over and objective panels over the run's interface.
class LevelPanelsTest : public MenuTest {
protected:
    // Returns the panel already activated. Its title and continue button are set beforehand,
    // because activation may run code that uses them, and the panel hides itself until Show is
    // called.
    Corvex_UI::UIGameOver* BuildGameOver() {
        rs::GameObject* canvas = rs::GameObject::Create("PanelCanvas");
        canvas->AddComponent<rs::Canvas>();
        rs::GameObject* root = Ui("GameOver", canvas->transform());
        root->SetActive(false);
        auto* panel = root->AddComponent<Corvex_UI::UIGameOver>();
        panel->lbTitle = Label("Title", root->transform());
        panel->butContinueObj = Entry("Continue", root->transform());
        root->SetActive(true);
        return panel;
    }
};

TEST_F(LevelPanelsTest, TheGameOverTitleSaysWonOrLostAndTheContinueButtonFollowsTheSwitch) {
    StartPerkTank({MakePerk(1, "Hull")});
    BuildInterface();
    Corvex_UI::UIGameOver* panel = BuildGameOver();
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "hidden until shown";
    struct Case {
        bool won;
        bool continueWhenLost;
        const char* title;
        bool continueShown;
    };
    // The continue button shows when the level was won or the switch is on, so a loss with the
    // switch off is the one row without it.
    const Case cases[] = {
        {true, false, "Level Cleared!", true},
        {false, false, "Level Lost", false},
        {false, true, "Level Lost", true},
        {true, true, "Level Cleared!", true},
    };
    for (const Case& c : cases) {
        control->showContinueButtonWhenLost = c.continueWhenLost;
        Corvex_UI::UIGameOver::Show(c.won);
        // Twenty frames let the panel fade in fully before alpha is compared with 1. Hiding gets
        // the same time, as the object is switched off only at the end.
        Frames(20);
        EXPECT_TRUE(panel->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(panel->canvasGroup->alpha, 1);
        EXPECT_EQ(panel->lbTitle->text, c.title);
        EXPECT_EQ(panel->butContinueObj->activeSelf(), c.continueShown)
            << c.title << " " << c.continueWhenLost;
        Corvex_UI::UIGameOver::Hide();
        Frames(20);
        EXPECT_FALSE(panel->gameObject()->activeSelf());
    }
}

TEST_F(LevelPanelsTest, TheObjectivePanelHidesWithoutObjectiveAndClearsItsTextOnceComplete) {
    StartPerkTank({MakePerk(1, "Hull")});
    BuildInterface();
    // Builds a separate panel on each call, so the case without an objective cannot affect the one
    // with it. The objective is assigned before activation, since that is when the panel decides
    // whether to stay.
    const auto display = [&](Corvex::ObjectiveTracker* objective) {
        rs::GameObject* root = Ui("ObjectivePanel", nullptr);
        root->SetActive(false);
        auto* panel = root->AddComponent<Corvex_UI::UIObjectiveDisplay>();
        panel->objective = objective;
        panel->lbObjectiveName = Label("Name", root->transform());
        panel->lbObjectiveName->text = "Hold the range";
        panel->lbObjectiveDesp = Label("Desp", root->transform());
        panel->lbObjectiveDesp->text = "Kill them all";
        root->SetActive(true);
        return panel;
    };
    // No frame runs in between, so the panel must switch itself off during the SetActive call.
    EXPECT_FALSE(display(nullptr)->gameObject()->activeSelf());

    auto* objective = rs::GameObject::Create("Objective")->AddComponent<Corvex::ObjectiveTracker>();
    Corvex_UI::UIObjectiveDisplay* panel = display(objective);
    Frames(2);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(panel->lbObjectiveDesp->text, "Kill them all");
    // No event is raised here; the panel has to notice the flag during its next frame.
    objective->isComplete = true;
    Frames(1);
    EXPECT_EQ(panel->lbObjectiveDesp->text, "");
    EXPECT_EQ(panel->lbObjectiveName->text, "Hold the range") << "the name stays";
}

}  // namespace
}  // namespace progression_test
