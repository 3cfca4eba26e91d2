/*
 * Checks the numbers a run computes from its buffs, items and player state: damage, critical hits,
 * cooldowns, positions, healing, shields and revives. Each test writes the inputs straight into
 * the run controller or the tank and reads the result back. Values that the controller refreshes
 * per frame need at least one frame after the input changes. Random rolls come from a scripted
 * source, so a test queues a roll before the hit that consumes it.
 */
#include "core/framework/Arx.h"
#include "core/framework/Unit.h"
#include "core/services/GameSkill.h"
#include "core/services/MyEventManager.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Text.h"
#include "run/ControllerFixture.h"

namespace run_test {
namespace {

class FormulaTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        // The scripted source goes in before the run starts, so the controller never plays with
        // ordinary random numbers.
        rs::Random::Install(&draws);
        StartRun();
        Frames(1);
    }
    Corvex::Unit* MakeEnemy(float hitPoints = 1000) {
        rs::GameObject* object = rs::GameObject::Create("Enemy");
        object->SetLayer(Corvex::Arx::GetLayerAIUnit());
        Corvex::Unit* enemy = object->AddComponent<Corvex::Unit>();
        enemy->hitPointFull = enemy->hitPoint = hitPoints;
        enemy->hostileUnit = true;
        enemy->useDropManager = false;
        enemy->immunityCounter = -1;
        return enemy;
    }
    // The damage one skill hit deals when the crit roll comes out at r.
    float HitWithRoll(int r, float extraChance = -1) {
        Corvex::Unit* enemy = MakeEnemy();
        draws.QueueWholeDraw(r, 1000);
        GameSkill skill;
        skill.DamageBuffMul = 1;
        if (extraChance < 0) {
            run->GetSkillDamage(enemy, skill, 0);
        } else {
            run->GetSkillDamageFIxCrit(enemy, skill, 0, extraChance);
        }
        return 1000 - enemy->hitPoint;
    }

    ScriptedDraws draws;
};

TEST_F(FormulaTest, DamageStacksLevelStatusStreakAndBuff) {
    run->BaseDamage = 20;
    tank->level = 5;
    run->Item_ATKBYLV = 2;
    run->Item_FULLHPDMG10 = 0.1f;
    run->Skill_Buff_Atk = 0.2f;
    tank->hitPointBase = tank->hitPoint = 100;
    Frames(1);
    ASSERT_TRUE(run->Status_MaxHP);
    EXPECT_FLOAT_EQ(run->GetDamage(), 39.6f);

    run->Item_ATKBYLV = 0;
    run->Item_FULLHPDMG10 = 0;
    run->Skill_Buff_Atk = 0;
    // Two streak steps of 0.03 add 6 percent, giving 21.2; the boss bonus then multiplies that by
    // 1.5 to 31.8.
    run->Kill200Time = 2;
    run->Item_DMG200KILL3MAX30 = 0.03f;
    EXPECT_FLOAT_EQ(run->GetDamage(), 20 * 1.06f);
    run->StatusBossTime = true;  // never set by a run yet, but counted when it is
    run->Item_BOSSTIMEDMG = 0.5f;
    EXPECT_FLOAT_EQ(run->GetDamage(), 20 * 1.5f * 1.06f);
}

// The chance is the sum of the item, skill and extra parts, compared with the roll in thousandths:
// 0.25 is critical at 250 but not at 251. A roll of 0 is critical even with no chance at all.
TEST_F(FormulaTest, ASkillHitIsCriticalWhenTheRollIsAtMostTheChance) {
    run->BaseDamage = 10;
    struct Case {
        float chance;
        int roll;
        float extra;
        float damage;
    };
    const Case cases[] = {
        {0.25f, 250, -1, 20}, {0.25f, 251, -1, 10}, {0, 0, -1, 20}, {0, 1, -1, 10}, {0.1f, 200, 0.1f, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chance << " roll " << c.roll);
        run->Item_CRITCHANCEBUFF = c.chance / 2;
        run->Skill_Buff_CritChance = c.chance / 2;
        EXPECT_FLOAT_EQ(HitWithRoll(c.roll, c.extra), c.damage);
    }
    run->Item_CRITBUFF = 0.5f;
    EXPECT_FLOAT_EQ(HitWithRoll(0), 25);  // 2.5 times the base
    // Three rows of the table were critical, and the hit just above makes four.
    EXPECT_EQ(run->CritTime, 4);
}

