/*
 * Checks what follows when a unit is destroyed: successors, explosions, effects, camera shake,
 * drops and notices to the objective tracker. Recording versions of the framework's hooks note the
 * calls they get, and the tests compare those notes after a lethal ApplyAttack. The spawner and
 * the objective are components placed in the scene and linked to a unit or battle state, whereas
 * the drop manager is a plain object installed in a global slot, which the fixture has to empty
 * again.
 */
#include "BattleFixture.h"
#include "core/framework/hooks/DropManagerHook.h"
#include "core/framework/hooks/ObjectiveTrackerHook.h"
#include "core/framework/hooks/UnitSpawnerHook.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/World.h"

namespace battle_test {
namespace {

// Keeps units added to a wave apart from units added without one, so a test can tell which route a
// successor took.
class RecordingSpawner : public rs::Component, public Corvex::UnitSpawnerHook {
    RS_COMPONENT(RecordingSpawner, rs::Component)
public:
    RS_FIELDS()
    std::vector<int> clearedWaves;
    std::vector<Unit*> addedToWave;
    std::vector<Unit*> added;
    void UnitCleared(int waveID) override { clearedWaves.push_back(waveID); }
    void AddUnitToWave(Unit* unit) override { addedToWave.push_back(unit); }
    void AddUnit(Unit* unit) override { added.push_back(unit); }
};

class RecordingObjective : public rs::Component, public Corvex::ObjectiveTrackerHook {
    RS_COMPONENT(RecordingObjective, rs::Component)
public:
    RS_FIELDS()
    int pickups = 0;
    int spawnersCleared = 0;
    std::vector<Unit*> destroyedUnits;
    int score = 0;
    int checks = 0;
    void ColletibleCollected(rs::Component* /*pickup*/) override { ++pickups; }
    void SpawnerCleared(rs::Component* /*spawner*/) override { ++spawnersCleared; }
    void UnitDestroyed(Unit* unit) override { destroyedUnits.push_back(unit); }
    void GainScore(int value) override { score += value; }
    void CheckObjectiveComplete() override { ++checks; }
};

class RecordingDropManager : public Corvex::DropManagerHook {
public:
    std::vector<glm::vec3> drops;
    void UnitDestroyed(const glm::vec3& position) override { drops.push_back(position); }
};

class DestructionTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        UseRunController();
    }
    // The slot holds the address of a fixture member, so it is emptied while that member still
    // exists, and before the base class takes the battle down.
    void TearDown() override {
        Corvex::HookSlot<Corvex::DropManagerHook>::Uninstall(&dropManager);
        BattleTest::TearDown();
    }
    RecordingDropManager dropManager;
};

// The parent leaves two successors, which take over its layer, position and wave. With wave 3 both
// go through AddUnitToWave and wave 3 is reported cleared once. With wave -1, meaning no wave,
// both go through AddUnit and nothing is reported.
TEST_F(DestructionTest, DestroyedUnitSpawnsItsSuccessorsIntoItsSpawnersWave) {
    struct Case {
        int waveID;
        size_t expectedInWave;
        size_t expectedAdded;
    };
    rs::GameObject* childTemplate = rs::GameObject::Create("Splinter");
    childTemplate->SetActive(false);
    Unit* child = childTemplate->AddComponent<Unit>();
    for (const Case& c : {Case{3, 2, 0}, Case{-1, 0, 2}}) {
        auto* spawner = rs::GameObject::Create("Spawner")->AddComponent<RecordingSpawner>();
        Unit* parent = MakeEnemy(5, {2, 0, 1});
        // A layer set just for this test, so that the successors can only have it from their
        // parent and not from the template.
        parent->gameObject()->SetLayer(17);
        parent->spawnUponDestroy = child;
        parent->SetWaveID(spawner, c.waveID);
        parent->ApplyAttack(Attack(10));
        EXPECT_EQ(spawner->addedToWave.size(), c.expectedInWave);
        EXPECT_EQ(spawner->added.size(), c.expectedAdded);
        for (Unit* spawned : spawner->addedToWave) {
            EXPECT_EQ(spawned->waveID, c.waveID);
            EXPECT_EQ(spawned->gameObject()->layer(), 17);
            EXPECT_EQ(spawned->transform()->position(), glm::vec3(2, 0, 1));
        }
        EXPECT_EQ(spawner->clearedWaves, c.waveID >= 0 ? std::vector<int>{c.waveID} : std::vector<int>{});
    }
}

