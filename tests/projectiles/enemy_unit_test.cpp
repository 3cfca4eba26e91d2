/*
 * Checks enemies one rule at a time: chasing, guarding, firing with wind-up and cooldown, driving
 * without an agent, dying, reuse from the pool and ramming. Tests configure an enemy before its
 * creation step, advance the engine in small steps and read the enemy's fields or position.
 * Shooting tests call Look after each frame, because a shot can be noticed only while it is in
 * flight.
 */
#include <algorithm>
#include <map>

#include "core/framework/Movement.h"
#include "core/framework/UnitAnimation.h"
#include "projectiles/EnemyFixture.h"

namespace projectile_test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

float FlatDistance(const glm::vec3& a, const glm::vec3& b) {
    // Height is left out, so a unit's offset from the floor does not count as distance.
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

// Every shot handed out so far, with the game time it was fired at.
class ShotWatch {
public:
    // Only shots of source count when one is named.
    void Look(rs::World& world, const Unit* source = nullptr) {
        for (ShootObject* shot : world.FindObjectsOfType<ShootObject>(true)) {
            // A shot may carry no attack instance, so that is tested before its source is read.
            const bool fromSource =
                source == nullptr || (shot->attInstance && shot->attInstance->srcUnit.get() == source);
            if (fromSource && shot->gameObject()->activeInHierarchy() &&
                shot->state == ShootObject::_State::Shot) {
                // try_emplace keeps the first time seen, so later looks at the same shot change
                // nothing. The key is the pooled object, so a copy fired twice is counted once,
                // with its first time.
                fired.try_emplace(shot, shot->shootTime);
            }
        }
    }
    std::vector<float> Times() const {
        std::vector<float> times;
        for (const auto& [shot, time] : fired) {
            times.push_back(time);
        }
        // The map is ordered by pointer, not by time, so sorting is what makes times[0] the first
        // shot and times[1] the second.
        std::sort(times.begin(), times.end());
        return times;
    }
    std::map<ShootObject*, float> fired;
};

TEST_F(EnemyTest, TriggerEnemyWaitsOutsideItsAggroRangeThenChasesFromTheNextFrame) {
    UnitAI* enemy =
        Enemy({0, 0, 25}, true, [](UnitAI& e) { e.behaviour = UnitAI::_Behaviour::Aggressive_Trigger; });
    Frames(30);
    EXPECT_EQ(enemy->behaviour, UnitAI::_Behaviour::Aggressive_Trigger);
    EXPECT_NEAR(FlatDistance(enemy->transform()->position(), {0, 0, 25}), 0, 0.05f);
    // This brings the tank from 25 to 20 units away, which is close enough to trigger the enemy.
    tank->transform()->SetPosition({0, 0, 5});
    Frames(1);
    EXPECT_EQ(enemy->behaviour, UnitAI::_Behaviour::Aggressive);
    // The triggering frame only switches the behaviour; the destination is set in the frame after
    // it.
    EXPECT_FALSE(enemy->agent->hasPath() || enemy->agent->pathPending());
    Frames(1);
    EXPECT_NEAR(FlatDistance(enemy->agent->destination(), {0, 0, 5}), 0, 0.05f);
    Frames(60);
    // The chase began 20 units away, so the enemy must have covered more than one unit in that
    // second.
    EXPECT_LT(FlatDistance(enemy->transform()->position(), {0, 0, 5}), 19.0f);
}

TEST_F(EnemyTest, GuardEngagedAt15ChasesTo40AndStopsBeyond) {
    UnitAI* guard = Enemy({0, 0, 15}, true, [](UnitAI& e) { e.behaviour = UnitAI::_Behaviour::StandGuard; });
    Frames(2);
    ASSERT_TRUE(guard->guardTriggered);
    // The guard has started toward the tank: distances from where it stands now.
    tank->transform()->SetPosition(guard->transform()->position() + glm::vec3(0, 0, 39.9f));
    Frames(1);
    EXPECT_TRUE(guard->guardTriggered);
    EXPECT_GT(guard->agent->speed, 0);
    // At 39.9 the chase goes on and at 40.5 it ends. The extra half unit makes up for what the
    // guard itself drives toward the tank during the frame.
    tank->transform()->SetPosition(guard->transform()->position() + glm::vec3(0, 0, 40.5f));
    Frames(1);
    EXPECT_FALSE(guard->guardTriggered);
    EXPECT_EQ(guard->agent->speed, 0);
    const glm::vec3 stoppedAt = guard->transform()->position();
    Frames(60);
    // The guard may roll on a little after its speed is set to 0, but by less than one unit.
    EXPECT_LT(FlatDistance(guard->transform()->position(), stoppedAt), 1.0f);
}

TEST_F(EnemyTest, VolleyLeavesAfterTheWindUpAndTheNextWaitsForTheCooldown) {
    UnitAI* enemy = Enemy({0, 0, 10}, false, [this](UnitAI& e) {
        Shooter(e);
        e.cooldown = 2;
    });
    ShotWatch watch;
    float triggeredAt = -1;
    // 300 frames are five seconds, enough for a 0.5 s wind-up, a 2 s cooldown and the second
    // volley.
    for (int i = 0; i < 300; ++i) {
        const float before = enemy->currentCD;
        Frames(1);
        // The first rise of currentCD marks the frame in which the volley was triggered, before a
        // shot exists.
        if (triggeredAt < 0 && enemy->currentCD > before) {
            triggeredAt = rs::Time::time();
        }
        watch.Look(engine.world());
    }
    const std::vector<float> times = watch.Times();
    ASSERT_GE(times.size(), 2u);
    // Both times fall on frame boundaries, so the half-second wind-up may be off by one frame.
    EXPECT_NEAR(times[0] - triggeredAt, 0.5f, kFrame + 1e-3f);
    EXPECT_GE(times[1] - times[0], 2.0f - 1e-3f);
}

TEST_F(EnemyTest, TurretRestsAndNothingFiresWithTheTargetBeyondReach) {
    UnitAI* enemy = Enemy({0, 0, 13}, false, [this](UnitAI& e) {
        Shooter(e);
        // The tank is 13 units away, so a range of 10 leaves it 3 units out of reach.
        e.range = 10;
        e.smoothTurretRotation = false;
        rs::GameObject* turret = rs::GameObject::Create("Turret", e.transform());
        // The turret starts 40 degrees off, so ending at the identity rotation proves that it was
        // turned back and did not merely stay put.
        turret->transform()->SetLocalRotation(rs::Math::Euler(0, 40, 0));
        e.turretObj = turret->transform();
    });
    ShotWatch watch;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        watch.Look(engine.world());
    }
    EXPECT_LT(rs::Math::Angle(enemy->turretObj->rotation(), glm::quat(1, 0, 0, 0)), 0.01f);
    EXPECT_TRUE(watch.fired.empty());
    // A counter at or below zero shows that no volley is waiting to leave either.
    EXPECT_LE(enemy->currentCD, 0);
}

