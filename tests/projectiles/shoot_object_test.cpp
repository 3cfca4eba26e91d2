/*
 * Checks how shots move, end, deal damage, home, split and come back from the pool. A test takes a
 * copy of a template, fires it with Shoot and advances the engine by exact steps, then reads the
 * state between them. A shot is taken as finished once its object is inactive, and damage is read
 * from the hit points that nearby units have lost. Contact and HitEffect are also called directly
 * where a flight would only add noise.
 */
#include <cmath>
#include <set>

#include "projectiles/ProjectileFixture.h"

namespace projectile_test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Frames until the shot is back in the pool, or -1 when it is still out after maxFrames.
int FramesUntilReturned(rs::Engine& engine, ShootObject* shot, int maxFrames, float dt = kFrame) {
    // Counting starts at 1, so a shot that ends in the first tick gives 1. The shot must be active
    // beforehand, or the first tick would be reported as its end.
    for (int i = 1; i <= maxFrames; ++i) {
        engine.Tick(dt);
        if (!shot->gameObject()->activeSelf()) {
            return i;
        }
    }
    return -1;
}

TEST_F(ProjectileTest, SimpleShotEndsItsRangeWithAnAreaContact) {
    Corvex::UnitPlayer* tank = Tank({0, 0, -3});
    // The dummies stand level with z 20.25, one frame's travel (15 / 60 = 0.25) past the range of
    // 20. Their sideways offsets are therefore nearly their whole distance from the contact.
    Unit* nearDummy = Dummy({1.5f, 0, 20.25f});
    Unit* farDummy = Dummy({2.5f, 0, 20.25f});
    Unit* outside = Dummy({4.0f, 0, 20.25f});
    ShootObject* shotTemplate = Template(_SOType::Simple);
    Frames(1);
    ShootObject* shot = Take(shotTemplate, muzzle->position());
    shot->Shoot(Arx::GetLayerPlayer(), 20, muzzle, AreaAttack(12, 3, tank), std::nullopt);
    const int frames = FramesUntilReturned(engine, shot, 200);
    // 20 units at 15 units per second take 1.33 s, about 80 frames; 0.05 s allows three frames
    // either way.
    EXPECT_NEAR(static_cast<float>(frames) * kFrame, 20.0f / 15.0f, 0.05f);
    // The falloff gives 12 * (1 - 1.5 / 3) = 6 here and 12 * (1 - 2.5 / 3) = 2 for the next dummy,
    // while the one 4 units out is beyond the radius of 3.
    EXPECT_NEAR(Lost(nearDummy), 12 * (1 - 1.5f / 3), 0.3f);
    EXPECT_NEAR(Lost(farDummy), 12 * (1 - 2.5f / 3), 0.3f);
    EXPECT_EQ(Lost(outside), 0);
}

TEST_F(ProjectileTest, LifetimeEndingWithTheRangeFinishesWithoutDealing) {
    Corvex::UnitPlayer* tank = Tank({0, 0, -3});
    // The shot stops at z 4.8, one unit from this dummy, so an area contact would have cost it 10
    // * (1 - 1 / 3), about 6.7 points.
    Unit* dummy = Dummy({1.0f, 0, 4.8f});
    ShootObject* shotTemplate = Template(_SOType::Simple);
    shotTemplate->speed = 15;
    shotTemplate->destroyTime = 0.3f;
    Frames(1);
    ShootObject* shot = Take(shotTemplate, muzzle->position());
    shot->Shoot(Arx::GetLayerPlayer(), 4, muzzle, AreaAttack(10, 3, tank), std::nullopt);
    // One frame carries the shot 4.8 on, past its range, and past its 0.3 s lifetime.
    EXPECT_EQ(FramesUntilReturned(engine, shot, 1, 0.32f), 1);
    // A few more frames would bring out damage that is dealt late.
    Frames(3);
    EXPECT_EQ(Lost(dummy), 0);
}

// Three dummies on the beam's line and an experience orb between the first two.
class BeamTest : public ProjectileTest {
protected:
    void SetUp() override {
        ProjectileTest::SetUp();
        tank = Tank({0, 0, -3});
        for (const float z : {5.0f, 10.0f, 15.0f}) {
            dummies.push_back(Dummy({0, 0, z}));
        }
        rs::GameObject* orbObject = rs::GameObject::Create("Orb");
        orbObject->SetLayer(Arx::GetLayerCollectible());
        // The orb lies on the beam's line, so the beam crosses it, and an orb still active
        // afterwards was not used up by the hit.
        orbObject->transform()->SetPosition({0, 0, 7});
        auto* orbBody = orbObject->AddComponent<rs::SphereCollider>();
        orbBody->radius = 0.4f;
        orbBody->isTrigger = true;
        orb = orbObject;
        Frames(60, 0.02f);  // a second into the fight, as beams are fired
    }