// The multiplier and the extra argument add up: 10 * (1.5 + 0.5) = 20. The roll of 999 keeps the
// hit from being critical, which would double it.
TEST_F(FormulaTest, ASkillHitFlashesTheEnemyRedAndScalesWithTheSkill) {
    run->BaseDamage = 10;
    Corvex::Unit* enemy = MakeEnemy();
    auto* renderer = enemy->gameObject()->AddComponent<rs::MeshRenderer>();
    renderer->material.color = {0.2f, 0.4f, 0.6f, 1};
    enemy->MainMaterial = renderer;
    rs::TweenSystem tweens;
    engine.AddSystem(&tweens);
    GameSkill skill;
    skill.DamageBuffMul = 1.5f;
    draws.QueueWholeDraw(999, 1000);
    run->GetSkillDamage(enemy, skill, 0.5f);
    EXPECT_FLOAT_EQ(enemy->hitPoint, 1000 - 20);
    Frames(3, 0.05f);
    EXPECT_GT(renderer->material.color.r, 0.5f);
    draws.QueueWholeDraw(999, 1000);
    // If the second flash took the reddened colour as its starting point, the enemy would stay
    // red; ending near 0.2 shows the original colour is restored.
    run->GetSkillDamage(enemy, skill, 0.5f);  // a new hit completes the running flash first
    Frames(6, 0.05f);
    EXPECT_NEAR(renderer->material.color.r, 0.2f, 1e-4f);
    // A null enemy must be tolerated, and no roll is queued for it. The tween system is a local,
    // so it has to leave the engine before this test returns.
    run->GetSkillDamage(nullptr, skill, 1);
    engine.RemoveSystem(&tweens);
}

// Reductions are summed, not multiplied: 4 * (1 - 0.27 - 0.1) = 2.52. A total of 1 gives about
// zero and more gives a negative cooldown, so callers cannot count on a positive value. Effect
// time grows the same way, 5 * 1.2 = 6.
TEST_F(FormulaTest, CooldownAndEffectTimeFollowTheBuffsWithoutAFloor) {
    GameSkill skill;
    skill.ShootCooldown = 4;
    skill.EffectTime = 5;
    run->Skill_Buff_Cooldown = 0.27f;
    run->Item_COOLDOWN = 0.1f;
    EXPECT_NEAR(run->GetSkillCooldown(skill), 2.52f, 1e-5f);
    run->Item_COOLDOWN = 0.73f;
    EXPECT_LE(run->GetSkillCooldown(skill), 0);
    run->Item_COOLDOWN = 1;
    EXPECT_LT(run->GetSkillCooldown(skill), 0);
    run->Skill_Buff_EffectTime = 0.2f;
    EXPECT_FLOAT_EQ(run->GetSkillEffectTIme(skill), 6);
}

// Out of 100 hit points, 33.3 counts as low and 34 does not. The build point lies 8 and 10 units
// from the tank and the gem point 4 and 6; both offsets change sign between the two tank
// positions, and the height is always 0 here.
TEST_F(FormulaTest, HitPointStatusAndPositionsFollowThePlayer) {
    tank->hitPointBase = 100;
    for (const auto& [hp, low] : {std::pair{30.0f, true}, std::pair{34.0f, false}, std::pair{33.3f, true}}) {
        tank->hitPoint = hp;
        Frames(1);
        EXPECT_EQ(run->Status_lowHP, low) << hp;
        EXPECT_FALSE(run->Status_MaxHP);
    }
    tank->transform()->SetPosition({35, 0, 40});
    EXPECT_EQ(run->GetBuildPoint(), glm::vec3(27, 0, 30));
    EXPECT_EQ(run->GetGemPos(), glm::vec3(31, 0, 34));
    tank->transform()->SetPosition({-31, 2, 5});
    EXPECT_EQ(run->GetBuildPoint(), glm::vec3(-23, 0, 15));
    EXPECT_EQ(run->GetGemPos(), glm::vec3(-27, 0, 11));
    run->MainCharacter = nullptr;
    EXPECT_EQ(run->GetMainCharacterPos(), glm::vec3(0));
    EXPECT_EQ(LogCount("Plauer Null -- Or Dead! --> return vector3(0,0,0)"), 1);
}

