/*
 * Plays one level from start to finish twice with the same seed, checking first the result and
 * then its repeatability. PlayLevelKit builds a fresh harness, lets it play within a frame budget,
 * runs the closing fade, and only then reads the world, the UI singletons and the driver.
 * Everything it reads is copied into a plain Outcome, so nothing there points back into the
 * harness, which is gone when the function returns. The test checks the first Outcome field by
 * field and the second as a whole against the first.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/sandbox/LevelKitEnding.h"
#include "app/sandbox/LevelKitHarness.h"
#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "progression/CollectibleSpawner.h"
#include "progression/ObjectiveTracker.h"
#include "progression/PlayerPerk.h"
#include "progression/UnitSpawner.h"
#include "progression/ui/UIGameOver.h"
#include "progression/ui/UILevelPerkMenu.h"
#include "progression/ui/UIObjectiveDisplay.h"
#include "progression/ui/UIPerkTab.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kTimerFrames = 60 * 100;  // the level's timer: a level still open then is lost
// 7800 frames, or 130 s, against the timer's 6000: a lost level still has 1800 frames (30 s) in
// which to report its ending.
constexpr int kBudget = 60 * 130;       // past the level's timer and the game-over wait

struct Outcome {
    int endings = 0;
    bool won = false;
    std::string title;
    bool panelShown = false;
    bool objectiveComplete = false;
    // Differs from the empty text the test expects, so a display that is not found cannot pass for
    // one that was cleared.
    std::string objectiveText = "unset";
    std::vector<int> kills;
    std::vector<int> collected;
    int frames = 0;
    bool wavesStarted = false;
    bool pickupsStarted = false;
    size_t waypoints = 0;
    int perkCurrency = 0;
    bool boughtThroughTheMenu = false;

    // Compares every member, the vectors by content. A field added here joins the same-seed check
    // by itself, so it has to be repeatable too.
    bool operator==(const Outcome&) const = default;
};

template <class T>
T* Named(rs::World& world, const std::string& name) {
    for (T* component : world.FindObjectsOfType<T>(true)) {
        if (component->gameObject()->name() == name) {
            return component;
        }
    }
    return nullptr;
}

Outcome PlayLevelKit(uint32_t seed) {
    LevelKitHarness kit(seed);
    rs::World& world = kit.engine().world();
    Outcome outcome;
    outcome.frames = kit.PlayToEnd(kFrame, kBudget);
    // Half a second of frames, run after outcome.frames was taken, so they do not count towards
    // the level's length.
    for (int i = 0; i < 30; ++i) {
        kit.Frame(kFrame);  // the panel's fade
    }
    const LevelKitEnding* ending = kit.Ending();
    // -1 tells a level without an ending component apart from one that has it but has not ended
    // (0).
    outcome.endings = ending ? ending->endings : -1;
    outcome.won = ending && ending->won;
    if (const Corvex_UI::UIGameOver* panel = Corvex_UI::UIGameOver::instance.get()) {
        outcome.title = panel->lbTitle ? panel->lbTitle->text : "";
        outcome.panelShown = panel->gameObject()->activeSelf();
    }
    if (const auto* objective = world.FindObjectOfType<Corvex::ObjectiveTracker>()) {
        outcome.objectiveComplete = objective->IsComplete();
        outcome.kills = objective->prefabKillCountList;
        outcome.collected = objective->colPrefabCollectedCountList;
    }
    if (const auto* display = world.FindObjectOfType<Corvex_UI::UIObjectiveDisplay>(true)) {
        outcome.objectiveText = display->lbObjectiveDesp ? display->lbObjectiveDesp->text : "";
    }
    if (const auto* listed = Named<Corvex::UnitSpawner>(world, "ListedSpawner")) {
        outcome.wavesStarted = listed->spawnStarted;
    }
    if (const auto* pickups = Named<Corvex::CollectibleSpawner>(world, "PickupSpawner")) {
        outcome.pickupsStarted = pickups->spawnStarted;
    }
    outcome.waypoints = kit.driver().waypointsReached();
    const Corvex::UnitPlayer* tank = Corvex::GameControl::GetPlayer();
    auto* store = tank ? dynamic_cast<Corvex_Progression::PlayerPerk*>(tank->GetPlayerPerk()) : nullptr;
    const Corvex_UI::UILevelPerkMenu* menu = Corvex_UI::UILevelPerkMenu::instance.get();
    if (store && menu && menu->uiPerkTab && !menu->uiPerkTab->perkItemList.empty()) {
        // Read before the purchase below, so the figure is what play has earned and not what the
        // purchase leaves.
        outcome.perkCurrency = store->perkCurrency;
        Corvex_UI::UIPerkTab& tab = *menu->uiPerkTab;
        tab.OnPerkItem(tab.perkItemList[0].rootObj.get(), 0);
        tab.OnPurchaseButton();
        outcome.boughtThroughTheMenu = store->IsPerkPurchased(tab.perkItemList[0].perkID);
    }
    return outcome;
}

TEST(LevelKitPlayTest, TheScriptedPlayClearsTheLevelThroughItsObjectiveAndRepeatsForTheSameSeed) {
    const Outcome first = PlayLevelKit(23);
    EXPECT_EQ(first.waypoints, 3u) << "the driver reached the wave, pickup and objective triggers";
    EXPECT_TRUE(first.wavesStarted) << "the trigger started the listed spawner";
    EXPECT_TRUE(first.pickupsStarted) << "the trigger started the pickup spawner";
    ASSERT_EQ(first.endings, 1) << "the level ended once within " << kBudget << " frames";
    EXPECT_TRUE(first.won) << "the objective was met before the level's timer ran out";
    EXPECT_TRUE(first.panelShown);
    EXPECT_EQ(first.title, "Level Cleared!");
    EXPECT_TRUE(first.objectiveComplete);
    EXPECT_GT(first.perkCurrency, 0) << "kills and pickups paid perk currency";
    EXPECT_TRUE(first.boughtThroughTheMenu) << "which buys the menu's first perk";
    EXPECT_EQ(first.objectiveText, "") << "the objective's text clears once it is complete";
    // Fatal checks, because the lines below index element 0 of both lists.
    ASSERT_EQ(first.kills.size(), 1u);
    ASSERT_EQ(first.collected.size(), 1u);
    EXPECT_GE(first.kills[0], 12) << "the objective's kills";
    EXPECT_GE(first.collected[0], 3) << "the objective's repair kits";
    EXPECT_LT(first.frames, kTimerFrames) << "cleared before the timer's end";
    const Outcome second = PlayLevelKit(23);
    EXPECT_EQ(second, first) << "the same seed plays the same level";
}

}  // namespace
