/*
 * Checks what levelling a gun does to the tank's weapon copy, and how the volleys of one shot are
 * spaced in time. The first test walks a table: for each row it enters the arena with a gun
 * family, levels it and compares the copy with the template it came from. The second steps the
 * clock in small frames and notes when fresh shots appear. Both call EnterWith before LevelTo, and
 * read the weapon only after both.
 */
#include "GunArena.h"
#include "run/tank/TankModel.h"
#include "run/tank/TankModelControl.h"
#include "skills/guns/HanderIce_Blast.h"

namespace skills_test {
namespace {

class GunLevelsTest : public GunArena {};

// Marks a column that a row leaves unchecked. It lies far from every value the rows expect, and
// the exact comparisons below work because the same constant is stored and read back.
constexpr float kSkip = -1000;

// Each level's edits pile up on the tank's own weapon copy; every shoot point is the muzzle.
TEST_F(GunLevelsTest, EachLevelEditsTheTanksOwnWeaponCopy) {
    struct Case {
        const char* name;
        EWeaponType family;
        int level;
        size_t points;
        // A multiple of the template's range, while range below is an absolute value.
        float rangeFactor = kSkip;
        float range = kSkip;
        // Unset is -1 here, not kSkip, as the check is for zero or more: an expected addition of 0
        // would still be tested.
        int spreadAdded = -1;
        float angle = kSkip;
        float delay = kSkip;
        float aoe = kSkip;
    };
    const Case cases[] = {
        {"Blaster L4", EWeaponType::HellFire, 4, 1, 1.69f, kSkip, 2, 90, 0.1f},
        {"Blaster L6", EWeaponType::HellFire, 6, 2, 2.197f, kSkip, 9, 160, 0.1f},
        {"Gatling L6", EWeaponType::MachineGun, 6, 9, kSkip, kSkip, -1, kSkip, 0.03f},
        {"Dragon Fire L6", EWeaponType::DragonFire, 6, 3, kSkip, 10, -1, kSkip, 0.1f},
        {"Cannon L6", EWeaponType::Cannon, 6, 2, kSkip, kSkip, -1, kSkip, 0.1f, 4},
        {"Ice Blast L1", EWeaponType::IceCannon, 1, 1, kSkip, kSkip, -1, kSkip, kSkip, 3.5f},
        {"Ice Blast L2", EWeaponType::IceCannon, 2, 1, kSkip, kSkip, -1, kSkip, kSkip, 3.5f * 1.1f},
        {"Ice Blast L3", EWeaponType::IceCannon, 3, 1, kSkip, kSkip, -1, kSkip, kSkip, 3.5f * 1.1f},
        {"Ice Blast L4", EWeaponType::IceCannon, 4, 1, kSkip, kSkip, -1, kSkip, kSkip, 3.5f * 1.2f},
        {"Ice Blast L5", EWeaponType::IceCannon, 5, 1, kSkip, kSkip, -1, kSkip, kSkip, 3.5f * 1.3f},
        {"Ice Blast L6", EWeaponType::IceCannon, 6, 1, kSkip, kSkip, -1, kSkip, kSkip, 3.5f * 1.55f},
        {"Laser L6", EWeaponType::LaserBeam, 6, 1, kSkip, 30},
        {"Eternal Light L6", EWeaponType::MultiMissile, 6, 3, kSkip, kSkip, -1, kSkip, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnterWith(c.family);
        LevelTo(c.level);
        const rs::Transform* muzzle = TankModelControl::_instant->ActiveTank->TankShootpoint.get();
        ASSERT_NE(muzzle, nullptr);
        // The points are repeated entries of one transform: nine for the Gatling at level 6 means
        // the muzzle listed nine times. An ASSERT here ends the whole test, so the rows after a
        // failing one do not run.
        ASSERT_EQ(weapon->shootPointList.size(), c.points);
        for (const auto& point : weapon->shootPointList) {
            EXPECT_EQ(point.get(), muzzle);
        }
        if (c.rangeFactor != kSkip) {
            EXPECT_NEAR(weapon->range, original->range * c.rangeFactor, 1e-3f);
        }
        if (c.range != kSkip) {
            EXPECT_FLOAT_EQ(weapon->range, c.range);
        }
        if (c.spreadAdded >= 0) {
            EXPECT_EQ(weapon->spread, original->spread + c.spreadAdded);
        }
        if (c.angle != kSkip) {
            EXPECT_FLOAT_EQ(weapon->spreadAngle, c.angle);
        }
        if (c.delay != kSkip) {
            EXPECT_FLOAT_EQ(weapon->shootPointDelay, c.delay);
        }
        if (c.aoe != kSkip) {
            EXPECT_NEAR(weapon->aStats.aoeRadius, c.aoe, 1e-4f);
        }
        EXPECT_EQ(original->shootPointList.size(), 0u) << "the template stays as authored";
    }
}

// A Gatling at level 6 lets out nine volleys 0.03 s apart at each shot.
TEST_F(GunLevelsTest, ALevelSixGatlingFiresNineVolleysThreeHundredthsApart) {
    EnterWith(EWeaponType::MachineGun);
    LevelTo(6);
    std::vector<float> volleys;
    // Called for its effect: shots already present are taken into account now, so the loop counts
    // fresh ones.
    NewShots();
    for (int frame = 0; frame < 400; ++frame) {
        // Six of these frames make up one 0.03 s gap. A volley is seen at the end of its frame,
        // which is why the gaps below may be off by one frame.
        Frames(1, 0.005f);
        if (!events.empty()) {
            tank->disableFire = true;  // the later shots are refused: the first one's volleys alone
        }
        const int fresh = NewShots();
        if (!events.empty() && fresh > 0) {
            EXPECT_EQ(fresh, 1) << "one shot a volley";
            volleys.push_back(rs::Time::time());
        }
    }
    // Nine volleys span eight gaps, 8 x 0.03 = 0.24 s, well inside the loop's 400 x 0.005 = 2 s.
    ASSERT_EQ(volleys.size(), 9u);
    for (size_t i = 1; i < volleys.size(); ++i) {
        EXPECT_NEAR(volleys[i] - volleys[i - 1], 0.03f, 0.0051f) << i;
    }
}

}  // namespace
}  // namespace skills_test