// The run from SetUp is thrown away, because the shield item must be equipped before a run starts.
// The ten seconds count from the end of the previous shield: up at 10, down at 13, up again at 23
// and down at 26.
TEST_F(FormulaTest, ThePeriodicShieldRisesEveryTenSecondsForItsLength) {
    engine.world().DestroyAll();
    Equip(AddCatalogueItem(EItemType::Shield, EAttibute::Hp, 0, {{EItemSkill::IMORTAL1, 3}}), 1);
    StartRun();
    struct Check {
        float at;
        bool up;
    };
    float elapsed = 0;
    for (const Check& c :
         {Check{9.8f, false}, Check{10.2f, true}, Check{12.8f, true}, Check{13.2f, false},
          Check{22.8f, false}, Check{23.2f, true}, Check{25.8f, true}, Check{26.2f, false}}) {
        Seconds(c.at - elapsed);
        elapsed = c.at;
        EXPECT_EQ(run->ImotalStatus, c.up) << c.at;
        EXPECT_EQ(shield->activeSelf(), c.up) << c.at;
    }
}

// Moving the stick hides the hand and starts the sound, and releasing it stops the sound. Showing
// the hand again takes an explicit call.
TEST_F(FormulaTest, TheStickHidesTheGuideHandAndDrivesTheWheelSound) {
    rs::GameObject* hand = rs::GameObject::Create("GuideHand");
    run->guideMove = hand;
    Frames(2);
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_FALSE(rs::SoundPlayer::Get().IsPlaying("Tank Move"));
    stick->magnitude = 0.3f;
    Frames(1);
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_TRUE(rs::SoundPlayer::Get().IsPlaying("Tank Move"));
    stick->magnitude = 0;
    Frames(1);
    EXPECT_FALSE(rs::SoundPlayer::Get().IsPlaying("Tank Move"));
    run->EnableGuideHand();
    EXPECT_TRUE(hand->activeSelf());
}

// The two checks fall at 3.4 and 3.6 seconds, on either side of the limit.
TEST_F(FormulaTest, TheReviveProtectionEndsAfterThreeAndAHalfSeconds) {
    run->StartReviveProtection();
    Seconds(3.4f);
    EXPECT_TRUE(run->ImotalHoisinh);
    Seconds(0.2f);
    EXPECT_FALSE(run->ImotalHoisinh);
}

// A share of 0.05 of 200 base hit points heals 10 per shot, whatever the tank currently has; a
// share of 0 heals nothing.
TEST_F(FormulaTest, EachShotHealsItsShareOfTheBaseHitPoints) {
    tank->hitPointBase = 200;
    for (const auto& [share, healed] : {std::pair{0.05f, 10.0f}, std::pair{0.0f, 0.0f}}) {
        tank->hitPoint = 100;
        run->Item_HEALONHIT = share;
        MyEventManager::OnTankShooting();
        EXPECT_FLOAT_EQ(tank->hitPoint, 100 + healed) << share;
    }
    engine.world().DestroyAll();
    MyEventManager::OnTankShooting();  // the controller has gone and heard nothing more
}

// The first revive needs no item. Once AdsRespawnTime is 1, an item revive must be left. Without a
// panel nothing is offered, even with a revive available.
TEST_F(FormulaTest, ALethalHitOpensTheRevivePopupOnlyWhileAReviveIsLeft) {
    rs::GameObject* panel = rs::GameObject::Create("RewpawnPanel");
    panel->SetActive(false);
    struct Case {
        bool panel;
        int adsRevives;
        float itemRevives;
        bool offered;
    };
    for (const Case& c : {Case{true, 0, 0, true}, Case{true, 1, 1, true}, Case{true, 1, 0, false},
                          Case{false, 0, 0, false}}) {
        run->RewpawnPanel = c.panel ? panel : nullptr;
        run->AdsRespawnTime = c.adsRevives;
        run->Item_REVIAL1 = c.itemRevives;
        // An earlier case may have opened the panel, so it is closed before each offer.
        panel->SetActive(false);
        EXPECT_EQ(run->OfferRevive(), c.offered);
        EXPECT_EQ(panel->activeSelf(), c.offered);
    }
}

// AddCoin updates its text at once, while the kill count is assigned directly and appears through
// InitGameHUD. Whole amounts show no decimals, but 12.5 keeps its fraction.
TEST_F(FormulaTest, CoinsAndKillsAreShownOnTheHud) {
    auto* coins = rs::GameObject::Create("Coins")->AddComponent<rs::Text>();
    auto* kills = rs::GameObject::Create("Kills")->AddComponent<rs::Text>();
    run->TotalCoinTxt = coins;
    run->TotalKillTxt = kills;
    run->AddCoin(120);
    EXPECT_EQ(coins->text, "120");
    run->SetTotalCoin(12.5f);
    run->TotalKillNum = 7;
    run->InitGameHUD();
    EXPECT_EQ(coins->text, "12.5");
    EXPECT_EQ(kills->text, "7");
}

}  // namespace
}  // namespace run_test
