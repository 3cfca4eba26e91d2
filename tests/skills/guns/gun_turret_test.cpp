/*
 * Drives the guns' helper components one at a time on bare objects built in the test: a
 * target-seeking arm, two self-firing shooters, a shield, a flash and a beam. Each test opens the
 * arena without a pick, adds its component, then steps game time in frames small enough for the
 * interval it measures. Objects expected to remove themselves are watched through rs::Ref, which
 * tests false once they are gone.
 */
#include <cmath>

#include "GunArena.h"
#include "core/framework/GameControl.h"
#include "platform/render/LineRenderer.h"
#include "platform/runtime/MathUtil.h"
#include "platform/runtime/Random.h"
#include "skills/buffs/GuardianShield.h"
#include "skills/guns/AutoArmWeapon.h"
#include "skills/guns/BulletStorm.h"
#include "skills/guns/FadeOutBeam.h"
#include "skills/guns/GunShotMuzzle.h"
#include "skills/guns/PeriodicFire.h"

namespace skills_test {
namespace {

constexpr const char* kShot = "Prefab_Corvex/Shots/Player/Shell";

class GunTurretTest : public GunArena {
protected:
    static float Yaw(const rs::Transform* t) { return t->eulerAngles().y; }
    // The yaw that faces the unit, from 0 up to 360 degrees. atan2(x, z) gives 0 along +z and 90
    // along +x; Repeat lifts the negative half, so a unit straight toward -x gives 270 and not
    // -90.
    static float YawToward(const rs::Transform* from, const Corvex::UnitAI* to) {
        const glm::vec3 d = to->transform()->position() - from->position();
        return rs::Math::Repeat(glm::degrees(std::atan2(d.x, d.z)), 360);
    }
};

// The arm renews its target only at its one-second ticks, turns at most Speed x dt a frame about
// the vertical axis, and holds its rotation with no enemy.
TEST_F(GunTurretTest, TheArmSwitchesTargetOnlyAtItsTicksAndTurnsAtItsSpeed) {
    EnterWithoutPick();
    const glm::vec3 centre = tank->transform()->position();
    rs::GameObject* object = rs::GameObject::Create("Arm");
    object->transform()->SetPosition(centre);
    auto* arm = object->AddComponent<AutoArmWeapon>();
    const float made = rs::Time::time();
    Corvex::UnitAI* east = PlaceTarget(centre + glm::vec3(12, 0, 0));
    Play(0.5f);
    EXPECT_NEAR(Yaw(arm->transform()), 0, 1e-3f) << "no target before the first tick";
    // The clock now stands at 0.5 + 0.75 = 1.25 s, past the first tick and short of the second, so
    // the nearer enemy placed next has to wait until 2 s.
    Play(0.75f);
    EXPECT_EQ(arm->currentTarget.get(), east);
    Corvex::UnitAI* west = PlaceTarget(centre + glm::vec3(-4, 0, 0.5f));
    const float dt = 1.0f / 60;
    float last = Yaw(arm->transform());
    // Until the next tick it keeps turning toward the enemy it had.
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1, dt);
        const float now = Yaw(arm->transform());
        // One frame is taken off the 2 s so that the frame in which the tick may land is not
        // judged.
        if (rs::Time::time() - made < 2 - dt) {
            EXPECT_EQ(arm->currentTarget.get(), east);
            // East lies at yaw 90 and the arm began at 0, so turning toward it raises the yaw. The
            // short way to the west enemy would lower it.
            EXPECT_GT(now, last);
        }
        // DeltaAngle rather than a plain difference: a turn to the west can carry the yaw below 0,
        // where it reads close to 360.
        EXPECT_LE(std::abs(rs::Math::DeltaAngle(last, now)), arm->Speed * dt + 1e-3f);
        EXPECT_NEAR(arm->transform()->eulerAngles().x, 0, 1e-2f) << "yaw only";
        last = now;
    }
    EXPECT_EQ(arm->currentTarget.get(), west);
    Play(12);
    EXPECT_NEAR(rs::Math::DeltaAngle(Yaw(arm->transform()), YawToward(arm->transform(), west)), 0, 0.5f);
    // Empties the list while the enemies themselves stay in the world. The 1.1 s that follow span
    // a tick, so the target has been dropped before the held yaw is taken.
    SpawnControler::_instance->ListActiveEnemy.clear();
    Play(1.1f);
    const float held = Yaw(arm->transform());
    Play(3);
    EXPECT_EQ(arm->currentTarget.get(), nullptr);
    EXPECT_FLOAT_EQ(Yaw(arm->transform()), held);
}