TEST_F(EnemyTest, PeriodicShooterFiresEachCooldownWhilePassiveAndOutOfRange) {
    Enemy({0, 0, 45}, false, [this](UnitAI& e) {
        Shooter(e);
        e.range = 10;
        e.cooldown = 1;
        // Being passive and 45 units away with a range of 10 rules out an ordinary attack, which
        // leaves shootPeriodically as the cause of the shots.
        e.behaviour = UnitAI::_Behaviour::Passive;
        e.shootPeriodically = true;
    });
    ShotWatch watch;
    for (int i = 0; i < 200; ++i) {  // 3.33 s: volleys leave at 0.5, 1.5, 2.5 and 3.5 - 1 frame
        Frames(1);
        watch.Look(engine.world());
    }
    EXPECT_EQ(watch.fired.size(), 3u);
}

struct DriveCase {
    const char* name;
    float yaw;  // the enemy's heading; the goal lies along +z
    float rotateSpeed;
    float share;  // of moveSpeed per second
};

// GoogleTest picks this overload up to print a case by its name instead of its raw bytes.
void PrintTo(const DriveCase& c, std::ostream* out) {
    *out << c.name;
}

class AgentlessDrive : public EnemyTest, public ::testing::WithParamInterface<DriveCase> {};

TEST_P(AgentlessDrive, DrivesSlowerTheFurtherItMustStillTurn) {
    const DriveCase& c = GetParam();
    tank->transform()->SetPosition({0, 0, 30});
    UnitAI* enemy = Enemy({0, 0, 0}, false, [&c](UnitAI& e) {
        e.moveSpeed = 6;
        e.rotateSpeed = c.rotateSpeed;
        e.transform()->SetRotation(rs::Math::Euler(0, c.yaw, 0));
    });
    // The first frame is left out of the measurement, so the creation step does not affect it.
    Frames(1);
    const glm::vec3 start = enemy->transform()->position();
    Frames(1);
    // With a speed of 6, facing the goal gives 0.75 * 6 / 60 = 0.075 units in the frame, and 90
    // degrees still to turn gives 0.25 * 6 / 60 = 0.025.
    EXPECT_NEAR(glm::distance(enemy->transform()->position(), start), c.share * 6 * kFrame, 1e-3f);
}

