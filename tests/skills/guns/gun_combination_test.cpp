/*
 * Checks what a gun's combination changes in its weapon, and that repeated shots do not stack the
 * change. Each test enters with one gun, marks the combination as made and waits for a shot, since
 * the new values are looked at only after the gun has fired. The positions given to
 * MakeCombination match the order of kGuns.
 */
#include "GunArena.h"
#include "skills/guns/HanderIce_Blast.h"

namespace skills_test {
namespace {

class GunCombinationTest : public GunArena {
protected:
    // Long enough for at least one shot of any gun.
    void UntilShot() {
        // Counts TankShooting events, not shots let out by the weapon. The limit of 600 frames is
        // 10 seconds of game time at 1/60 s a frame, so a silent gun fails instead of hanging the
        // test.
        const size_t before = events.size();
        for (int frame = 0; frame < 600 && events.size() == before; ++frame) {
            Frames(1);
        }
        ASSERT_GT(events.size(), before)
            << "scale " << rs::Time::timeScale() << " popup " << offer->PopupShown() << " lv "
            << run->LevelAvariable << " t " << rs::Time::time();
    }
};

// The Ice Blast combination sets the area to the enlarged base without the level's factor; later
// levels apply their factor to the enlarged base.
TEST_F(GunCombinationTest, IceBlastTakesTheEnlargedBaseAndLaterLevelsScaleIt) {
    struct Case {
        int madeAtLevel;
        float afterShot;
        int thenLevel;
        float thenArea;
    };
    // Made at level 3, the area becomes 3.5 * 1.3 = 4.55, and level 4 scales that by 1.2 to 5.46.
    // In the second case LevelTo(6) has nothing left to raise, so the area must stay at 4.55.
    for (const Case& c : {Case{3, 3.5f * 1.3f, 4, 5.46f}, Case{6, 4.55f, 6, 4.55f}}) {
        SCOPED_TRACE(c.madeAtLevel);
        EnterWith(EWeaponType::IceCannon);
        LevelTo(c.madeAtLevel);
        const float before = weapon->aStats.aoeRadius;
        MakeCombination(5);
        UntilShot();
        EXPECT_NEAR(weapon->aStats.aoeRadius, c.afterShot, 1e-4f) << "was " << before;
        // A second application would give 4.55 * 1.3 = 5.915.
        UntilShot();
        EXPECT_NEAR(weapon->aStats.aoeRadius, c.afterShot, 1e-4f) << "applied once";
        LevelTo(c.thenLevel);
        EXPECT_NEAR(weapon->aStats.aoeRadius, c.thenArea, 1e-4f);
    }
}

TEST_F(GunCombinationTest, TheCannonAddsOnePointOnceAndHitsHarderAtEveryLaterShot) {
    EnterWith(EWeaponType::Cannon);
    UntilShot();
    EXPECT_FLOAT_EQ(weapon->aStats.damageMin, ExpectedShotDamage());
    MakeCombination(0);
    // Three shots tell a fixed factor from a growing one: stacking would give 1.5, 2.25 and 3.375
    // times the damage, and more than two shoot points.
    for (int shot = 0; shot < 3; ++shot) {
        UntilShot();
        EXPECT_EQ(weapon->shootPointList.size(), 2u);
        EXPECT_FLOAT_EQ(weapon->shootPointDelay, 0.1f);
        EXPECT_FLOAT_EQ(weapon->aStats.damageMin, 1.5f * ExpectedShotDamage());
        EXPECT_FLOAT_EQ(weapon->aStats.damageMax, weapon->aStats.damageMin);
    }
}

TEST_F(GunCombinationTest, ALevelOneGatlingWithItsCombinationWritesTwoAndAQuarterTimesTheDamage) {
    EnterWith(EWeaponType::MachineGun);
    MakeCombination(1);
    UntilShot();
    EXPECT_FLOAT_EQ(handler->DmgSkillByLevel, 1.5f);
    // The handler's factor of 1.5 is multiplied by a further 1.5, which makes 2.25.
    EXPECT_FLOAT_EQ(weapon->aStats.damageMin, 2.25f * run->GetDamage() * skill->DamageBuffMul);
    EXPECT_FLOAT_EQ(weapon->aStats.damageMax, weapon->aStats.damageMin);
}

TEST_F(GunCombinationTest, TheBlasterLengthensItsRangeOnce) {
    EnterWith(EWeaponType::HellFire);
    LevelTo(2);
    // Taken after levelling and before the combination, so the factor of 1.5 below is the
    // combination's alone.
    const float range = weapon->range;
    MakeCombination(2);
    for (int shot = 0; shot < 3; ++shot) {
        UntilShot();
        EXPECT_NEAR(weapon->range, range * 1.5f, 1e-4f);
    }
}

}  // namespace
}  // namespace skills_test
