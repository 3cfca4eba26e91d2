/*
 * Runs boss bullets, a bullet-fan emitter and a poison pool against a tank, and checks the timing,
 * damage and cleanup of each. A test builds a template, takes an instance of it, gives it its
 * owner or damage, then steps simulated time with Seconds or Frames. Results are read from the
 * damage the tank took and from the instances still out. Time adds up across the steps of a test,
 * so changing one wait shifts the moment that later checks look at.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "core/framework/Arx.h"
#include "enemies/HazardFixture.h"
#include "platform/physics/Physics.h"
#include "run/bosses/BossAiSpawnPoison.h"
#include "run/bosses/BulletPoisonArea.h"
#include "run/bosses/BulletShootAround.h"

namespace enemies_test {
namespace {

// Measures the angle from +Z towards +X, in degrees from -180 to 180: a velocity of (0, 0, 6)
// gives 0 and (6, 0, 0) gives 90.
float Heading(const MyShootObject* bullet) {
    const glm::vec3 velocity = bullet->GetComponent<rs::Rigidbody>()->velocity();
    return std::atan2(velocity.x, velocity.z) * rs::Math::kRad2Deg;
}

// 0 up to 360.
float Wrapped(float degrees) {
    // The shift by 0.01 keeps rounding noise around zero from wrapping: -0.005 stays -0.005
    // instead of becoming 359.995, which would sort last. A heading of -90 becomes 270.
    const float wrapped = rs::Math::Repeat(degrees + 0.01f, 360) - 0.01f;
    return wrapped;
}

using BulletTest = HazardTest;

TEST_F(BulletTest, HitsTheTankOnceAndLeavesItsImpactThere) {
    MyShootObject* prefab = BulletTemplate();
    tank->transform()->SetPosition({0, 0, 3});
    MyShootObject* bullet = Take(prefab, {0, 0, 0});
    bullet->ShootDamage = 40;
    bullet->Launch(6);
    // At speed 6 the 3 units take about half a second, so the hit falls well before the bullet
    // would expire by itself.
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(Lost(), 40);
    EXPECT_FALSE(bullet->gameObject()->activeSelf());
    const auto effects = OutOf(hitFx);
    ASSERT_EQ(effects.size(), 1u);
    // The impact belongs on the tank's own position, not at the point where the bullet first
    // touched its edge.
    EXPECT_LT(rs::Math::Distance(effects[0]->transform()->position(), {0, 0, 3}), 0.01f);
}

TEST_F(BulletTest, PassingBulletHitsOnEveryEntryUntilItExpiresWhereItIs) {
    MyShootObject* prefab = BulletTemplate(true);
    MyShootObject* bullet = Take(prefab, {0, 0, 0});
    bullet->ShootDamage = 10;
    bullet->Launch(0);  // parked on the tank, which drives out and back in
    Seconds(0.2f);
    tank->transform()->SetPosition({5, 0, 0});
    Seconds(1.0f);
    tank->transform()->SetPosition({0, 0, 0});
    Seconds(0.5f);
    // Two entries of 10 each: the overlap at launch and the drive back in. Staying inside between
    // those moments adds nothing.
    EXPECT_FLOAT_EQ(Lost(), 20);
    EXPECT_TRUE(bullet->gameObject()->activeSelf());
    EXPECT_TRUE(OutOf(hitFx).empty());
    tank->transform()->SetPosition({5, 0, 0});
    // 1.7 s have passed already, so this wait ends at 4.2 s, just beyond the bullet's four-second
    // life. The tank is moved off first, so the single impact counted below comes from the expiry.
    Seconds(2.5f);
    EXPECT_FALSE(bullet->gameObject()->activeSelf());
    ASSERT_EQ(OutOf(hitFx).size(), 1u);
}

TEST_F(BulletTest, BulletMeetingNothingExpiresAfterFourSecondsWithItsImpactAtTheEnd) {
    tank->transform()->SetPosition({0, 0, -20});
    // The 90 turns the bullet to face +X, so at speed 1 it ends its four seconds near x = 4.
    MyShootObject* bullet = Take(BulletTemplate(), {0, 0, 0}, 90);
    bullet->Launch(1);
    Seconds(3.9f);
    EXPECT_TRUE(bullet->gameObject()->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(bullet->gameObject()->activeSelf());
    const auto effects = OutOf(hitFx);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_NEAR(effects[0]->transform()->position().x, 4, 0.1f);
    EXPECT_FLOAT_EQ(Lost(), 0);
}

TEST_F(BulletTest, PlayerShotsNeverMeetTheTriggerLayer) {
    EXPECT_TRUE(rs::Physics::GetIgnoreLayerCollision(Corvex::Arx::GetLayerShootObject(),
                                                     Corvex::Arx::GetLayerTrigger()));
    tank->transform()->SetPosition({0, 0, -20});
    // The ignored layer pair only protects the bullets if they really sit on the trigger layer, so
    // both halves are checked.
    EXPECT_EQ(Take(BulletTemplate(), {0, 0, 0})->gameObject()->layer(), Corvex::Arx::GetLayerTrigger());
}

class EmitterTest : public HazardTest {
protected:
    // The owner is set after the instance has been taken, so the emitter has to pick it up later
    // than its hand-out.
    BulletShootAround* Emitter(int count, float spread, float delay, rs::GameObject* owner) {
        rs::GameObject* object = rs::GameObject::Create("Emitter");
        object->SetActive(false);
        auto* emitter = object->AddComponent<BulletShootAround>();
        emitter->bulletPrefab = BulletTemplate()->gameObject();
        emitter->bulletCount = count;
        emitter->bulletSpreadAngle = spread;
        emitter->ChildBulletDelay = delay;
        BulletShootAround* placed = Take(emitter, {0, 0, 0});
        placed->Parrent = owner;
        return placed;
    }
    // Stands far from the line of fire with its speed at 0; damageMax is the value the fired
    // bullets' damage is derived from.
    rs::GameObject* Owner(float damageMax) {
        UnitAI* boss = Enemy({30, 0, 30}, false, [damageMax](UnitAI& unit) {
            unit.attackStats.damageMax = damageMax;
            unit.moveSpeed = 0;
        });
        return boss->gameObject();
    }
};

TEST_F(EmitterTest, FiresItsFanAfterAFifthOfASecondWithTheLastRepeatingTheFirst) {
    tank->transform()->SetPosition({0, 0, -40});
    Emitter(4, 360, 0.1f, Owner(30));
    // Three frames make 0.15 s, short of the 0.2 s start. The next waits reach 0.27 s, with one
    // shot out, and 0.67 s, with the shots of 0.2, 0.3, 0.4, 0.5 and 0.6 s out.
    Frames(3, 0.05f);
    EXPECT_TRUE(Out<MyShootObject>().empty());
    Seconds(0.12f);
    EXPECT_EQ(Out<MyShootObject>().size(), 1u);
    Seconds(0.4f);
    auto bullets = Out<MyShootObject>();
    ASSERT_EQ(bullets.size(), 5u);
    std::vector<float> headings;
    for (const MyShootObject* bullet : bullets) {
        headings.push_back(Wrapped(Heading(bullet)));
        // A third of the owner's damageMax of 30.
        EXPECT_FLOAT_EQ(bullet->ShootDamage, 10);
        EXPECT_NEAR(rs::Math::Magnitude(bullet->GetComponent<rs::Rigidbody>()->velocity()), 6, 1e-3f);
    }
    std::sort(headings.begin(), headings.end());
    // A count of 4 gives five bullets, because both ends of the spread are fired. The headings fit
    // 90 - spread / 2 + i * spread / count: -90, 0, 90, 180 and 270, whose ends coincide on a full
    // circle.
    const std::vector<float> expected{0, 90, 180, 270, 270};  // -90 twice
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(headings[i], expected[i], 0.05f) << i;
    }
}

TEST_F(EmitterTest, NarrowFanIsTurnedByItsDeltaAngle) {
    tank->transform()->SetPosition({0, 0, -40});
    Emitter(2, 90, 0, Owner(30));
    Seconds(0.3f);
    auto bullets = Out<MyShootObject>();
    ASSERT_EQ(bullets.size(), 3u);
    std::vector<float> headings;
    for (const MyShootObject* bullet : bullets) {
        headings.push_back(Wrapped(Heading(bullet)));
    }
    std::sort(headings.begin(), headings.end());
    // The same sum for a count of 2 over 90 degrees: it starts at 90 - 45 = 45 and moves on by 45
    // each time.
    EXPECT_NEAR(headings[0], 45, 0.05f);
    EXPECT_NEAR(headings[1], 90, 0.05f);
    EXPECT_NEAR(headings[2], 135, 0.05f);
}

TEST_F(EmitterTest, WithoutAnOwnerFiresNothing) {
    Emitter(4, 360, 0, nullptr);
    rs::GameObject* plain = rs::GameObject::Create("NotAUnit");
    Emitter(4, 360, 0, plain);
    // Long past the 0.2 s start, so an emitter that was going to fire would have done so, whether
    // its owner is null or lacks a UnitAI.
    Seconds(1);
    EXPECT_TRUE(Out<MyShootObject>().empty());
}

class PoisonTest : public HazardTest {
protected:
    void SetUp() override {
        HazardTest::SetUp();
        prefab = AreaTemplate<BulletPoisonArea>("Poison", 2, true);
    }
    BulletPoisonArea* prefab = nullptr;
};

TEST_F(PoisonTest, TankStandingInItIsHitAtOnceThenEveryPointEightSeconds) {
    BulletPoisonArea* pool = Take(prefab, {0, 0, 0});
    Frames(2, 0.05f);
    ASSERT_EQ(playerDamage.size(), 1u);
    EXPECT_FLOAT_EQ(playerDamage[0], 11);  // the new instance's damage before its owner is read
    Seconds(2.5f);
    // 2.6 s have passed, which holds hits at about 0, 0.8, 1.6 and 2.4 s.
    ASSERT_EQ(playerDamage.size(), 4u);
    EXPECT_FLOAT_EQ(playerDamage[1], 5);  // no owner
    Seconds(1.6f);
    EXPECT_FALSE(pool->gameObject()->activeSelf());
}

TEST_F(PoisonTest, OwnerDealsAThirdOfItsRangeDamage) {
    UnitAI* boss = Enemy({30, 0, 30}, false, [](UnitAI& unit) {
        unit.attackStats.damageMax = 30;
        unit.moveSpeed = 0;
    });
    boss->gameObject()->AddComponent<BossAiSpawnPoison>()->ShootCooldown = 100;
    tank->transform()->SetPosition({0, 0, 20});
    BulletPoisonArea* pool = Take(prefab, {0, 0, 0});
    pool->Parrent = boss->gameObject();
    Seconds(0.3f);
    // The tank is 20 units away, so the damage is read from the pool's field: a third of 30.
    EXPECT_FLOAT_EQ(pool->PoisonDamage, 10);
}

TEST_F(PoisonTest, ColliderPhaseAndDamageCarryOverToTheNextUse) {
    tank->transform()->SetPosition({0, 0, 20});
    BulletPoisonArea* pool = Take(prefab, {0, 0, 0});
    Seconds(0.5f);  // one flip: off, and the ownerless damage read
    ObjectPoolManager::Unspawn(pool->gameObject());
    BulletPoisonArea* again = nullptr;
    for (int i = 0; i < 10 && again != pool; ++i) {  // the pool hands out its waiting instances in turn
        again = Take(prefab, {0, 0, 0});
    }
    ASSERT_EQ(again, pool);
    // No time is stepped between this hand-out and the checks, so they see what the earlier use
    // left behind. A new instance would still carry 11.
    EXPECT_FALSE(again->GetComponent<rs::Collider>()->enabled());
    EXPECT_FLOAT_EQ(again->PoisonDamage, 5);
}

}  // namespace
}  // namespace enemies_test