// The second case has a rotateSpeed of 0, so the enemy is still the full 90 degrees off when it is
// measured.
INSTANTIATE_TEST_SUITE_P(Headings, AgentlessDrive,
                         ::testing::Values(DriveCase{"FacingTheGoal", 0, 90, 0.75f},
                                           DriveCase{"NinetyDegreesStillToTurn", 90, 0, 0.25f}),
                         [](const ::testing::TestParamInfo<DriveCase>& info) {
                             // The name becomes part of the test's name, so it must be unique and
                             // hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST_F(EnemyTest, ClearedShootReadyNeverFires) {
    UnitAI* enemy = Enemy({0, 0, 10}, false, [this](UnitAI& e) {
        Shooter(e);
        e.cooldown = 1;
        e.ShootReady = false;
    });
    ShotWatch watch;
    // Three seconds span several one-second cooldowns, so a volley would have had time to leave.
    for (int i = 0; i < 180; ++i) {
        Frames(1);
        watch.Look(engine.world());
    }
    EXPECT_TRUE(watch.fired.empty());
    EXPECT_LE(enemy->currentCD, 0);
}

TEST_F(EnemyTest, EnemyKilledDuringTheWindUpFiresNothing) {
    UnitAI* enemy = Enemy({0, 0, 10}, false, [this](UnitAI& e) {
        Shooter(e);
        e.shootPointList = {e.transform(), e.transform()};
        e.ShootDelayTime = 0.5f;
        // A death clip keeps the body out for a second, while the wind-up would still run.
        auto* animation = e.gameObject()->AddComponent<Corvex::UnitAnimation>();
        animation->clipDestroyed.name = "Destroyed";
        animation->clipDestroyed.length = 1.0f;
        e.uAnimation = animation;
    });
    ShotWatch watch;
    // Six frames are 0.1 s, well inside the half-second wind-up, so the kill comes before the
    // first shot.
    Frames(6);  // the volley is winding up
    // Without a volley under way, finding no shots afterwards would prove nothing.
    ASSERT_GT(enemy->currentCD, 0);
    enemy->ApplyAttack(Attack(1000, tank));
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        watch.Look(engine.world());
    }
    EXPECT_TRUE(watch.fired.empty());
}

TEST_F(EnemyTest, DuelEnemyLosesHitPointsOnceInSixTenthsOfASecond) {
    // The mode is set before the enemy is made, so it already applies when the enemy is created.
    UseRunRequest(Corvex::RunRequestHook::kDuelMode);
    UnitAI* enemy = Enemy({0, 0, 10}, false, [](UnitAI& e) { e.hitPointFull = 100; });
    Frames(1);
    // The hits land at 0, 0.3 and 0.7 s. The second falls within 0.6 s of the first and is
    // dropped, while the third counts, so the loss goes 10, 10, 20.
    enemy->ApplyAttack(Attack(10, tank));
    Seconds(0.3f);
    enemy->ApplyAttack(Attack(10, tank));
    EXPECT_EQ(Lost(enemy), 10);
    Seconds(0.4f);
    enemy->ApplyAttack(Attack(10, tank));
    EXPECT_EQ(Lost(enemy), 20);
}

