/*
 * Checks that an enemy starts afresh when the pool hands it out again and that one life is counted
 * as one kill. SpawnEnemy takes an instance and sets it up, a frame registers and announces it,
 * and a kill or Unspawn puts it back. SpawnAgain then gets the same instance for its next life, so
 * that anything left over from the first would show. The later tests use plain units to check that
 * a dying unit neither deals nor takes damage and that clearing reaches the tallies and the battle
 * state.
 */
#include "BattleFixture.h"
#include "core/framework/UnitAnimation.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"

namespace battle_test {
namespace {

// Slows to a quarter of normal speed, so a leftover effect would show in the speed multiplier as
// well as in the stun.
std::shared_ptr<Corvex::Effect> Slowdown(float duration, bool stun) {
    auto effect = std::make_shared<Corvex::Effect>();
    effect->ID = 2;
    effect->duration = duration;
    effect->speedMul = 0.25f;
    effect->stun = stun;
    return effect;
}

// Units handed out again by the pool, and units cleared more than once.
class UnitReuseTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        UseRunController();
        prefab = rs::GameObject::Create("EnemyTemplate");
        prefab->SetActive(false);
        prefab->SetLayer(Corvex::Arx::GetLayerAIUnit());
        Unit* authored = prefab->AddComponent<Unit>();
        authored->hostileUnit = true;
        authored->useDropManager = false;
        // Authored with the same 50 that SpawnEnemy sets, so hits of 100 are lethal in every life.
        authored->hitPointFull = 50;
        engine.AddSystem(&animationSystem);
    }

    void TearDown() override {
        // The system is a member of this fixture, so the engine has to let go of it before the
        // base teardown and before the member is destroyed.
        engine.RemoveSystem(&animationSystem);
        BattleTest::TearDown();
    }

