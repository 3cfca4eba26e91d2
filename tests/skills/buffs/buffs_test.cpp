/*
 * Takes buff skills through the choose event and checks what each level does to the run, the tank
 * and the weapon. Most buffs add a fixed step per level to a fraction on the run, while move speed
 * and the magnet multiply the live value. The arena is entered with a weapon equipped, which the
 * critical chance check needs.
 */
#include "core/framework/db/Weapon.h"
#include "core/services/MyEventManager.h"
#include "skills/SkillArena.h"
#include "skills/buffs/BuffSkillControl.h"

namespace skills_test {
namespace {

class BuffTest : public SkillArena {
protected:
    void SetUp() override {
        SkillArena::SetUp();
        EquipWeapon(EWeaponType::Cannon);
        EnterArena();
        offer->IsFirstSkillSelect = false;
    }
    // Takes a buff skill up to a level through the choose step, as cards and orbs do.
    void TakeTo(SBuffType kind, int level) {
        const int id = kFirstBuffID + static_cast<int>(kind);
        // The level is read again after every choice, so the loop relies on each event raising it.
        // A kind already at the level or above is left alone.
        while (database->FindSkill(id)->SkillLevel < level) {
            MyEventManager::OnChooseSkillEvent(id);
        }
    }
    static constexpr int kFirstBuffID = 22;
};

TEST_F(BuffTest, EachLevelAddsItsStepLevelOneIncluded) {
    struct Case {
        SBuffType kind;
        int level;
        float InGameControler::*fraction;
        float expected;
    };
    // The expected values are level times step: 6 × 0.09 = 0.54 for Cooldown and 6 × 0.08 = 0.48
    // for Exp.
    const Case cases[] = {
        {SBuffType::Cooldown, 6, &InGameControler::Skill_Buff_Cooldown, 0.54f},
        {SBuffType::Exp, 6, &InGameControler::Skill_Buff_Exp, 0.48f},
        {SBuffType::Atk, 1, &InGameControler::Skill_Buff_Atk, 0.1f},
        {SBuffType::NefDmg, 2, &InGameControler::Skill_Buff_NefDmg, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        TakeTo(c.kind, c.level);
        EXPECT_NEAR(run->*c.fraction, c.expected, 1e-5f);
    }
    EXPECT_EQ(run->Skill_Buff_Coin, 0) << "a buff never raises another kind";
}

TEST_F(BuffTest, MoveSpeedAndMagnetCompoundPerLevel) {
    const float speed = tank->moveSpeed;
    const glm::vec3 magnet = run->MagnetObj->localScale();
    TakeTo(SBuffType::MoveSpd, 3);
    TakeTo(SBuffType::Magnet, 2);
    // Three levels multiply the speed by 1.1 each, 1.1³ = 1.331, while the run's fraction only
    // sums to 0.3. The magnet grows by 1.4 per level: 1.4² = 1.96.
    EXPECT_NEAR(tank->moveSpeed / speed, 1.331f, 1e-4f);
    EXPECT_NEAR(run->Skill_Buff_MoveSpd, 0.3f, 1e-5f);
    EXPECT_NEAR(run->MagnetObj->localScale().x / magnet.x, 1.96f, 1e-4f);
    EXPECT_NEAR(run->MagnetObj->localScale().z / magnet.z, 1.96f, 1e-4f);
}

TEST_F(BuffTest, HitPointsHealTwentyPercentOfTheNewBaseAndCritRewritesTheWeapon) {
    // Starting from 1 leaves room for the heal to show; the expected value is still capped at the
    // full hit points.
    tank->hitPoint = 1;
    TakeTo(SBuffType::HP, 1);
    const float base = run->BaseHP * 1.2f;
    EXPECT_NEAR(tank->hitPointBase, base, 1e-3f);
    EXPECT_NEAR(tank->hitPoint, std::min(tank->hitPointFull, 1 + 0.2f * base), 1e-3f);

    // Set before the buff is taken, because taking it writes the weapon's chance: 0.04 for two
    // levels plus this 0.05 gives 0.09.
    run->Item_CRITCHANCEBUFF = 0.05f;
    TakeTo(SBuffType::SCritChance, 2);
    ASSERT_NE(tank->GetCurrentWeapon(), nullptr);
    EXPECT_NEAR(tank->GetCurrentWeapon()->aStats.critChance, 0.04f + 0.05f, 1e-5f);
}

}  // namespace
}  // namespace skills_test
