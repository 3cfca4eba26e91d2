/*
 * Runs a real ObjectiveTracker inside a battle and checks both when it completes and which outcome
 * is announced. PlaceObjective configures the tracker and hands it to the battle state; the tests
 * then score, kill, collect or let time pass. IsComplete() is read directly after the deciding
 * event, whereas Outcome() first runs two more seconds so that the game-over event can arrive in
 * the shared outcomes list.
 */
#include <gtest/gtest.h>

#include "LevelKitFixture.h"
#include "progression/Collectible.h"
#include "progression/ObjectiveTracker.h"

namespace levelkit_test {
namespace {

using Corvex::ObjectiveTracker;

class ObjectiveTest : public LevelKitTest {
protected:
    void SetUp() override {
        LevelKitTest::SetUp();
        // Every announcement is appended, so a level that ended twice would fail the comparisons
        // with a one-element list. The fixture is the key under which the listener is removed.
        Corvex::Arx::onGameOverE.Add(this, [this](bool won) { outcomes.push_back(won); });
    }
    void TearDown() override {
        // Unsubscribes before the base teardown destroys the world, so nothing raised there can
        // reach this fixture.
        Corvex::Arx::onGameOverE.Remove(this);
        LevelKitTest::TearDown();
    }
    ObjectiveTracker* PlaceObjective(const std::function<void(ObjectiveTracker&)>& author) {
        rs::GameObject* object = rs::GameObject::Create("Objective");
        // The object stays inactive while the author sets its fields, so activation finds them
        // filled in.
        object->SetActive(false);
        auto* objective = object->AddComponent<ObjectiveTracker>();
        author(*objective);
        object->SetActive(true);
        battle->objective = objective;
        return objective;
    }
    // Lets the battle state's end of level come through.
    std::vector<bool> Outcome() {
        Seconds(2);
        return outcomes;
    }
    std::vector<bool> outcomes;
};

TEST_F(ObjectiveTest, AScoreTargetWinsAtTheGainThatReachesIt) {
    ObjectiveTracker* objective = PlaceObjective([](ObjectiveTracker& o) {
        o.waitForTimer = false;
        o.enableScoring = true;
        o.targetScore = 100;
    });
    Frames(2);
    Corvex::GameControl::GainScore(60);
    EXPECT_FALSE(objective->IsComplete());
    // 60 + 40 lands exactly on 100, so reaching the target is enough and passing it is not needed.
    Corvex::GameControl::GainScore(40);
    EXPECT_TRUE(objective->IsComplete());
    EXPECT_EQ(Outcome(), std::vector<bool>{true});
}

TEST_F(ObjectiveTest, TheThirdKillOfAKindWins) {
    Corvex::Unit* kind = MakeEnemy();
    // The listed kind and the enemies are separate objects that share prefabID 4, which is what
    // ties a kill to its entry.
    kind->prefabID = 4;
    kind->gameObject()->SetActive(false);
    ObjectiveTracker* objective = PlaceObjective([&](ObjectiveTracker& o) {
        o.waitForTimer = false;
        o.clearAllHostile = false;
        o.clearAllSpawner = false;
        o.prefabList = {kind};
        o.prefabCountList = {3};
    });
    std::vector<Corvex::Unit*> enemies;
    for (int i = 0; i < 4; ++i) {
        enemies.push_back(MakeEnemy());
        // The first three enemies are of the listed kind; the fourth has ID 5 and must not count.
        enemies.back()->prefabID = i < 3 ? 4 : 5;
    }
    Frames(2);
    // Three deaths leave the count at 2, because the first one is of the other kind.
    Kill(enemies[3]);
    Kill(enemies[0]);
    Kill(enemies[1]);
    EXPECT_FALSE(objective->IsComplete());
    EXPECT_EQ(objective->prefabKillCountList, (std::vector<int>{2}));
    Kill(enemies[2]);
    EXPECT_TRUE(objective->IsComplete());
    EXPECT_EQ(Outcome(), std::vector<bool>{true});
}

TEST_F(ObjectiveTest, TimeUpWithAnUnmetTargetLoses) {
    battle->enableTimer = true;
    battle->timerDuration = 3;
    Corvex::Unit* kind = MakeEnemy();
    kind->gameObject()->SetActive(false);
    ObjectiveTracker* objective = PlaceObjective([&](ObjectiveTracker& o) {
        // One kill is required and no enemy dies, so the target is still unmet when the 3 s timer
        // ends between the two waits.
        o.prefabList = {kind};
        o.prefabCountList = {1};
    });
    Seconds(2);
    EXPECT_FALSE(objective->IsComplete()) << "waits for the timer";
    Seconds(2);
    EXPECT_TRUE(objective->IsComplete());
    EXPECT_EQ(Outcome(), std::vector<bool>{false});
}

TEST_F(ObjectiveTest, CollectingTheLastPickupDecidesNothingUntilTheNextDeath) {
    rs::GameObject* gemObject = rs::GameObject::Create("Gem");
    gemObject->SetActive(false);
    auto* gem = gemObject->AddComponent<Corvex::Collectible>();
    gem->ID = 3;
    ObjectiveTracker* objective = PlaceObjective([&](ObjectiveTracker& o) {
        o.waitForTimer = false;
        o.colPrefabList = {gem};
        o.colPrefabCountList = {5};
    });
    Corvex::Unit* last = MakeEnemy();
    Frames(2);
    for (int i = 0; i < 5; ++i) {
        // Reports the pickup to the battle state directly, without a touch; the fifth report fills
        // the count of 5 but completes nothing.
        Corvex::GameControl::ColletibleCollected(gem);
    }
    EXPECT_EQ(objective->colPrefabCollectedCountList, (std::vector<int>{5}));
    EXPECT_FALSE(objective->IsComplete());
    Kill(last);
    EXPECT_TRUE(objective->IsComplete());
    EXPECT_EQ(Outcome(), std::vector<bool>{true});
}

TEST_F(ObjectiveTest, ADisabledSpawnerCountsAsClearedAndClearKeepsTheSharedList) {
    Corvex::UnitAI* grunt = EnemyTemplate("Grunt");
    Corvex::UnitSpawner* spawner = PlaceSpawner([&](Corvex::UnitSpawner& s) {
        s.spawnUponStart = false;
        s.endlessWave = true;
        s.spawnUnitList = {grunt};
    });
    ObjectiveTracker* objective = PlaceObjective([](ObjectiveTracker& o) { o.waitForTimer = false; });
    Frames(2);
    ASSERT_EQ(objective->Spawners().size(), 1u);
    Corvex::UnitSpawnerTracker::Clear();
    EXPECT_EQ(objective->Spawners().size(), 1u) << "a later clear replaces only the registry's list";
    // Clear() has emptied the registry, so the spawner is added again before it is disabled. The
    // objective still holds it in its own list, and the disabling then empties that list.
    Corvex::UnitSpawnerTracker::AddSpawner(spawner);
    spawner->gameObject()->SetActive(false);
    EXPECT_TRUE(objective->Spawners().empty());
    EXPECT_TRUE(objective->IsComplete());
    EXPECT_EQ(Outcome(), std::vector<bool>{true});
}

}  // namespace
}  // namespace levelkit_test
