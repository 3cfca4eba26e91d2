/*
 * Plays a scripted run for a fixed number of frames, restarts it from the pause panel and demands
 * that the new run match the first one frame by frame. The restart is done once by keys and once
 * by mouse, all in one process, so anything that outlives the scene change can show up as a
 * difference. Right after each restart the test also compares the number of objects in the world
 * and checks that the pools hold no object the earlier run had handed out.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MainGameFixture.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "run/waves/SpawnControler.h"
#include "support/ChapterProfile.h"
#include "support/RunTrace.h"
#include "support/ScriptedRunDriver.h"

namespace progression_test {
namespace {

// A run played by the gun and the skills for a while, then restarted from the pause panel as a
// player does it; the second run in this process must play as the first did.
class RestartTest : public MainGameRunTest {
protected:
    using Driver = test_support::ScriptedRunDriver;
    enum class Reach { Keys, Mouse };

    // Given to the engine once, in SetUp. The restarts do not set it again, so each new scene has
    // to begin from it by itself.
    static constexpr unsigned kSeed = 11;
    static constexpr int kFrames = 900;  // 30 s of play at 30 frames a second

    void SetUp() override {
        MainGameRunTest::SetUp();
        engine.AddSystem(&navigation);
        // The profile and the weapon are stored before the test loads the scene, so the first run
        // starts with them as the later ones do.
        test_support::SaveChapterProfile(1);
        test_support::EquipStarterWeapon();
        engine.SetSceneSeed(kSeed);
    }
    // The objects go while navigation is still registered, and navigation is unregistered before
    // the base tear-down and before this member is destroyed.
    void TearDown() override {
        engine.world().DestroyAll();
        engine.RemoveSystem(&navigation);
        MainGameRunTest::TearDown();
    }
    static Driver::Settings GunSettings() {
        Driver::Settings settings;
        settings.killing = Driver::Killing::GunAndSkills;
        return settings;
    }
    // One line a frame of the gun-driven play.
    std::vector<std::string> Play() {
        // Driver and trace are new for each run, so the script carries nothing over. The line is
        // noted after Step, and the input given there acts in the next Tick; changing that order
        // would change what each line shows.
        Driver driver(GunSettings());
        test_support::RunTrace trace;
        for (int frame = 0; frame < kFrames; ++frame) {
            engine.Tick(1.0f / 30.0f);
            driver.Step();
            trace.Note(driver);
        }
        // Overwritten by each run, so the test reads both counts straight after the first one.
        picks = driver.cardsTaken;
        kills = trace.kills();
        return trace.lines;
    }
    // Escape opens the pause panel; its Restart button is then reached as the player would. Ends
    // with the frame that loaded the new run.
    void RestartFromThePause(Reach reach) {
        // Kept only to be compared with the current instance; the restart replaces the run it
        // points to.
        const InGameControler* before = InGameControler::Instance.get();
        ASSERT_TRUE(before && before->PauseReady) << "the fight is under way";
        script.TapKey(rs::KeyCode::Escape);
        Frames(2);
        ASSERT_TRUE(PauseShown());
        const rs::Button* restart = Corvex_UI::UIPauseMenu::instance->restartButton.get();
        ASSERT_NE(restart, nullptr);
        if (reach == Reach::Keys) {
            const auto onRestart = [restart] { return rs::EventSystem::Current().highlighted() == restart; };
            // Goes down by up to three presses, then right by up to three, and stops as soon as
            // Restart is highlighted, so the test does not depend on the exact layout of the
            // buttons.
            for (const rs::KeyCode arrow : {rs::KeyCode::DownArrow, rs::KeyCode::RightArrow}) {
                for (int press = 0; press < 3 && !onRestart(); ++press) {
                    script.TapKey(arrow);
                    Frames(1);
                }
            }
            ASSERT_TRUE(onRestart()) << "the arrows reach Restart";
            script.TapKey(rs::KeyCode::Return);
        } else {
            const auto corners = restart->GetComponent<rs::RectTransform>()->ScreenCorners();
            // Corners 0 and 2 lie opposite each other, so their mean is the centre of the button:
            // (100, 50) and (300, 90) give (200, 70).
            script.MoveMouse((corners[0] + corners[2]) * 0.5f);
            Frames(1);
            script.PressMouse(0);
            Frames(1);
            // No frame runs here; the first pass of the loop below delivers the release, as it
            // delivers the Return of the other branch.
            script.ReleaseMouse(0);
        }
        // Stops on the very frame the new run appears. A frame more would put the replay out of
        // step with the first run, which is recorded straight from the load.
        for (int frame = 0; frame < 3 && InGameControler::Instance.get() == before; ++frame) {
            Frames(1);
        }
        ASSERT_NE(InGameControler::Instance.get(), before) << "a new run";
    }
    // Ids of the objects the pools count as handed out, with 0 for a reference that is empty.
    // Without a pool manager the list is empty.
    static std::vector<uint64_t> HandedOut() {
        std::vector<uint64_t> ids;
        if (ObjectPoolManager::instance) {
            for (const Pool& pool : ObjectPoolManager::instance->poolList) {
                for (const rs::Ref<rs::GameObject>& object : pool.activeList) {
                    ids.push_back(object ? object->instanceId() : 0);
                }
            }
        }
        return ids;
    }

    rs::PhysicsWorld physics{engine};
    rs::NavigationSystem navigation;
    int kills = 0;
    int picks = 0;
};

TEST_F(RestartTest, RestartFromThePausePlaysTheSameRunAgainForTheSameSeed) {
    ASSERT_TRUE(engine.LoadSceneNow("Main Game"));
    // Counted before the first frame, the same point at which each restarted run is counted.
    const size_t built = engine.world().objectCount();
    const std::vector<std::string> first = Play();
    EXPECT_GT(kills, 0) << "the run fought";
    EXPECT_GT(picks, 0) << "and levelled up";
    // The second pass restarts the run that the first pass replayed, and its trace is still
    // compared with the very first run.
    for (const Reach reach : {Reach::Keys, Reach::Mouse}) {
        const char* how = reach == Reach::Keys ? "by keys" : "by mouse";
        const std::vector<uint64_t> before = HandedOut();
        RestartFromThePause(reach);
        if (HasFatalFailure()) {
            return;
        }
        EXPECT_EQ(engine.world().objectCount(), built) << how << ": nothing of the run before is left";
        for (const uint64_t id : HandedOut()) {
            EXPECT_EQ(std::count(before.begin(), before.end(), id), 0)
                << how << ": the pools hold nothing the run before handed out";
        }
        const std::vector<std::string> again = Play();
        const int parting = test_support::FirstParting(first, again);
        // -1 means the traces agree; any other value is the frame where they part, and it picks
        // the two lines to print.
        ASSERT_EQ(parting, -1) << how << ": the runs part at frame " << parting
                               << "\n  first: " << first[static_cast<size_t>(std::max(parting, 0))]
                               << "\n  again: " << again[static_cast<size_t>(std::max(parting, 0))];
    }
}

}  // namespace
}  // namespace progression_test