    void FireBeam(bool throughEverything) {
        ShootObject* beamTemplate = Template(_SOType::Beam, "Beam");
        beamTemplate->shootThrough = throughEverything;
        beamTemplate->beamDuration = 1;
        ShootObject* beam = Take(beamTemplate, muzzle->position());
        beam->Shoot(Arx::GetLayerPlayer(), 20, muzzle, Attack(1, tank), std::nullopt);
        // 60 frames of 0.02 s make 1.2 s, which outlasts the one-second beam, so damage is read
        // after its last hit.
        Frames(60, 0.02f);
        EXPECT_FALSE(beam->gameObject()->activeSelf());
    }

    Corvex::UnitPlayer* tank = nullptr;
    std::vector<Unit*> dummies;
    rs::GameObject* orb = nullptr;
};

TEST_F(BeamTest, ShootThroughBeamHitsEveryDummyEachTenthOfASecondAndLeavesTheOrb) {
    FireBeam(true);
    for (const Unit* dummy : dummies) {
        // One point every 0.1 s for one second makes 10, with one hit of slack for where the ticks
        // fall.
        EXPECT_NEAR(Lost(dummy), 10, 1) << dummy->transform()->position().z;
    }
    EXPECT_TRUE(orb->activeSelf());
}

TEST_F(BeamTest, PlainBeamHitsOnlyTheFirstDummyEveryFifthOfASecond) {
    FireBeam(false);
    // One hit every 0.2 s for one second makes 5, give or take one. The beam ends on this dummy,
    // so those behind it lose nothing.
    EXPECT_GE(Lost(dummies[0]), 4);
    EXPECT_LE(Lost(dummies[0]), 6);
    EXPECT_EQ(Lost(dummies[1]), 0);
    EXPECT_EQ(Lost(dummies[2]), 0);
}

// Angles are in degrees, and what counts is the shorter turn between them: 350 and 10 are 20
// apart, not 340.
struct LockCase {
    const char* name;
    float heading;    // the shot's yaw
    float targetYaw;  // direction from the shot to the target
    bool keepsLock;
};

void PrintTo(const LockCase& c, std::ostream* out) {
    *out << c.name;
}

class HomingLock : public ProjectileTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(HomingLock, FollowsATargetWithin65DegreesOfItsHeading) {
    const LockCase& c = GetParam();
    const float yaw = glm::radians(c.targetYaw);
    // Yaw runs from +z toward +x, so the sine gives x: 70 degrees puts the target near (9.4, 0,
    // 3.4).
    Unit* target = Dummy(glm::vec3(std::sin(yaw), 0, std::cos(yaw)) * 10.0f);
    ShootObject* shotTemplate = Template(_SOType::Homing);
    // Without spread the shot keeps exactly the heading of the case.
    shotTemplate->spread = 0;
    Frames(1);
    ShootObject* shot = Take(shotTemplate, glm::vec3(0.0f), c.heading);
    shot->Shoot(Arx::GetLayerPlayer(), 30, shot->transform(), Attack(1),
                ShootObject::AimInfo::FromUnit(*target));
    // Shoot accepts the target whatever the angle; the lock is given up, if at all, during the
    // first frame of flight.
    ASSERT_EQ(shot->targetUnit.get(), target);
    Frames(1);
    EXPECT_EQ(shot->targetUnit.get() == target, c.keepsLock);
}

