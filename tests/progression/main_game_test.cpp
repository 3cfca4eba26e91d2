#include <gtest/gtest.h>

#include "progression/ui/UILevelPerkMenu.h"

#include "MainGameFixture.h"
#include "ScriptedKeys.h"
#include "core/framework/GameControl.h"
#include "core/framework/UnitAI.h"
#include "core/services/MyEventManager.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/data/Assets.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"
#include "progression/LevelProgressionStats.h"
#include "progression/ui/ArxTouchInput.h"
#include "progression/ui/UIHUD.h"
#include "progression/ui/UIMainControl.h"
#include "run/results/VictoryPopupControl.h"

namespace progression_test {
namespace {

TEST_F(MainGameRunTest, KeysDriveExperienceLevelsAndEscapePauses) {
    EnterMainGame();
    EXPECT_EQ(progression->level, 1);
    EXPECT_EQ(run->LevelAvariable, 0) << "the run-start level offers no pick";
    ASSERT_TRUE(Corvex_UI::ArxTouchInput::instance) << "the interface template is part of the run";
    ASSERT_TRUE(Corvex_UI::UIMainControl::instance);
    EXPECT_FALSE(Corvex_UI::UIMainControl::instance->enableMouseNKeyInput)
        << "the touch panel owns the back key";
    EXPECT_FALSE(Corvex_UI::UIMainControl::EnableItemSelectTab());
    EXPECT_TRUE(Corvex_UI::UIMainControl::EnableHPOverlay());
    ASSERT_EQ(Corvex_UI::ArxTouchInput::instance->listPopup.size(), 1u);
    EXPECT_EQ(Corvex_UI::ArxTouchInput::instance->listPopup[0]->name(), "SkillSelectPopup")
        << "the skill card popup keeps focus loss from pausing";
    ASSERT_TRUE(Corvex_UI::UILevelPerkMenu::instance) << "the run scene holds a level and perk menu";
    EXPECT_FALSE(Corvex_UI::UILevelPerkMenu::Enabled()) << "with no perk style and no stats tab";
    EXPECT_FALSE(Corvex_UI::UILevelPerkMenu::instance->gameObject()->activeSelf());
    const rs::Ref<rs::GameObject>& perkButton = Corvex_UI::ArxTouchInput::instance->levelPerkButton;
    EXPECT_TRUE(!perkButton || !perkButton->activeSelf()) << "no perk button is shown";

    const glm::vec3 start = tank->transform()->position();
    script.PressKey(rs::KeyCode::D);
    Frames(60);
    script.ReleaseKey(rs::KeyCode::D);
    EXPECT_GT(tank->transform()->position().x, start.x + 1) << "the keys drive through the stick's holder";

    tank->GainExp(35);
    EXPECT_EQ(progression->level, 4);
    EXPECT_EQ(run->LevelAvariable, 3);

    run->PauseReady = true;  // the run is under way
    script.TapKey(rs::KeyCode::Escape);
    Frames(1);
    EXPECT_TRUE(PauseShown());
    EXPECT_TRUE(Corvex::GameControl::IsGamePaused());
    Frames(30);
    EXPECT_EQ(rs::Time::timeScale(), 0);
    script.TapKey(rs::KeyCode::Escape);
    Frames(1);
    EXPECT_FALSE(PauseShown());
    EXPECT_TRUE(Corvex::GameControl::IsGamePlaying());
    EXPECT_EQ(rs::Time::timeScale(), 1);
}

TEST_F(MainGameRunTest, ThePausePanelsRestartReloadsTheRunAndMenuLosesIt) {
    EnterMainGame();
    run->PauseReady = true;
    Corvex_UI::UIMainControl::PauseGame();
    Frames(20);
    Corvex_UI::UIPauseMenu* panel = Corvex_UI::UIPauseMenu::instance.get();
    ASSERT_TRUE(panel && panel->restartButton && panel->menuButton) << "the scene binds the panel's buttons";
    const InGameControler* before = run;
    panel->restartButton->onClick.Raise();
    Frames(3);
    EXPECT_NE(InGameControler::Instance.get(), nullptr);
    EXPECT_NE(InGameControler::Instance.get(), before) << "a new run";
    EXPECT_EQ(rs::Time::timeScale(), 1);
    EXPECT_FALSE(PauseShown());

    EnterMainGame();
    int lost = 0;
    MyEventManager::EvtWinLose.Add(this, [&lost](bool won) { lost += won ? 0 : 1; });
    Corvex_UI::UIMainControl::PauseGame();
    Frames(20);
    Corvex_UI::UIPauseMenu::instance->menuButton->onClick.Raise();
    MyEventManager::EvtWinLose.Remove(this);
    EXPECT_EQ(lost, 1) << "the run ends lost with hit points left";
}

// The HUD's score is the run's kill tally, the number its result panel counts, not the battle score
// that a boss's score value raises by hundreds.
TEST_F(MainGameRunTest, TheHudsScoreIsTheKillCountTheResultsCount) {
    EnterMainGame();
    Corvex::GameControl::GainScore(500);
    const int killsBefore = run->TotalKillNum;
    for (int kill = 0; kill < 3; ++kill) {
        rs::GameObject* enemy = ObjectPoolManager::Spawn(rs::Assets::LoadTemplate("Prefab_Corvex/Enemies/Chaser"),
                                                         {8.0f + kill, 0, 8}, glm::quat(1, 0, 0, 0), -1);
        ASSERT_NE(enemy, nullptr);
        Corvex::UnitAI* unit = enemy->GetComponent<Corvex::UnitAI>();
        for (int frame = 0; frame < 300 && !unit->destroyed; ++frame) {
            Frames(1);
            unit->ApplyDamage(1e6f);  // refused while its spawn immunity lasts
        }
        ASSERT_TRUE(unit->destroyed);
        Frames(60);
    }
    EXPECT_GT(run->TotalKillNum, killsBefore) << "the kills are tallied";
    // Time stops under the pause: no more kills while the HUD's count catches up.
    run->PauseReady = true;
    Corvex_UI::UIMainControl::PauseGame();
    Frames(240);
    const auto* hud = rs::FindObjectOfType<Corvex_UI::UIHUD>();
    ASSERT_TRUE(hud && hud->lbScore);
    const int kills = run->TotalKillNum;
    EXPECT_EQ(hud->lbScore->text, "Score: " + std::to_string(kills)) << "not the battle score with the boss's 500";
    const auto* results = rs::FindObjectOfType<VictoryPopupControl>(true);
    ASSERT_NE(results, nullptr);
    Corvex_UI::UIPauseMenu::instance->menuButton->onClick.Raise();
    Frames(2);
    EXPECT_EQ(results->TotalKill, kills) << "the result panel counts the score the HUD showed";
}

struct LongRun {
    int level = 0;
    int exp = 0;
    int picks = 0;
    glm::vec3 position{0.0f};
    int picked = 0;
    bool operator==(const LongRun&) const = default;
};

class LongRunTest : public MainGameRunTest {
protected:
    LongRun Play(uint64_t seed) {
        random.Seed(seed);
        EnterMainGame();
        ScriptedKeys keys(seed);
        LongRun result;
        for (int frame = 0; frame < 3600; ++frame) {
            const int gain = keys.BeforeFrame(frame, script);
            result.picked += gain;
            tank->GainExp(gain);
            engine.Tick(1.0f / 60);
        }
        result.level = progression->level;
        result.exp = progression->exp;
        result.picks = run->LevelAvariable;
        result.position = tank->transform()->position();
        keys.ReleaseAll(script);
        engine.world().DestroyAll();
        Frames(1);
        return result;
    }
};

TEST_F(LongRunTest, ScriptedKeysForAMinuteLevelTheSameWayForTheSameSeed) {
    const LongRun first = Play(11);
    const LongRun again = Play(11);
    EXPECT_EQ(first, again);
    EXPECT_EQ(first.exp, first.picked) << "every point counts, none lost";
    int expected = 1;
    const std::vector<int> curve = Corvex::LevelProgressionStats::GenerateExpTH(true, 1.5f, 10, 50);
    while (expected < static_cast<int>(curve.size()) && first.exp >= curve[static_cast<size_t>(expected)]) {
        ++expected;
    }
    EXPECT_EQ(first.level, expected);
    EXPECT_GE(first.picks, 0);
    EXPECT_LE(first.picks, first.level - 1)
        << "one pick per level after the first, less those the offer took";
    EXPECT_GT(first.level, 5);

    const LongRun other = Play(12);
    EXPECT_NE(other.position, first.position) << "another seed drives elsewhere";
}

}  // namespace
}  // namespace progression_test