    Unit* SpawnEnemy() {
        rs::GameObject* object = ObjectPoolManager::Spawn(prefab, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
        Unit* unit = object->GetComponent<Unit>();
        // Reset comes first, so the hit points set next are not undone by it. The unit is not a
        // target yet; that takes a frame.
        unit->ResetSpawn();
        unit->OverrideHitPoint(50, Unit::_OverrideMode::Replace);
        return unit;
    }

    // Takes instances from the pool until it hands out the given one again.
    Unit* SpawnAgain(const Unit* wanted) {
        // A miss goes straight back, so no instance but the wanted one stays out. Misses live
        // through no frame and are therefore never announced. After eight tries it gives up and
        // returns null, which callers must check.
        for (int i = 0; i < 8; ++i) {
            Unit* unit = SpawnEnemy();
            if (unit == wanted) {
                return unit;
            }
            ObjectPoolManager::Unspawn(unit->gameObject());
        }
        return nullptr;
    }

    rs::GameObject* prefab = nullptr;
    rs::AnimationSystem animationSystem;
};

TEST_F(UnitReuseTest, ReusedEnemyStartsWithoutEffectsAndIsTrackedAndAnnouncedAgain) {
    MakeBattleState();
    Unit* first = SpawnEnemy();
    Frames(1);
    // Lasts 60 s, far longer than the test, so its absence later is due to the reset and not to it
    // running out.
    ASSERT_TRUE(first->ApplyEffect(Slowdown(60, true)));
    ASSERT_TRUE(first->IsStunned());
    // There is no destruction clip, so the enemy is back in the pool before this call returns.
    first->ApplyAttack(Attack(100));
    ASSERT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(Corvex::UnitTracker::GetUnitCount(), 0);

    Unit* again = SpawnAgain(first);
    ASSERT_EQ(again, first) << "the pool hands out the same instance";
    EXPECT_EQ(Corvex::UnitTracker::GetUnitCount(), 0) << "registered on its next frame, once set up";
    Frames(1);
    EXPECT_TRUE(again->effectList.empty());
    EXPECT_FALSE(again->IsStunned());
    EXPECT_FLOAT_EQ(again->GetSpeedMultiplier(), 1);
    // The old countdown routine must be gone as well; otherwise the next effect would have no
    // running routine of its own.
    EXPECT_FALSE(again->effCoroutine);
    EXPECT_EQ(Corvex::UnitTracker::GetAllUnitList(), (std::vector<Unit*>{again}));
    EXPECT_EQ(newUnits, (std::vector<Unit*>{first, again}))
        << "instances new to the pool announce on their first frame";
    EXPECT_EQ(Corvex::UnitTracker::GetNearestUnit({5, 0, 5}), again) << "auto-aim sees it";

    ASSERT_TRUE(again->ApplyEffect(Slowdown(0.5f, true)));
    EXPECT_TRUE(again->effCoroutine);
    Seconds(0.6f);
    EXPECT_FALSE(again->IsStunned()) << "a fresh effect routine counts the new effect down";
}

TEST_F(UnitReuseTest, ReturnedWithoutClearingLeavesTheRegistry) {
    Unit* unit = SpawnEnemy();
    Frames(1);
    ASSERT_EQ(Corvex::UnitTracker::GetUnitCount(), 1);
    // Bypasses ClearUnit, so leaving the registry has to follow from the deactivation itself.
    ObjectPoolManager::Unspawn(unit->gameObject());
    EXPECT_EQ(Corvex::UnitTracker::GetUnitCount(), 0) << "a pooled, inactive unit is no target";
}

TEST_F(UnitReuseTest, AUnitIsClearedAndCountedOnce) {
    struct Case {
        const char* name;
        void (*again)(Unit&);
    };
    // Three ways to end a unit that is already ending; none may raise a second kill event or add
    // to the tally.
    const Case cases[] = {
        {"clear twice", [](Unit& u) { u.ClearUnit(true, 0); }},
        {"destroy while clearing", [](Unit& u) { u.Destroyed(nullptr); }},
        {"lethal hit while clearing", [](Unit& u) { u.ApplyAttack(Attack(1000)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kills.clear();
        run.TotalKillNum = 0;
        Unit* enemy = MakeEnemy();
        Frames(1);
        // The 1 s delay keeps the unit around, so the second call meets it halfway through
        // clearing.
        enemy->ClearUnit(true, 1.0f);
        c.again(*enemy);
        EXPECT_EQ(kills.size(), 1u);
        EXPECT_EQ(run.TotalKillNum, 1);
        // Lets the delayed return finish before the next case begins.
        Seconds(1.1f);
    }
}

TEST_F(UnitReuseTest, UnitClearedBeforeItsFirstFrameIsNoTarget) {
    Unit* enemy = MakeEnemy();
    // The unit is still active when its first frame comes, so registration has to check whether it
    // is being cleared.
    enemy->ClearUnit(false, 1.0f);  // killed in the frame it appeared, fading out
    Frames(1);
    EXPECT_EQ(Corvex::UnitTracker::GetUnitCount(), 0);
    EXPECT_EQ(Corvex::UnitTracker::GetNearestUnit(glm::vec3(0.0f)), nullptr);
    EXPECT_EQ(kills.size(), 1u);
}

TEST_F(UnitReuseTest, ClearingFlagIsResetWhenTheUnitIsUsedAgain) {
    Unit* enemy = SpawnEnemy();
    enemy->ClearUnit(false, 0);
    Unit* again = SpawnAgain(enemy);
    ASSERT_EQ(again, enemy);
    EXPECT_FALSE(again->IsBeingCleared());
    again->ApplyAttack(Attack(100));
    // One kill per life. A clearing flag left set would have made the unit ignore this attack, and
    // the count would stay at 1.
    EXPECT_EQ(kills.size(), 2u);
}

TEST_F(UnitReuseTest, EnemyKilledWithItsDeathTriggerPendingLivesAgainIdle) {
    // The animator goes on the template before the first spawn, so the instances come with it.
    auto* animator = prefab->AddComponent<rs::Animator>();
    for (const char* state : {"ArxDummyIdle", "ArxDummyDestroy"}) {
        rs::AnimationClip clip;
        clip.name = state;
        clip.loop = std::string(state) == "ArxDummyIdle";
        animator->clips.push_back(clip);
    }
    animator->transitions = {{"", "ArxDummyDestroy", "Destroyed", "", true, false}};
    auto* animation = prefab->AddComponent<Corvex::UnitAnimation>();
    animation->animator = animator;  // no destruction clip: the enemy goes back to the pool at once

    Unit* first = SpawnEnemy();
    Frames(1);
    first->ApplyAttack(Attack(100));
    ASSERT_FALSE(first->gameObject()->activeSelf()) << "handed back before its animation stepped";

    Unit* again = SpawnAgain(first);
    ASSERT_NE(again, nullptr);
    // Gives a trigger left over from the first life the chance to fire; it would move the animator
    // to the destruction state.
    Frames(2);
    const auto* reused = again->GetComponent<rs::Animator>();
    EXPECT_EQ(reused->currentState(), "ArxDummyIdle");
    EXPECT_FALSE(reused->IsTriggerSet("Destroyed"));
}

TEST_F(UnitReuseTest, DestroyedUnitTakesAndDealsNoContactDamage) {
    UnitPlayer* tank = MakeTank(100);
    Unit* enemy = MakeEnemy(10);
    enemy->enableContactAttack = true;
    enemy->contactAttackStats.damageMin = enemy->contactAttackStats.damageMax = 5;
    Frames(1);
    EXPECT_TRUE(enemy->ApplyContactAttack(*tank));
    EXPECT_EQ(tank->hitPoint, 95);
    // The second contact comes in the same frame, before the cooldown has run down.
    EXPECT_FALSE(enemy->ApplyContactAttack(*tank)) << "contact cooldown";

    enemy->ClearUnit(true, 2.0f);  // dying, still on screen
    // With the cooldown cleared, the refusal below can only be put down to the enemy dying.
    enemy->contactCurrentCD = 0;
    tank->PlayerHitReady = false;
    EXPECT_FALSE(enemy->ApplyContactAttack(*tank));
    EXPECT_EQ(tank->hitPoint, 95);
    texts.clear();
    // All three ways of dealing damage must leave the dying unit alone: no hit points lost, no
    // damage text and no critical hit counted.
    enemy->ApplyAttack(Attack(5));
    enemy->ApplyDamage(5);
    enemy->ApplyDamagev2(5, true);
    EXPECT_EQ(enemy->hitPoint, 10);
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(run.critTime, 0);
}

TEST_F(UnitReuseTest, DestroyedPlayerTakesNoContactDamage) {
    UnitPlayer* tank = MakeTank(100);
    // Marked by hand, without clearing the tank, so the refusal depends on this flag alone.
    tank->destroyed = true;
    Unit* enemy = MakeEnemy(10);
    enemy->enableContactAttack = true;
    enemy->contactAttackStats.damageMin = enemy->contactAttackStats.damageMax = 5;
    EXPECT_FALSE(enemy->ApplyContactAttack(*tank));
    EXPECT_EQ(tank->hitPoint, 100);
}

TEST_F(UnitReuseTest, KillEventAndTalliesCountHostileUnitsOnly) {
    UnitPlayer* tank = MakeTank(100);
    Unit* enemy = MakeEnemy(10);
    Frames(1);
    enemy->ClearUnit(false, 0);
    // The tank goes through the same clearing call but is not hostile, so it adds no event and no
    // kill.
    tank->ClearUnit(false, 0);
    EXPECT_EQ(kills, (std::vector<Unit*>{enemy}));
    EXPECT_EQ(run.TotalKillNum, 1);
    EXPECT_EQ(run.CountTo100, 1);
}

TEST_F(UnitReuseTest, PlayerDestroyCallbackReachesTheBattleState) {
    UnitPlayer* tank = MakeTank(100);
    Corvex::GameControl* battle = MakeBattleState();
    // The tank does not know the battle state; this callback is the link between them, and it
    // needs the state to exist by the time the tank is cleared.
    tank->SetDestroyCallback([] { Corvex::GameControl::PlayerDestroyed(); });
    Frames(1);
    tank->ClearUnit(false, 0);
    EXPECT_TRUE(battle->gameOver) << "no lives left: the game-over sequence started";
}

}  // namespace
}  // namespace battle_test