INSTANTIATE_TEST_SUITE_P(Yaws, HomingLock,
                         ::testing::Values(LockCase{"SeventyDegreesOff", 0, 70, false},
                                           LockCase{"AcrossNorthTwentyApart", 350, 10, true}),
                         [](const ::testing::TestParamInfo<LockCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ProjectileTest, HomingShotWithoutAimFliesStraightOn) {
    ShootObject* shotTemplate = Template(_SOType::Homing);
    Frames(1);
    ShootObject* shot = Take(shotTemplate, glm::vec3(0.0f), 90);
    shot->Shoot(Arx::GetLayerPlayer(), 100, shot->transform(), Attack(1), std::nullopt);
    EXPECT_EQ(shot->targetUnit.get(), nullptr);
    Frames(30);
    // Yaw 90 points along +x, so half a second of flight must show up in x alone.
    const glm::vec3 at = shot->transform()->position();
    EXPECT_GT(at.x, 5.0f);
    EXPECT_NEAR(at.z, 0.0f, 1e-3f);
    EXPECT_NEAR(at.y, 0.0f, 1e-3f);
}

TEST_F(ProjectileTest, PointShotWithoutAimMakesItsContactWhereItStands) {
    Corvex::UnitPlayer* tank = Tank({0, 0, -10});
    Unit* dummy = Dummy({1, 0, 3});
    ShootObject* shotTemplate = Template(_SOType::Point);
    Frames(1);
    ShootObject* shot = Take(shotTemplate, {0, 0, 3});
    shot->Shoot(Arx::GetLayerPlayer(), 20, muzzle, AreaAttack(10, 2, tank), std::nullopt);
    Frames(1);
    EXPECT_FALSE(shot->gameObject()->activeSelf());
    // The contact is made at the spawn point, one unit from the dummy, so it loses 10 * (1 - 1 /
    // 2) = 5.
    EXPECT_NEAR(Lost(dummy), 5, 0.01f);
}

TEST_F(ProjectileTest, HomingShotAtItsOwnTargetPointArrivesWithAFiniteTransformAtTimeScaleZero) {
    ShootObject* shotTemplate = Template(_SOType::Homing);
    shotTemplate->spread = 0;
    Frames(1);
    ShootObject* shot = Take(shotTemplate, {2, 0, 2});
    // The target point is the shot's own position, so the distance and the direction are both
    // zero. Dividing by that length would put NaN into the transform.
    shot->Shoot(Arx::GetLayerPlayer(), 20, shot->transform(), Attack(1),
                ShootObject::AimInfo::FromPoint({2, 0, 2}));
    EXPECT_EQ(shot->initialDist, 0);
    // With time stopped the shot cannot move, so its arrival has to be recognised without any
    // travel.
    rs::Time::SetTimeScale(0);
    Frames(2);
    EXPECT_FALSE(shot->gameObject()->activeSelf());
    const glm::vec3 at = shot->transform()->position();
    const glm::quat turn = shot->transform()->rotation();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
    EXPECT_TRUE(std::isfinite(turn.w) && std::isfinite(turn.x) && std::isfinite(turn.y) &&
                std::isfinite(turn.z));
}

TEST_F(ProjectileTest, RecursiveAreaSplitHalvesTheCountAtEveryGeneration) {
    ShootObject* shotTemplate = Template(_SOType::Simple);
    shotTemplate->splitUponHit = true;
    shotTemplate->splitMode = ShootObject::_SplitMode::AOE;
    shotTemplate->splitRecursively = true;
    shotTemplate->splitCount = 8;
    Frames(1);
    ShootObject* first = Take(shotTemplate, {0, 0, 0});
    first->Shoot(Arx::GetLayerPlayer(), 20, muzzle, Attack(1), std::nullopt);
    // A contact with no unit is enough to split the shot, so no target is needed.
    first->Contact(nullptr);
    std::vector<ShootObject*> generation = Flying();
    ASSERT_EQ(generation.size(), 8u);
    std::set<int> yaws;
    for (const ShootObject* shot : generation) {
        // The remainder folds a yaw that rounds to 360 back to 0; eight shots around a circle lie
        // 360 / 8 = 45 degrees apart.
        yaws.insert(rs::Math::RoundToInt(shot->transform()->yaw()) % 360);
    }
    EXPECT_EQ(yaws, (std::set<int>{0, 45, 90, 135, 180, 225, 270, 315}));
    // Each generation splits into half as many as the one before: 8 * 4 = 32, 32 * 2 = 64, 64 * 1
    // = 64, and then a count of 0 ends it.
    for (const size_t expected : {32u, 64u, 64u, 0u}) {
        // The loop walks a list taken beforehand, so shots born during it are not split until the
        // next round.
        for (ShootObject* shot : generation) {
            shot->Contact(nullptr);
        }
        generation = Flying();
        EXPECT_EQ(generation.size(), expected);
    }
}

// The run controller with a lightning chance and a lightning template.
class LightningRun : public battle_test::StandInRunController {
public:
    float chance = 0;
    rs::GameObject* lightning = nullptr;
    float Item_LIGHTING1() const override { return chance; }
    rs::GameObject* ItemSkill_Lighting() const override { return lightning; }
};

TEST_F(ProjectileTest, LightningFollowsOnlyPlayerHitEffectsAtTheRunsChance) {
    LightningRun lightningRun;
    lightningRun.chance = 0.05f;
    rs::GameObject* lightning = rs::GameObject::Create("Lightning");
    lightning->SetActive(false);
    lightningRun.lightning = lightning;
    // The slot is given the address of a local object, so the hook has to be uninstalled before
    // the test returns.
    Corvex::HookSlot<Corvex::RunControllerHook>::Install(&lightningRun);
    Corvex::UnitPlayer* tank = Tank({0, 0, -5});
    Unit* enemy = Dummy({5, 0, 5});
    ShootObject* shotTemplate = Template(_SOType::Simple);
    Frames(1);
    const auto lightningsAfter = [&](Unit* source) {
        ShootObject* shot = Take(shotTemplate, {0, 0, 0});
        shot->Shoot(source->gameObject()->layer(), 20, muzzle, Attack(1, source), std::nullopt);
        // The pool is made up front, so that GetPoolID gives a usable index even when no lightning
        // is spawned, as with the enemy's shot.
        ObjectPoolManager::New(lightning, 1);
        for (int i = 0; i < 10000; ++i) {
            shot->HitEffect({0, 0, 0});
        }
        ObjectPoolManager::Unspawn(shot->gameObject());
        const ObjectPoolManager& pools = *ObjectPoolManager::instance;
        const size_t made = pools.poolList[static_cast<size_t>(pools.GetPoolID(lightning))].activeList.size();
        // Clearing the pool makes the next call count from zero.
        ObjectPoolManager::instance->poolList[static_cast<size_t>(pools.GetPoolID(lightning))].Clear();
        return made;
    };
    const size_t fromPlayer = lightningsAfter(tank);
    // About 500 of 10000 effects should bring lightning. The tolerance of 0.015 allows 350 to 650,
    // far more than the usual scatter of about 22.
    EXPECT_NEAR(static_cast<float>(fromPlayer) / 10000, 0.05f, 0.015f);
    EXPECT_EQ(lightningsAfter(enemy), 0u);
    Corvex::HookSlot<Corvex::RunControllerHook>::Uninstall(&lightningRun);
}

TEST_F(ProjectileTest, AreaShotsSpareTheirOwnSideWhileFriendlyHitsAreOff) {
    ASSERT_FALSE(Corvex::GameControl::SOHitFriendly());
    // All three units stand one unit from the contact and well within its radius of 3, so their
    // side alone decides who is hurt.
    Corvex::UnitPlayer* tank = Tank({1, 0, 0});
    Unit* enemyA = Dummy({-1, 0, 0});
    Unit* enemyB = Dummy({0, 0, 1});
    ShootObject* shotTemplate = Template(_SOType::Point);
    Frames(1);
    ShootObject* enemyShot = Take(shotTemplate, {0, 0, 0});
    enemyShot->Shoot(Arx::GetLayerAIUnit(), 20, muzzle, AreaAttack(10, 3, enemyA), std::nullopt);
    Frames(1);
    EXPECT_EQ(Lost(enemyA), 0);
    EXPECT_EQ(Lost(enemyB), 0);
    EXPECT_GT(Lost(tank), 0);
    // The tank has already been hurt by the enemy's shot, so its own shot is checked against this
    // loss and not against zero.
    const float tankBefore = Lost(tank);
    Frames(60);  // the tank's hit window closes
    ShootObject* playerShot = Take(shotTemplate, {0, 0, 0});
    playerShot->Shoot(Arx::GetLayerPlayer(), 20, muzzle, AreaAttack(10, 3, tank), std::nullopt);
    Frames(1);
    EXPECT_EQ(Lost(tank), tankBefore);
    EXPECT_GT(Lost(enemyA), 0);
    EXPECT_GT(Lost(enemyB), 0);
}

TEST_F(ProjectileTest, ReusedShotCarriesNoIgnorePairOfItsLastVolley) {
    Unit* firstShooter = Dummy({5, 0, 0});
    ShootObject* shotTemplate = Template(_SOType::Simple);
    // A pool prepared with one copy lets the second Take return the very same shot.
    ObjectPoolManager::New(shotTemplate->gameObject(), 1);
    Frames(1);
    ShootObject* shot = Take(shotTemplate, {0, 0, 0});
    shot->IgnoreCollider(firstShooter->GetCollider());
    shot->Shoot(Arx::GetLayerAIUnit(), 20, muzzle, Attack(1, firstShooter), std::nullopt);
    // Confirms that the pair was set, since otherwise the last check would pass without proving
    // anything.
    ASSERT_TRUE(rs::Physics::GetIgnoreCollision(*shot->GetCollider(), *firstShooter->GetCollider()));
    ObjectPoolManager::Unspawn(shot->gameObject());
    Frames(1);
    ShootObject* again = Take(shotTemplate, {0, 0, 0});
    ASSERT_EQ(again, shot);
    // The second volley names no collider to ignore, so a pair still in force here could only come
    // from the first.
    again->Shoot(Arx::GetLayerAIUnit(), 20, muzzle, Attack(1), std::nullopt);
    EXPECT_FALSE(rs::Physics::GetIgnoreCollision(*again->GetCollider(), *firstShooter->GetCollider()));
}

}  // namespace
}  // namespace projectile_test
