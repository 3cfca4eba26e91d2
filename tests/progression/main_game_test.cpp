/*
 * These tests play the real run scene through scripted keys and the scene's own buttons. The short
 * ones enter the scene, change the run by input or direct calls, and check levels, pausing,
 * restarting, losing and the score against the run's state. The long one plays 3600 frames per
 * seed and compares what is on the field before and after each tick, which ties every rise in
 * experience to an orb. It repeats the play in child processes and compares the results as text,
 * so everything random in a play has to follow from its seed.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "progression/ui/UILevelPerkMenu.h"

#include "MainGameFixture.h"
#include "ScriptedKeys.h"
#include "core/framework/GameControl.h"
#include "core/framework/UnitAI.h"
#include "core/services/MyEventManager.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/data/Assets.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"
#include "progression/LevelProgressionStats.h"
#include "progression/ui/ArxTouchInput.h"
#include "progression/ui/UIHUD.h"
#include "progression/ui/UIMainControl.h"
#include "run/CollectibleItem.h"
#include "run/results/VictoryPopupControl.h"
#include "run/waves/SpawnExp.h"
#include "skills/offer/SelectSkillControler.h"
#include "support/ChapterProfile.h"
#include "support/ChildProcess.h"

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
    // The scene may leave this reference empty or bind a hidden button, and both count as showing
    // no button. The null test has to come first.
    const rs::Ref<rs::GameObject>& perkButton = Corvex_UI::ArxTouchInput::instance->levelPerkButton;
    EXPECT_TRUE(!perkButton || !perkButton->activeSelf()) << "no perk button is shown";

    const glm::vec3 start = tank->transform()->position();
    script.PressKey(rs::KeyCode::D);
    Frames(60);
    script.ReleaseKey(rs::KeyCode::D);
    EXPECT_GT(tank->transform()->position().x, start.x + 1) << "the keys drive through the stick's holder";

    // One gain of 35 crosses three thresholds at once. Each level reached after the first offers
    // its own pick, so 4 - 1 = 3 are waiting.
    tank->GainExp(35);
    EXPECT_EQ(progression->level, 4);
    EXPECT_EQ(run->LevelAvariable, 3);

    run->PauseReady = true;  // the run is under way
    script.TapKey(rs::KeyCode::Escape);
    Frames(1);
    EXPECT_TRUE(PauseShown());
    EXPECT_TRUE(Corvex::GameControl::IsGamePaused());
    // The pause has to hold over many frames, and the second Escape has to be read although the
    // time scale is 0.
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
    // The old run's address is kept for comparison only. The reload replaces that object, so the
    // pointer must not be followed afterwards.
    const InGameControler* before = run;
    // Raising the click event goes through the listeners bound by the scene, so a missing binding
    // fails here, which a direct call of the handler would not show.
    panel->restartButton->onClick.Raise();
    Frames(3);
    EXPECT_NE(InGameControler::Instance.get(), nullptr);
    EXPECT_NE(InGameControler::Instance.get(), before) << "a new run";
    EXPECT_EQ(rs::Time::timeScale(), 1);
    EXPECT_FALSE(PauseShown());

    // The menu button is tested on a run entered afresh, apart from the one that the restart
    // created.
    EnterMainGame();
    int lost = 0;
    // The listener captures a local by reference and is registered under this fixture, so it has
    // to be removed before the test returns. It counts only losses, and exactly one is expected.
    MyEventManager::EvtWinLose.Add(this, [&lost](bool won) { lost += won ? 0 : 1; });
    Corvex_UI::UIMainControl::PauseGame();
    Frames(20);
    // No frame runs between the click and the check, so the loss has to be reported within the
    // click itself.
    Corvex_UI::UIPauseMenu::instance->menuButton->onClick.Raise();
    MyEventManager::EvtWinLose.Remove(this);
    EXPECT_EQ(lost, 1) << "the run ends lost with hit points left";
}

// The HUD's score is the run's kill tally, the number its result panel counts, not the battle score
// that a boss's score value raises by hundreds.
TEST_F(MainGameRunTest, TheHudsScoreIsTheKillCountTheResultsCount) {
    EnterMainGame();
    // The 500 goes to the battle score alone. A HUD that reads the wrong number would then be off
    // by hundreds and not by a few kills.
    Corvex::GameControl::GainScore(500);
    const int killsBefore = run->TotalKillNum;
    for (int kill = 0; kill < 3; ++kill) {
        rs::GameObject* enemy =
            ObjectPoolManager::Spawn(rs::Assets::LoadTemplate("Prefab_Corvex/Enemies/Chaser"),
                                     {8.0f + kill, 0, 8}, glm::quat(1, 0, 0, 0), -1);
        ASSERT_NE(enemy, nullptr);
        Corvex::UnitAI* unit = enemy->GetComponent<Corvex::UnitAI>();
        // The damage is repeated each frame until it is accepted, because the length of the
        // immunity is not assumed. The bound of 300 frames turns an enemy that cannot be killed
        // into a failure instead of an endless loop.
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
    // Frames still run under the pause, and the HUD's number needs many of them to reach the
    // tally.
    Frames(240);
    const auto* hud = rs::FindObjectOfType<Corvex_UI::UIHUD>();
    ASSERT_TRUE(hud && hud->lbScore);
    // The tally is read after the wait, and the same value is then compared with both the HUD and
    // the result panel.
    const int kills = run->TotalKillNum;
    EXPECT_EQ(hud->lbScore->text, "Score: " + std::to_string(kills))
        << "not the battle score with the boss's 500";
    // The argument extends the search to inactive objects, since the result panel is not on show
    // before the run has ended.
    const auto* results = rs::FindObjectOfType<VictoryPopupControl>(true);
    ASSERT_NE(results, nullptr);
    Corvex_UI::UIPauseMenu::instance->menuButton->onClick.Raise();
    Frames(2);
    EXPECT_EQ(results->TotalKill, kills) << "the result panel counts the score the HUD showed";
}

// The outcome of one play, held as plain values so that it outlives the scene and can be turned
// into text. Orbs dropped by kills are counted apart from those that lay in the arena otherwise,
// to show which of them raised the level.
struct LongRun {
    int level = 0;
    int exp = 0;
    int kills = 0;
    int killOrbsTaken = 0;
    int expOfKillOrbs = 0;
    int openingOrbsTaken = 0;
    int cardsPicked = 0;
    // Expected to stay 0: a rise on a frame in which no orb disappeared would mean that experience
    // has another source.
    int framesExperienceRoseWithoutAnOrb = 0;
    int framesAlive = 0;
    glm::vec3 position{0.0f};
};

// Every member, the position to the last bit, for comparing plays made in other processes.
std::string Describe(const LongRun& run) {
    // The %a conversions write floats in hexadecimal without rounding, so two positions give the
    // same text only when they are equal. The buffer has ample room for nine integers and three
    // such floats.
    char text[512];
    std::snprintf(text, sizeof text,
                  "level %d exp %d kills %d kill orbs %d (%d exp) opening orbs %d cards %d rises without an "
                  "orb %d frames alive %d at %a %a %a",
                  run.level, run.exp, run.kills, run.killOrbsTaken, run.expOfKillOrbs, run.openingOrbsTaken,
                  run.cardsPicked, run.framesExperienceRoseWithoutAnOrb, run.framesAlive, run.position.x,
                  run.position.y, run.position.z);
    return text;
}

// A minute of "Main Game" on scripted keys with the game's physics and navigation and the
// catalogue's starter weapon: the gun kills, the magnet takes the orbs, and the levels follow.
class LongRunTest : public MainGameRunTest {
protected:
    // At 1/60 of a second per tick, 3600 frames make 60 seconds.
    static constexpr int kFrames = 3600;

    // An experience orb lying in the arena, as it was before a frame.
    struct Orb {
        bool fromKill = false;
        // Set once the orb is on its way to the tank. Losing this flag between two frames shows
        // that the pool has reused the object.
        bool pulled = false;
        // Copied while the orb still lies there, since the object may be gone or carry another
        // value by the time the orb counts as taken.
        int value = 0;
    };
    using Orbs = std::map<const CollectibleItem*, Orb>;

    void SetUp() override {
        MainGameRunTest::SetUp();
        engine.AddSystem(&navigation);
        MyEventManager::EnemyKillEvt.Add(this, [this](Corvex::Unit*) { ++kills_; });
    }
    // The world is destroyed while navigation is still registered, so objects can reach it as they
    // go. The base fixture comes last because it was set up first.
    void TearDown() override {
        MyEventManager::EnemyKillEvt.Remove(this);
        engine.world().DestroyAll();
        engine.RemoveSystem(&navigation);
        MainGameRunTest::TearDown();
    }

    // Plays one run and returns its totals. Each frame applies the keys, notes the state, ticks,
    // and compares the result with the snapshot from before the tick.
    LongRun Play(uint64_t seed) {
        test_support::SaveChapterProfile(1);
        test_support::EquipStarterWeapon();
        // The generator is seeded before the scene is entered, so random choices made while it
        // loads repeat too. The scripted keys take the same seed.
        random.Seed(seed);
        EnterMainGame();
        ScriptedKeys keys(seed);
        LongRun result;
        // The counter belongs to the fixture and the listener stays on between plays, so it is
        // cleared once the scene stands.
        kills_ = 0;
        Orbs lying = LyingOrbs();
        for (int frame = 0; frame < kFrames; ++frame) {
            keys.BeforeFrame(frame, script);
            const bool popupBefore = PopupShown();
            const int expBefore = progression->exp;
            engine.Tick(1.0f / 60);
            const Orbs now = LyingOrbs();
            int taken = 0;
            for (const auto& [item, orb] : lying) {
                if (!Taken(item, orb, now)) {
                    continue;
                }
                ++taken;
                (orb.fromKill ? result.killOrbsTaken : result.openingOrbsTaken) += 1;
                result.expOfKillOrbs += orb.fromKill ? orb.value : 0;
            }
            result.framesExperienceRoseWithoutAnOrb += progression->exp > expBefore && taken == 0 ? 1 : 0;
            // A pick shows as the popup being open before the tick and closed after it.
            result.cardsPicked += popupBefore && !PopupShown() ? 1 : 0;
            result.framesAlive += !tank->IsDestroyed() && tank->hitPoint > 0 ? 1 : 0;
            // This frame's state becomes the next frame's starting point, so no orb is counted
            // twice or missed between two ticks.
            lying = now;
        }
        // The totals are read before the world is destroyed, because the tank and the progression
        // belong to it.
        result.level = progression->level;
        result.exp = progression->exp;
        result.kills = kills_;
        result.position = tank->transform()->position();
        // A key still held here would carry over into the next scene. The extra frame further down
        // lets the destruction finish.
        keys.ReleaseAll(script);
        engine.world().DestroyAll();
        Frames(1);
        return result;
    }
    // The experience orbs lying in the arena: those kills dropped are the wave director's list.
    static Orbs LyingOrbs() {
        std::set<const rs::GameObject*> dropped;
        // Without a wave director the set stays empty, and each orb counts as one that no kill
        // dropped.
        if (const SpawnExp* drops = SpawnExp::_instance.get()) {
            for (const auto& orb : drops->ListExp) {
                dropped.insert(orb.get());
            }
        }
        Orbs orbs;
        for (const CollectibleItem* item : rs::FindObjectsOfType<CollectibleItem>()) {
            // Pooled orbs that wait for reuse are inactive and must not count as lying in the
            // arena.
            if (item->_collectType == CollectType::Exp && item->gameObject()->activeInHierarchy()) {
                orbs[item] = {dropped.contains(item->gameObject()), item->IsCollect, item->CollectValue};
            }
        }
        return orbs;
    }
    // Gone, or handed out again by the pool within the frame it was collected in.
    static bool Taken(const CollectibleItem* item, const Orb& before, const Orbs& after) {
        const auto found = after.find(item);
        // An orb pulled before the tick and not pulled after it was collected and reused. One that
        // was not yet pulled and is still present has simply stayed.
        return found == after.end() || (before.pulled && !found->second.pulled);
    }
    static bool PopupShown() {
        const SelectSkillControler* offer = SelectSkillControler::_instance.get();
        return offer != nullptr && offer->PopupShown();
    }
    // Works the level out from the experience curve, independent of the running game. Entry n of
    // the curve is the total needed to go from level n to n + 1, and reaching it exactly is
    // enough: with exp equal to curve[1] the result is 2. The size is tested before the index, so
    // the result stops at the end of the curve.
    static int LevelAt(int exp) {
        const std::vector<int> curve = Corvex::LevelProgressionStats::GenerateExpTH(true, 1.5f, 10, 50);
        int level = 1;
        while (level < static_cast<int>(curve.size()) && exp >= curve[static_cast<size_t>(level)]) {
            ++level;
        }
        return level;
    }

    rs::PhysicsWorld physics{engine};
    rs::NavigationSystem navigation;
    int kills_ = 0;
};

TEST_F(LongRunTest, ScriptedKeysForAMinuteLevelTheSameWayForTheSameSeed) {
    // The other plays start from this very state in child processes: a play leaves pools, clocks
    // and rewards behind, so a second play in this one would start elsewhere.
    const test_support::ChildOutcome again = InChild([this] { return Describe(Play(16)); });
    const test_support::ChildOutcome other = InChild([this] { return Describe(Play(14)); });
    const LongRun first = Play(16);
    EXPECT_GT(first.kills, 0) << "the gun killed";
    EXPECT_GT(first.killOrbsTaken, 0) << "the magnet took orbs the kills dropped";
    EXPECT_EQ(first.framesExperienceRoseWithoutAnOrb, 0) << "experience comes with orbs alone";
    // Taking the kills' share out of the total has to give a lower level, otherwise the opening
    // orbs alone would explain the progress.
    EXPECT_LT(LevelAt(first.exp - first.expOfKillOrbs), first.level) << "the kills' orbs raised the level";
    EXPECT_EQ(first.level, LevelAt(first.exp));
    // A final level of 5, for instance, needs four picks. Fewer would mean that an offer was left
    // open or never shown.
    EXPECT_EQ(first.cardsPicked, first.level - 1) << "each level after the first was picked on its key";
    EXPECT_EQ(first.framesAlive, LongRunTest::kFrames) << "the keys kept the tank alive";

    // The child's text is compared only once it is known to have exited, since a child that broke
    // off has no complete description to offer.
    ASSERT_TRUE(again.exited);
    EXPECT_EQ(again.failures, Describe(first)) << "the same seed plays the same";
    ASSERT_TRUE(other.exited);
    EXPECT_NE(other.failures, Describe(first)) << "another seed plays otherwise";
}

}  // namespace
}  // namespace progression_test