TEST_F(GunTurretTest, AStormOfFourPointsFiresTwentyShotsInTwoAndAHalfSecondsThenGoes) {
    EnterWithoutPick();
    rs::GameObject* object = rs::GameObject::Create("Storm");
    object->transform()->SetPosition(tank->transform()->position() + glm::vec3(0, 0, 5));
    rs::GameObject* spin = rs::GameObject::Create("Spin", object->transform());
    // The points face 0, 90, 180 and 270 degrees, and the twenty shots expected below are five
    // times their number.
    for (int i = 0; i < 4; ++i) {
        rs::GameObject::Create("Point", spin->transform())
            ->transform()
            ->SetLocalEulerAngles({0, 90.0f * i, 0});
    }
    auto* storm = object->AddComponent<BulletStorm>();
    storm->shootObject = const_cast<rs::GameObject*>(rs::Assets::LoadTemplate(kShot));
    storm->spinObject = spin->transform();
    const rs::Ref<rs::GameObject> alive = object;
    const float made = rs::Time::time();
    // Copied out because the storm destroys itself during the loop, and its component must not be
    // read after that.
    const float damage = storm->damage;
    NewShots();
    int shots = 0;
    float lastShot = 0;
    // Runs for up to 200 x 0.02 = 4 s. Shots are counted after each frame and before alive is
    // tested again, so those of the storm's last frame still count.
    for (int frame = 0; frame < 200 && alive; ++frame) {
        Frames(1, 0.02f);
        if (const int fresh = NewShots(damage); fresh > 0) {
            shots += fresh;
            lastShot = rs::Time::time();
        }
    }
    EXPECT_EQ(shots, 20);
    EXPECT_NEAR(lastShot - made, 2.5f, 0.05f);
    EXPECT_FALSE(alive) << "the storm removed itself";
}

TEST_F(GunTurretTest, APeriodicFireWithCooldownTwoFiresItsFirstRingWithinOneToFourSeconds) {
    EnterWithoutPick();
    // The wait before the first ring depends on the random seed, so several are tried. A ring that
    // does not fire within the 5 s loop leaves first at -1 and fails the lower bound; both bounds
    // are widened by about one frame.
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        rs::Random::Seed(seed);
        rs::GameObject* object = rs::GameObject::Create("Ring");
        auto* ring = object->AddComponent<PeriodicFire>();
        ring->shootObject = const_cast<rs::GameObject*>(rs::Assets::LoadTemplate(kShot));
        NewShots();
        const float made = rs::Time::time();
        float first = -1;
        for (int frame = 0; frame < 500 && first < 0; ++frame) {
            Frames(1, 0.01f);
            if (const int fresh = NewShots(ring->damage); fresh > 0) {
                EXPECT_EQ(fresh, PeriodicFire::kRingShots);
                first = rs::Time::time() - made;
            }
        }
        EXPECT_GE(first, 1 - 0.011f);
        EXPECT_LE(first, 4 + 0.011f);
        rs::Destroy(object);
        // Lets the destruction take effect before the next seed starts, so this ring adds nothing
        // to the next one's count.
        Frames(1, 0.01f);
    }
}

TEST_F(GunTurretTest, AGuardianShieldCountsUnpausedTimeOnly) {
    EnterWithoutPick();
    rs::GameObject* object = rs::GameObject::Create("Shield");
    object->AddComponent<GuardianShield>();
    const rs::Ref<rs::GameObject> alive = object;
    Play(1);
    ASSERT_TRUE(alive);
    if (tank->turretObj) {
        EXPECT_EQ(object->transform()->parent(), tank->turretObj.get());
    }
    Corvex::GameControl::PauseGame();
    Play(5);
    Corvex::GameControl::ResumeGame();
    EXPECT_TRUE(alive) << "the pause does not count";
    // Unpaused time reaches 1 + 0.9 = 1.9 s here and 2.1 s after the next Play, which brackets a
    // life of two seconds. The five paused seconds alone would have outlasted it.
    Play(0.9f);
    EXPECT_TRUE(alive);
    Play(0.2f);
    EXPECT_FALSE(alive);
}

TEST_F(GunTurretTest, TheMuzzleFlashBlinksEveryFortiethOfASecond) {
    EnterWithoutPick();
    rs::GameObject* object = rs::GameObject::Create("Muzzle");
    // Held inactive while both components are added, so that they start together and the blink
    // runs from the time read next.
    object->SetActive(false);
    auto* line = object->AddComponent<rs::LineRenderer>();
    object->AddComponent<GunShotMuzzle>();
    object->SetActive(true);
    const float from = rs::Time::time();
    std::vector<float> toggles;
    bool shown = line->enabled();
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1, 0.005f);
        if (line->enabled() != shown) {
            shown = line->enabled();
            toggles.push_back(rs::Time::time() - from);
        }
    }
    // 60 x 0.005 = 0.3 s has room for twelve toggles; asking for ten allows for the last ones
    // falling outside.
    ASSERT_GE(toggles.size(), 10u);
    for (size_t i = 0; i < toggles.size(); ++i) {
        // Each toggle is measured from the start, the fourth being due at 0.1 s, so a small error
        // repeated at each blink would add up and show.
        EXPECT_NEAR(toggles[i], 0.025f * static_cast<float>(i + 1), 0.0051f) << i;
    }
}

TEST_F(GunTurretTest, TheBeamNarrowsToNothingInHalfASecond) {
    EnterWithoutPick();
    rs::GameObject* object = rs::GameObject::Create("Beam");
    object->SetActive(false);
    auto* line = object->AddComponent<rs::LineRenderer>();
    object->AddComponent<FadeOutBeam>();
    object->SetActive(true);
    Frames(25, 0.01f);
    EXPECT_NEAR(line->startWidth, 0.25f, 0.02f);
    EXPECT_FLOAT_EQ(line->startWidth, line->endWidth);
    // The first 25 frames reach 0.25 s, half of the fade, and these go on to 0.52 s, just past its
    // end. An exact 0 there shows that the width stops at zero and does not turn negative.
    Frames(27, 0.01f);
    EXPECT_FLOAT_EQ(line->startWidth, 0);
    EXPECT_FLOAT_EQ(line->endWidth, 0);
    EXPECT_TRUE(object->activeSelf()) << "the object stays";
}

}  // namespace
}  // namespace skills_test