TEST_F(EnemyTest, PingPongMovementStaysBetweenItsStartAndLimit) {
    // With the tank out of the battle, the enemy's position depends on Movement alone.
    tank->gameObject()->SetActive(false);
    UnitAI* enemy = Enemy({0, 0, 0}, false, [](UnitAI& e) {
        Corvex::Movement* movement = e.gameObject()->AddComponent<Corvex::Movement>();
        movement->limit = 15;
        movement->speed = 5;
    });
    float lowest = 0;
    float highest = 0;
    // At 5 units per second the 15 units take 3 s, so 8 s cover the way out, the way back and part
    // of a second trip.
    for (int i = 0; i < 60 * 8; ++i) {
        Frames(1);
        const float z = enemy->transform()->position().z;
        lowest = std::min(lowest, z);
        highest = std::max(highest, z);
    }
    EXPECT_GT(lowest, -0.2f);
    EXPECT_NEAR(highest, 15, 0.2f);
}

TEST_F(EnemyTest, EnemyReusedFromThePoolEndsItsOldVolley) {
    UnitAI* enemyTemplate = Enemy({0, 0, 10}, false, [this](UnitAI& e) {
        Shooter(e);
        e.cooldown = 5;
    });
    // Enemy returns an active unit, so it is switched off before a frame runs; otherwise the
    // template would start a volley of its own.
    enemyTemplate->gameObject()->SetActive(false);
    rs::GameObject* object =
        ObjectPoolManager::Spawn(enemyTemplate->gameObject(), {0, 0, 10}, glm::quat(1, 0, 0, 0));
    UnitAI* enemy = object->GetComponent<UnitAI>();
    Frames(6);
    ASSERT_GT(enemy->currentCD, 0);  // winding up
    ObjectPoolManager::Unspawn(object);
    rs::GameObject* again = nullptr;
    // Spawning stops as soon as the same object comes back. Other copies drawn on the way stay
    // active and may fire, which is why Look below counts shots of this enemy alone.
    for (int i = 0; i < 4 && again != object; ++i) {  // waiting instances are handed out first
        again = ObjectPoolManager::Spawn(enemyTemplate->gameObject(), {0, 0, 10}, glm::quat(1, 0, 0, 0));
    }
    ASSERT_EQ(again, object);
    ShotWatch watch;
    // About 0.4 s of the old wind-up was left at the return to the pool, so one second is enough
    // for a leftover shot to show.
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        watch.Look(engine.world(), enemy);
    }
    EXPECT_TRUE(watch.fired.empty());
}

TEST_F(EnemyTest, RammerHurtsTheTankOnContactAndIsClearedWithoutRewards) {
    // Two spheres of radius 0.5 touch at a distance of 1, so at 0.8 the bodies overlap from the
    // start and the rammer need not move.
    UnitAI* rammer = Enemy({0, 0, 0.8f}, false, [](UnitAI& e) {
        e.enableContactAttack = true;
        e.contactAttackStats.damageMin = e.contactAttackStats.damageMax = 7;
        e.destroyUponPlayerContact = true;
        e.valueScore = 50;
        e.moveSpeed = 0;
    });
    // The rammer may be destroyed or just switched off. The handle tests false in the first case,
    // so the object is not read once it is gone.
    const rs::Ref<UnitAI> handle(rammer);
    Frames(5, 0.02f);
    EXPECT_EQ(Lost(tank), 7);
    EXPECT_TRUE(!handle || !handle->gameObject()->activeSelf());
    ASSERT_EQ(kills.size(), 1u);
    EXPECT_EQ(kills[0], rammer);
    // The kill is reported, yet the 50 points of valueScore are not paid out.
    EXPECT_EQ(Corvex::GameControl::GetScore(), 0);
}

}  // namespace
}  // namespace projectile_test
