/*
 * Tests time-driven enemy behaviours, boss hazards and an object layout by comparing their state
 * with fixed numbers at chosen moments. The behaviour tests set up an enemy or area, run the world
 * with Seconds, then read public fields. Sprinters, bursts, the aura and the bomb are built as
 * inactive templates and handed out through the pool, so their clocks count from the hand-out.
 * Seconds takes a duration, not a moment, so times add up from call to call within a test. The
 * layout tests run no time and only inspect the children a spawner creates.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "enemies/HazardFixture.h"
#include "platform/runtime/Time.h"
#include "run/bosses/HeadBombFx.h"
#include "run/decor/ObjectSpawner.h"
#include "run/enemies/AiTankRandomMove.h"
#include "run/enemies/EnemyAiMultiShoot.h"
#include "run/enemies/EnemyRegen.h"
#include "run/enemies/UnitAiSpeedChange.h"

namespace enemies_test {
namespace {

class BehaviourTest : public HazardTest {
protected:
    // An inactive enemy template, so the pool hands out instances and takes them back.
    template <class Setup>
    UnitAI* EnemyTemplate(Setup&& setup) {
        // 100 is a default; setup runs later and may override it. Setup also runs after the
        // template is switched off, so the components it adds join an inactive object and do their
        // timed work on the instances.
        UnitAI* unit =
            Enemy({0, 0, 0}, false, [](UnitAI& enemy) { enemy.hitPointFull = enemy.hitPoint = 100; });
        unit->gameObject()->SetActive(false);
        setup(*unit);
        return unit;
    }
    UnitAI* HandOut(UnitAI* prefab, const glm::vec3& position) { return Take(prefab, position); }
};

class SprinterTest : public BehaviourTest {
protected:
    // Base speed 4 and playback 1 with a multiplier of 0.5 give 4 * 1.5 = 6 and 1 * 1.5 = 1.5
    // during a sprint.
    UnitAI* Sprinter() {
        return EnemyTemplate([](UnitAI& unit) {
            unit.moveSpeed = 4;
            Animated(unit, 1);
            unit.gameObject()->AddComponent<UnitAiSpeedChange>()->AddSpeedMul = 0.5f;
        });
    }
    static float Animation(const UnitAI* unit) { return unit->GetComponent<rs::Animator>()->speed; }
};

TEST_F(SprinterTest, RunsHalfAsFastAgainForSevenTenthsEveryTwoPointSevenSeconds) {
    UnitAI* unit = HandOut(Sprinter(), {0, 0, 20});
    struct Sample {
        float at;
        float speed;
        float animation;
    };
    // The samples straddle the edges of two cycles: the sprint covers 2.0 to 2.7 s, then 4.7 to
    // 5.4 s. So 4.6 is still normal, 5.0 is sprinting and 5.6 is normal again.
    const Sample samples[] = {{1.0f, 4, 1}, {2.3f, 6, 1.5f}, {2.9f, 4, 1},
                              {4.6f, 4, 1}, {5.0f, 6, 1.5f}, {5.6f, 4, 1}};
    float now = 0;
    for (const Sample& sample : samples) {
        Seconds(sample.at - now);
        now = sample.at;
        EXPECT_FLOAT_EQ(unit->moveSpeed, sample.speed) << sample.at;
        EXPECT_FLOAT_EQ(Animation(unit), sample.animation) << sample.at;
    }
}

TEST_F(SprinterTest, HandedOutAgainAfterAReturnMidSprintStartsAtNormalSpeedAndSprintsAgain) {
    UnitAI* prefab = Sprinter();
    UnitAI* unit = HandOut(prefab, {0, 0, 20});
    Seconds(2.3f);
    ASSERT_FLOAT_EQ(unit->moveSpeed, 6);
    // The unit goes back at 2.3 s, in mid-sprint, while its speed is still the raised 6.
    ObjectPoolManager::Unspawn(unit->gameObject());
    Seconds(1);
    UnitAI* again = nullptr;
    // The pool may hand out another instance first, and only the returned one can carry leftovers
    // from its last use. Instances that don't match stay out, so the next try gets a different
    // one; after ten tries the assertion below fails.
    for (int i = 0; i < 10 && again != unit; ++i) {
        again = HandOut(prefab, {0, 0, 20});
    }
    ASSERT_EQ(again, unit);
    EXPECT_FLOAT_EQ(again->moveSpeed, 4);
    EXPECT_FLOAT_EQ(Animation(again), 1);
    // The 2.3 s count from the new hand-out, so the cycle must have restarted. The speed must be 6
    // again: had the sprint speed been kept as the base, it would read 6 * 1.5 = 9.
    Seconds(2.3f);
    EXPECT_FLOAT_EQ(again->moveSpeed, 6);
    EXPECT_FLOAT_EQ(Animation(again), 1.5f);
}

class BurstTest : public BehaviourTest {
protected:
    UnitAI* Burst() {
        return EnemyTemplate([](UnitAI& unit) { unit.gameObject()->AddComponent<EnemyAiMultiShoot>(); });
    }
};

TEST_F(BurstTest, MayFireOnlyInTheFirstSecondOfEverySix) {
    UnitAI* unit = HandOut(Burst(), {0, 0, 20});
    // Taken modulo 6, the moments 0.5, 6.5 and 12.5 fall in the first second and may fire; 1.5,
    // 5.8, 7.2, 11.8 and 13.2 fall in the five-second pause.
    const std::pair<float, bool> samples[] = {{0.5f, true},  {1.5f, false},  {5.8f, false}, {6.5f, true},
                                              {7.2f, false}, {11.8f, false}, {12.5f, true}, {13.2f, false}};
    float now = 0;
    for (const auto& [at, ready] : samples) {
        Seconds(at - now);
        now = at;
        EXPECT_EQ(unit->ShootReady, ready) << at;
    }
}

TEST_F(BurstTest, HandedOutAgainAfterAReturnDuringItsPauseStartsAbleToFire) {
    UnitAI* prefab = Burst();
    UnitAI* unit = HandOut(prefab, {0, 0, 20});
    Seconds(2);
    ASSERT_FALSE(unit->ShootReady);
    ObjectPoolManager::Unspawn(unit->gameObject());
    UnitAI* again = nullptr;
    for (int i = 0; i < 10 && again != unit; ++i) {
        again = HandOut(prefab, {0, 0, 20});
    }
    ASSERT_EQ(again, unit);
    // A cycle carried over from the first use would stand at 2.5 s, inside the pause, so being
    // ready here shows that the count began anew. One second later, at 1.5 s, the pause must
    // follow as usual.
    Seconds(0.5f);
    EXPECT_TRUE(again->ShootReady);
    Seconds(1);
    EXPECT_FALSE(again->ShootReady);
}

class AuraTest : public BehaviourTest {
protected:
    void SetUp() override {
        BehaviourTest::SetUp();
        // Keeps the tank well outside the aura's radius of 3, so that only the test that moves it
        // back involves it.
        tank->transform()->SetPosition({0, 0, 40});
        aura = Take(AreaTemplate<EnemyRegen>("Aura", 3, false), {0, 0, 0});
    }
    // The unit stands 1 from the aura's centre and has no speed, so it stays inside the sphere.
    // Starting at full is turned off to keep the given hit points.
    UnitAI* Wounded(float hitPoints, bool boss) {
        return Enemy({1, 0, 0}, false, [hitPoints, boss](UnitAI& unit) {
            unit.hitPointFull = 200;
            unit.hitPoint = hitPoints;
            unit.startHitPointAtFull = false;
            unit.moveSpeed = 0;
            unit.isBoss = boss;
            unit.enemyType = boss ? UnitAI::EnemyType::Boss : UnitAI::EnemyType::Tiny;
        });
    }
    EnemyRegen* aura = nullptr;
};

// The aura switches on at 0.5 s, off at 1 s and on again at 1.5 s, and each switch-on gives 10
// points once. The minion goes 100, 110, 120; the boss would reach 205 from 195 but stops at its
// full 200.
TEST_F(AuraTest, HealsAtEverySwitchOnNeverAboveFullBossesToo) {
    UnitAI* minion = Wounded(100, false);
    UnitAI* boss = Wounded(195, true);
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(minion->hitPoint, 100);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(minion->hitPoint, 110);
    EXPECT_FLOAT_EQ(boss->hitPoint, 200);
    Seconds(0.5f);  // off at 1 s
    EXPECT_FLOAT_EQ(minion->hitPoint, 110);
    Seconds(0.5f);  // on again at 1.5 s
    EXPECT_FLOAT_EQ(minion->hitPoint, 120);
    EXPECT_FLOAT_EQ(boss->hitPoint, 200);
}

TEST_F(AuraTest, LeavesThePlayerTankAlone) {
    tank->hitPoint = 500;
    tank->transform()->SetPosition({0, 0, 0});
    // Long enough to include the switch-on at 0.5 s with the tank at the aura's centre.
    Seconds(1.2f);
    EXPECT_FLOAT_EQ(tank->hitPoint, 500);
}

class BombTest : public BehaviourTest {
protected:
    // The children and the references to them are set before Take, because the instance is made
    // from the finished template. The collider starts off and the blast hidden, which is the state
    // the bomb must return to.
    HeadBombFx* Bomb() {
        HeadBombFx* prefab = AreaTemplate<HeadBombFx>("Bomb", 2, false);
        head = rs::GameObject::Create("Head");
        head->transform()->SetParent(prefab->transform());
        blast = rs::GameObject::Create("Blast");
        blast->transform()->SetParent(prefab->transform());
        blast->SetActive(false);
        prefab->HeadObject = head;
        prefab->ExplosionFx = blast;
        return Take(prefab, {0, 0, 0});
    }
    // These are the template's own children; the test reads the instance's through the bomb's
    // fields.
    rs::GameObject* head = nullptr;
    rs::GameObject* blast = nullptr;
};

TEST_F(BombTest, BlastTakesATenthOfWhatIsLeftOnlyBetweenThreeAndFourAndAHalfSeconds) {
    // Two starting values tell a share of the current hit points from a fixed amount or a share of
    // the full ones: 500 loses 50, 100 loses 10.
    for (const auto& [hitPoints, taken] : {std::pair{500.0f, 50.0f}, std::pair{100.0f, 10.0f}}) {
        SCOPED_TRACE(hitPoints);
        tank->hitPoint = hitPoints;
        playerDamage.clear();
        HeadBombFx* bomb = Bomb();
        Seconds(2.9f);
        EXPECT_TRUE(playerDamage.empty());
        Seconds(0.2f);  // the tank already stands in it when the collider switches on
        ASSERT_EQ(playerDamage.size(), 1u);
        EXPECT_FLOAT_EQ(hitPoints - tank->hitPoint, taken);
        // At 4.6 s the window has closed and the bomb is back in its pool, with collider, head and
        // blast reset for the next use.
        Seconds(1.5f);
        EXPECT_FALSE(bomb->gameObject()->activeSelf());
        EXPECT_FALSE(bomb->GetComponent<rs::Collider>()->enabled());
        EXPECT_TRUE(bomb->HeadObject->activeSelf());
        EXPECT_FALSE(bomb->ExplosionFx->activeSelf());
        tank->PlayerHitReady = false;
        Seconds(1);
    }
}

TEST_F(BombTest, TankDrivingInAfterTheBlastWindowIsUnhurt) {
    tank->transform()->SetPosition({0, 0, 20});
    Bomb();
    Seconds(3.2f);
    tank->transform()->SetPosition({0, 0, 20});
    Seconds(1.5f);
    // The tank enters the bomb's radius of 2 at 4.7 s, just after the window ends at 4.5 s.
    tank->transform()->SetPosition({0, 0, 0});
    Seconds(1);
    EXPECT_TRUE(playerDamage.empty());
}

class WandererTest : public BehaviourTest {
protected:
    AiTankRandomMove* Wanderer(rs::GameObject*& turret) {
        // With moveSpeed at 0, the unit's own movement adds nothing and only the wanderer's speed
        // of 100 moves it.
        UnitAI* unit = Enemy({0, 0, 0}, false, [](UnitAI& enemy) { enemy.moveSpeed = 0; });
        turret = rs::GameObject::Create("Turret");
        turret->transform()->SetParent(unit->transform());
        turret->transform()->SetLocalPosition({0, 1, 0});
        auto* wanderer = unit->gameObject()->AddComponent<AiTankRandomMove>();
        wanderer->TurretObj = turret;
        wanderer->speed = 100;
        return wanderer;
    }
};

TEST_F(WandererTest, FirstPointIsNearTheOriginAndLaterOnesOnTheCircleAroundTheTank) {
    tank->transform()->SetPosition({20, 0, 0});
    rs::GameObject* turret = nullptr;
    AiTankRandomMove* wanderer = Wanderer(turret);
    // With the tank at x = 20, a point on the circle of 10 around it would have x of at least 10,
    // so this bound tells the first point from the later ones.
    EXPECT_LE(std::abs(wanderer->targetPosition.x), 5);
    EXPECT_LE(std::abs(wanderer->targetPosition.z), 5);
    EXPECT_EQ(wanderer->targetPosition.y, 0);
    Seconds(0.5f);
    EXPECT_LT(rs::Math::Distance(wanderer->transform()->position(), wanderer->targetPosition), 1e-3f);
    for (int i = 0; i < 3; ++i) {
        Seconds(2.8f);
        EXPECT_NEAR(rs::Math::Distance(wanderer->targetPosition, tank->transform()->position()), 10, 1e-3f);
        EXPECT_EQ(wanderer->target, wanderer->targetPosition);
    }
    // The raised turret has turned down towards the ground point.
    const glm::vec3 look = rs::Math::Normalize(wanderer->target - turret->transform()->position());
    // A dot product above 0.95 allows about 18 degrees between the turret's forward and the line
    // to the point.
    EXPECT_GT(glm::dot(turret->transform()->forward(), look), 0.95f);
}

TEST_F(WandererTest, WithoutATankCirclesTheWorldOriginAndStandsStillWhilePaused) {
    Corvex::GameControl::SetPlayer(nullptr);
    rs::GameObject* turret = nullptr;
    AiTankRandomMove* wanderer = Wanderer(turret);
    Seconds(2.8f);
    // The first point lies at most about 7.07 from the origin, so a distance of 10 proves that a
    // later one has been chosen.
    EXPECT_NEAR(rs::Math::Magnitude(wanderer->targetPosition), 10, 1e-3f);
    Seconds(0.5f);
    rs::Time::SetTimeScale(0);
    const glm::vec3 at = wanderer->transform()->position();
    const glm::vec3 aim = wanderer->target;
    Seconds(5);
    EXPECT_EQ(wanderer->transform()->position(), at);
    EXPECT_EQ(wanderer->target, aim);
    // The time scale is global and would carry over into later tests. The expectations above don't
    // end the test when they fail, so this line is still reached.
    rs::Time::SetTimeScale(1);
}

class LayoutTest : public BehaviourTest {
protected:
    ObjectSpawner* Spawner(int count) {
        auto* spawner = rs::GameObject::Create("Spawner")->AddComponent<ObjectSpawner>();
        spawner->ObjectPrefab = rs::GameObject::Create("Crate");
        spawner->numberOfObject = count;
        return spawner;
    }
    static glm::vec3 At(const ObjectSpawner* spawner, int i) {
        return spawner->transform()->GetChild(i)->position();
    }
};

TEST_F(LayoutTest, GridOfNineIsThreeByThreeFromMinusFiveNine) {
    ObjectSpawner* spawner = Spawner(9);
    spawner->spawnQuare();
    ASSERT_EQ(spawner->transform()->childCount(), 9);
    // The step divides by the root of the count less one: 10 / sqrt(8) is about 3.54. Object 4, in
    // column 1 and row 1, then sits near (-1.46, 0, 12.54).
    const float d = 10 / std::sqrt(8.0f);
    EXPECT_NEAR(d, 3.54f, 0.01f);
    for (int i = 0; i < 9; ++i) {
        const glm::vec3 expected{d * static_cast<float>(i % 3) - 5, 0,
                                 d * static_cast<float>(i / 3) - 5 + 14};
        EXPECT_LT(rs::Math::Distance(At(spawner, i), expected), 1e-4f) << i;
    }
    EXPECT_LT(rs::Math::Distance(At(spawner, 0), {-5, 0, 9}), 1e-4f);
}

TEST_F(LayoutTest, RingOfFourSitsOnTheAxesAndAGridOfOneIsRefused) {
    ObjectSpawner* spawner = Spawner(4);
    spawner->SpawnSpheres();
    // The ring starts on +z and turns towards +x in quarter steps of radius 10.
    const glm::vec3 expected[] = {{0, 0, 10}, {10, 0, 0}, {0, 0, -10}, {-10, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_LT(rs::Math::Distance(At(spawner, i), expected[i]), 1e-4f) << i;
    }
    // With a count of one the grid's step would divide by the root of zero, so no child may
    // appear.
    ObjectSpawner* single = Spawner(1);
    single->spawnQuare();
    EXPECT_EQ(single->transform()->childCount(), 0);
}

TEST_F(LayoutTest, ScatterStaysInsideItsSquareOrRepeatsThreeAlong) {
    ObjectSpawner* spawner = Spawner(200);
    spawner->SpawnRandom();
    ASSERT_EQ(spawner->transform()->childCount(), 200);
    int repeats = 0;
    for (int i = 1; i < 200; ++i) {
        const glm::vec3 at = At(spawner, i);
        const glm::vec3 before = At(spawner, i - 1);
        // A repeat sits 3 along x from the object before it and may leave the square, for example
        // from x = 9 to 12, so it skips the bounds check. Objects 1 and 2 must always be
        // scattered.
        if (i > 2 && rs::Math::Distance(at, before + glm::vec3(3, 0, 0)) < 1e-4f) {
            ++repeats;
        } else {
            EXPECT_LE(std::abs(at.x), 10);
            EXPECT_LE(std::abs(at.z), 10);
            EXPECT_EQ(at.y, 1);
        }
    }
    // The layout is random, so the count of repeats among the 197 candidates is held to a wide
    // band, 16 to 64.
    EXPECT_GT(repeats, 15);
    EXPECT_LT(repeats, 65);
}

}  // namespace
}  // namespace enemies_test