// Runs 400 kills per chance. At 0.5 the standard deviation of the rate is sqrt(0.25 / 400) =
// 0.025, so the tolerance of 0.06 is a little over two deviations. Chances of 0 and 1 leave
// nothing to luck.
TEST_F(DestructionTest, DeathExplosionFollowsItsItemChance) {
    struct Case {
        float chance;
        double expectedRate;
    };
    rs::GameObject* explosion = rs::GameObject::Create("Explosion");
    explosion->SetActive(false);
    run.explosionPrefab = explosion;
    // Starts the pool empty. It is the first pool, which is why the counts below are read from
    // poolList[0].
    ObjectPoolManager::New(explosion, 0);
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{0.5f, 0.5}}) {
        run.explosionChance = c.chance;
        // Explosions are counted as growth of the pool's total, which holds as long as each one
        // needs a new object and none is reused.
        const int before = ObjectPoolManager::instance->poolList[0].GetTotalObjectCount();
        constexpr int kKills = 400;
        for (int i = 0; i < kKills; ++i) {
            MakeEnemy(1)->ApplyAttack(Attack(5));
        }
        const int explosions = ObjectPoolManager::instance->poolList[0].GetTotalObjectCount() - before;
        EXPECT_NEAR(explosions / static_cast<double>(kKills), c.expectedRate, 0.06) << "chance " << c.chance;
        Frames(1);
    }
}

TEST_F(DestructionTest, DestructionShowsItsEffectAndShakesTheCamera) {
    struct Case {
        bool autoReturn;
        bool activeAfterDuration;
    };
    std::vector<float> shakes;
    // The handler captures the local shakes by reference, so it is removed under the same key
    // before the test returns.
    Corvex::Arx::onCameraShakeE.Add(this, [&shakes](float magnitude) { shakes.push_back(magnitude); });
    // The order matters: the auto-returning copy is gone from view before the second case starts.
    // The other way round, the lasting copy would be found too and the count of one would fail.
    for (const Case& c : {Case{true, false}, Case{false, true}}) {
        shakes.clear();
        rs::GameObject* effectTemplate = rs::GameObject::Create("Wreck");
        // The inactive template is not found by the search below, so the one renderer it returns
        // belongs to the shown copy.
        effectTemplate->SetActive(false);
        effectTemplate->AddComponent<rs::MeshRenderer>();  // how the test finds the shown copy
        Unit* enemy = MakeEnemy(1, {1, 2, 3});
        enemy->destroyedEffectObj = effectTemplate;
        enemy->autoDestroyDObj = c.autoReturn;
        enemy->dObjActiveDuration = 0.5f;
        enemy->destroyCamShake = 0.3f;
        enemy->ApplyAttack(Attack(5));
        EXPECT_EQ(shakes, std::vector<float>{0.3f});
        const std::vector<rs::MeshRenderer*> shownEffects = rs::FindObjectsOfType<rs::MeshRenderer>();
        ASSERT_EQ(shownEffects.size(), 1u) << "the destruction effect is shown";
        rs::GameObject* shown = shownEffects[0]->gameObject();
        EXPECT_EQ(shown->transform()->position(), glm::vec3(1, 2.1f, 3)) << "a little above the unit";
        // The copy may have been destroyed by the time of the check and not just hidden. The
        // reference then tests false, so both outcomes count as gone.
        const rs::Ref<rs::GameObject> effect = shown;
        Seconds(0.6f);
        EXPECT_EQ(effect && effect->activeSelf(), c.activeAfterDuration);
    }
    Corvex::Arx::onCameraShakeE.Remove(this);
}

// The unit's own drop is set up to succeed, with an orb and a chance of 1. Zero orbs therefore
// shows that the drop manager replaces it and does not add to it.
TEST_F(DestructionTest, FrameworkDropManagerIsAskedWhenTheUnitUsesIt) {
    Corvex::HookSlot<Corvex::DropManagerHook>::Install(&dropManager);
    UseOrbSpawner();
    Unit* managed = MakeEnemy(1, {4, 0, 0});
    managed->useDropManager = true;
    managed->dropObject = rs::GameObject::Create("Orb");
    managed->dropChance = 1;
    managed->ApplyAttack(Attack(5));
    EXPECT_EQ(dropManager.drops, (std::vector<glm::vec3>{{4, 0, 0}}));
    EXPECT_EQ(orbs.drops, 0) << "the unit's own drop is not used then";
}

// The tracker hangs on the battle state, and the static GameControl calls reach it from there. The
// kill passes on the unit and its score of 4, and the timer of 0.2 seconds, run for 0.3, asks for
// one completion check.
TEST_F(DestructionTest, ObjectiveTrackerHearsOfKillsScoreAndTheTimer) {
    Corvex::GameControl* battle = MakeBattleState();
    auto* objective = battle->gameObject()->AddComponent<RecordingObjective>();
    battle->objective = objective;
    battle->enableTimer = true;
    battle->timerDuration = 0.2f;
    UnitPlayer* tank = MakeTank();
    battle->player = tank;
    Unit* enemy = MakeEnemy(1);
    enemy->valueScore = 4;
    enemy->ApplyAttack(Attack(5, tank));
    EXPECT_EQ(objective->destroyedUnits, (std::vector<Unit*>{enemy}));
    EXPECT_EQ(objective->score, 4);
    Corvex::GameControl::ColletibleCollected(nullptr);
    Corvex::GameControl::UnitSpawnerCleared(nullptr);
    EXPECT_EQ(objective->pickups, 1);
    EXPECT_EQ(objective->spawnersCleared, 1);
    Seconds(0.3f);
    EXPECT_TRUE(Corvex::GameControl::TimesUp());
    EXPECT_EQ(objective->checks, 1);
}

}  // namespace
}  // namespace battle_test
