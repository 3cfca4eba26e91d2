/*
 * Pins the damage rules by building small battles on the BattleTest fixture, striking a unit and
 * reading back what the hit left behind. A hit enters through ApplyAttack, ApplyDamage or
 * ApplyDamagev2 and shows in hitPoint, in the texts, playerDamage, results and log that the
 * fixture gathers, and in counters on run. Cases of a table-driven test share these recorders, so
 * loops clear the ones they compare. Frames and Seconds move the battle on, which makes the order
 * of hits and waits part of the test.
 */
#include "BattleFixture.h"
#include "core/framework/db/DamageTable_DB.h"
#include "core/framework/db/Effect_DB.h"
#include "core/framework/hooks/BoxDropHook.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/World.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

namespace battle_test {
namespace {

using Corvex::ArmorType;
using Corvex::AttackInstance;
using Corvex::AttackStats;
using Corvex::DamageTable;
using Corvex::DamageType;

// Replaces the static damage table: rows are armour types, columns damage types, and the cell
// multiplies the damage. The count of damage types is passed apart from the rows, so a test can
// build a row that is too short.
void UseTable(const std::vector<std::vector<float>>& rows, int damageTypes) {
    std::vector<ArmorType> armour(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        armour[i].ID = static_cast<int>(i);
        armour[i].modifiers = rows[i];
    }
    DamageTable::SetTable(std::move(armour), std::vector<DamageType>(static_cast<size_t>(damageTypes)));
}

// A tank that records what its kills pay.
class RewardedTank : public UnitPlayer {
    RS_COMPONENT(RewardedTank, UnitPlayer)
public:
    int exp = 0;
    int perk = 0;
    RS_FIELDS(RS_F(exp), RS_F(perk))
    void GainExp(int value) override { exp += value; }
    void GainPerkCurrency(int value) override { perk += value; }
};

// Counts drop requests. Tests never hand it to the unit: sitting on the same game object is enough
// for a hit to reach it.
class CountingBoxDrop : public rs::Component, public Corvex::BoxDropHook {
    RS_COMPONENT(CountingBoxDrop, rs::Component)
public:
    int drops = 0;
    RS_FIELDS(RS_F(drops))
    void SpawnDropObj() override { ++drops; }
};

class DamageModelTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        UseRunController();
    }
};

// Traces a hit of 10 through armour factor and critical multiplier: 10 * 1.5 = 15 leaves 85, and
// 10 * 1.5 * 2 = 30 leaves 70. Chances of 0 and 1 take the randomness out of the roll.
TEST_F(DamageModelTest, ArmourFactorAndCriticalHits) {
    struct Case {
        float critChance;
        float expectedHitPoint;
        std::string number;
        float scale;
        bool coloured;
        int critTime;
    };
    UseTable({{1.5f}}, 1);
    for (const Case& c : {Case{0, 85, "15", 1, false, 0}, Case{1, 70, "30", 1.5f, true, 1}}) {
        texts.clear();
        run.critTime = 0;
        Unit* enemy = MakeEnemy(100);
        AttackInstance attack = Attack(10, MakeTank(100));
        attack.aStats.critChance = c.critChance;
        attack.aStats.critMultiplier = 2;
        enemy->ApplyAttack(attack);
        EXPECT_FLOAT_EQ(enemy->hitPoint, c.expectedHitPoint);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].msg, c.number);
        EXPECT_FLOAT_EQ(texts[0].scale, c.scale);
        EXPECT_EQ(texts[0].useColor, c.coloured);
        EXPECT_EQ(run.critTime, c.critTime);
    }
    // The lists are cleared at the start of a round, so texts still holds the critical hit of the
    // last case.
    EXPECT_EQ(texts[0].color, glm::vec4(1, 0.9f, 0.9f, 1));
}

// Damage type 1 picks the factor 3, so 10 becomes 30 and 70 remain. Had Clone fallen back to type
// 0, the factor would be 1 and 90 would remain.
TEST_F(DamageModelTest, CopiedAttackStatsKeepTheirDamageType) {
    UseTable({{1, 3}}, 2);
    AttackStats authored;
    authored.damageType = 1;
    authored.damageMin = authored.damageMax = 10;
    const AttackStats copy = authored.Clone();
    EXPECT_EQ(copy.damageType, 1);
    Unit* enemy = MakeEnemy(100);
    enemy->ApplyAttack(AttackInstance(nullptr, copy));
    EXPECT_FLOAT_EQ(enemy->hitPoint, 70);
    const AttackInstance cloned = AttackInstance(nullptr, copy).Clone();
    EXPECT_EQ(cloned.aStats.damageType, 1);
}

// Negative indices fall back to row or column 0, hence 0.5 for (-1, 0) and (0, -4). An index past
// the end, a cell that a short row lacks or an empty table gives the neutral factor 1.
TEST_F(DamageModelTest, ArmourTableLookups) {
    struct Case {
        int armour;
        int damage;
        float expected;
    };
    UseTable({{0.5f, 2}, {3}}, 2);
    for (const Case& c : {Case{-1, 0, 0.5f}, Case{0, -4, 0.5f}, Case{0, 1, 2}, Case{2, 0, 1}, Case{0, 2, 1},
                          Case{1, 1, 1} /* short row */}) {
        EXPECT_FLOAT_EQ(DamageTable::GetModifier(c.armour, c.damage), c.expected)
            << c.armour << "," << c.damage;
    }
    DamageTable::SetTable({}, {});
    EXPECT_FLOAT_EQ(DamageTable::GetModifier(0, 0), 1);
}

// With diminishingAOE the damage falls in a straight line to zero at aoeRadius: 10 * (1 - 3 / 4) =
// 2.5 at distance 3. Distance 5 must stop at zero, because the bare formula gives -2.5 and would
// heal the target.
TEST_F(DamageModelTest, AreaDamageFallsOffWithDistance) {
    struct Case {
        float distance;
        bool diminishing;
        float expectedLoss;
    };
    for (const Case& c :
         {Case{3, true, 2.5f}, Case{0, true, 10}, Case{4, true, 0}, Case{5, true, 0}, Case{3, false, 10}}) {
        texts.clear();
        Unit* enemy = MakeEnemy(100);
        AttackInstance attack = Attack(10);
        attack.isAOE = true;
        attack.aoeDistance = c.distance;
        attack.aStats.aoeRadius = 4;
        attack.aStats.diminishingAOE = c.diminishing;
        enemy->ApplyAttack(attack);
        EXPECT_FLOAT_EQ(100 - enemy->hitPoint, c.expectedLoss) << "distance " << c.distance;
        EXPECT_EQ(texts.size(), c.expectedLoss > 0 ? 1u : 0u) << "no number for no damage";
    }
}

// The second attack comes 0.3 seconds after the first and leaves no loss, number or report. The
// third comes after 0.8 seconds in all, past the window, and lands, so three attacks make two
// reports.
TEST_F(DamageModelTest, PlayerHitWindowSwallowsHitsForSevenTenthsOfASecond) {
    UnitPlayer* tank = MakeTank(100);
    tank->ApplyAttack(Attack(10));
    EXPECT_EQ(tank->hitPoint, 90);
    Seconds(0.3f);
    texts.clear();
    tank->ApplyAttack(Attack(10));
    EXPECT_EQ(tank->hitPoint, 90);
    EXPECT_TRUE(texts.empty());
    Seconds(0.5f);
    tank->ApplyAttack(Attack(10));
    EXPECT_EQ(tank->hitPoint, 80);
    EXPECT_EQ(playerDamage, (std::vector<float>{10, 10}));
}

// The protection cancels an attack's damage, but the attack still starts the hit window. That is
// why ApplyDamage(10) fails right after it and yet lands once the window has passed: ApplyDamage
// itself is not covered by the protection.
TEST_F(DamageModelTest, ReviveProtectionBlocksAttacksButNotHazards) {
    UnitPlayer* tank = MakeTank(100);
    run.imotalHoisinh = true;
    tank->ApplyAttack(Attack(30));
    EXPECT_EQ(tank->hitPoint, 100);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].msg, "0");
    EXPECT_EQ(texts[0].color, glm::vec4(1, 0.99f, 0.1f, 1.5f));
    tank->ApplyDamage(10);
    EXPECT_EQ(tank->hitPoint, 100) << "the attack closed the hit window";
    Seconds(0.8f);
    tank->ApplyAttack(Attack(30));
    EXPECT_EQ(tank->hitPoint, 100);
    // The blocked attack above opened a window of its own, so another wait is needed before direct
    // damage can land.
    Seconds(0.8f);
    tank->ApplyDamage(10);
    EXPECT_EQ(tank->hitPoint, 90);
}

TEST_F(DamageModelTest, ItemShieldShowsASecondZero) {
    UnitPlayer* tank = MakeTank(100);
    run.imotalHoisinh = true;
    run.imotalStatus = true;
    tank->ApplyAttack(Attack(30));
    EXPECT_EQ(texts.size(), 2u);
    EXPECT_EQ(tank->hitPoint, 100);
}

// The shield halves a hit and nefDmg takes off its share, so 100 * 0.5 * (1 - 0.2) = 40. Shield
// and doubling count only while waves are left. Doubling must not raise damage to the player, and
// the reduction must not help enemies.
TEST_F(DamageModelTest, OfferBonusesAndDamageReduction) {
    struct Case {
        const char* name;
        bool player;
        bool shield;
        bool doubled;
        int wavesLeft;
        float nefDmg;
        float damage;
        float expectedLoss;
    };
    for (const Case& c : {Case{"shield and reduction", true, true, false, 4, 0.2f, 100, 40},
                          Case{"reduction only", true, false, false, 4, 0.2f, 100, 80},
                          Case{"shield run out", true, true, false, 0, 0, 100, 100},
                          Case{"double damage", false, false, true, 3, 0, 10, 20},
                          Case{"double damage run out", false, false, true, 0, 0, 10, 10},
                          Case{"double damage not on the player", true, false, true, 3, 0, 10, 10},
                          Case{"reduction not on enemies", false, false, false, 3, 0.5f, 10, 10}}) {
        SCOPED_TRACE(c.name);
        GameAdsComtrol* offers = MakeAdOffers();
        offers->Is_ShieldNum = c.shield;
        offers->Ads_WaveShieldNum = c.wavesLeft;
        offers->Is_X2DamageNum = c.doubled;
        offers->Ads_Wavex2AtkNum = c.wavesLeft;
        run.nefDmg = c.nefDmg;
        // A new target per case starts without a hit window, and 1000 hit points keep the largest
        // loss, 100, far from lethal.
        Unit* target = c.player ? static_cast<Unit*>(MakeTank(1000)) : MakeEnemy(1000);
        target->ApplyAttack(Attack(c.damage));
        EXPECT_FLOAT_EQ(1000 - target->hitPoint, c.expectedLoss);
    }
}

// In duel mode the enemy has a hit window too, so the second 10 is lost and 90 remain; in mode 0
// both land and 80 remain. The hits use different entry points, so the window must span both.
TEST_F(DamageModelTest, DuelEnemyLosesHitPointsOncePerWindow) {
    struct Case {
        int mode;
        float expectedHitPoint;
    };
    for (const Case& c : {Case{Corvex::RunRequestHook::kDuelMode, 90}, Case{0, 80}}) {
        UseRunRequest(c.mode);
        Unit* enemy = MakeEnemy(100);
        enemy->ApplyAttack(Attack(10));
        Seconds(0.3f);
        enemy->ApplyDamage(10);
        EXPECT_FLOAT_EQ(enemy->hitPoint, c.expectedHitPoint) << "mode " << c.mode;
    }
}

// The first lethal hit spends run.isLastHp and the battle runs on. The next one stops time and
// offers a revive, but the tank is not yet destroyed and no result is reported while the offer is
// open.
TEST_F(DamageModelTest, FirstLethalHitLeavesOneHitPointTheNextOpensTheRevive) {
    UnitPlayer* tank = MakeTank(100);
    run.isLastHp = true;
    run.reviveAvailable = true;
    tank->ApplyAttack(Attack(500));
    EXPECT_EQ(tank->hitPoint, 1);
    EXPECT_FALSE(run.isLastHp);
    EXPECT_TRUE(tank->PlayerHitReady);
    EXPECT_EQ(rs::Time::timeScale(), 1);
    EXPECT_EQ(LogCount("active LastHp"), 1);
    Seconds(0.8f);
    tank->ApplyAttack(Attack(500));
    EXPECT_EQ(rs::Time::timeScale(), 0);
    EXPECT_EQ(run.revivesOffered, 1);
    EXPECT_FALSE(tank->IsDestroyed());
    EXPECT_TRUE(results.empty());
}

// Time stops and one loss is reported. More damage to the wreck must not report the loss again.
TEST_F(DamageModelTest, LethalHitWithoutReviveEndsTheRunOnce) {
    UnitPlayer* tank = MakeTank(100);
    Frames(1);
    tank->ApplyAttack(Attack(500));
    EXPECT_EQ(rs::Time::timeScale(), 0);
    EXPECT_TRUE(tank->IsDestroyed());
    EXPECT_EQ(results, (std::vector<bool>{false}));
    EXPECT_EQ(LogCount("Player Dead."), 1);
    tank->GainHitPoint(-50);  // a poison still ticking on the wreck
    EXPECT_EQ(results.size(), 1u);
    EXPECT_TRUE(kills.empty()) << "the player is no kill";
}

TEST_F(DamageModelTest, ChallengeModeDropsOrbsOnAboutTwentyOnePercentOfKills) {
    struct Case {
        int mode;
        double expectedRate;
        double tolerance;
    };
    UseOrbSpawner();
    rs::GameObject* orb = rs::GameObject::Create("Orb");
    rs::GameObject* prefab = rs::GameObject::Create("EnemyTemplate");
    // The template stays inactive so that it takes no part in the battle; the pooled copies do the
    // fighting.
    prefab->SetActive(false);
    prefab->SetLayer(Corvex::Arx::GetLayerAIUnit());
    Unit* authored = prefab->AddComponent<Unit>();
    authored->hostileUnit = true;
    authored->useDropManager = false;
    authored->dropObject = orb;
    authored->dropChance = 1;
    for (const Case& c : {Case{Corvex::RunRequestHook::kChallenge1Mode, 0.21, 0.012}, Case{0, 1.0, 0.001}}) {
        UseRunRequest(c.mode);
        orbs.drops = 0;
        constexpr int kKills = 10000;
        for (int i = 0; i < kKills; ++i) {
            rs::GameObject* object = ObjectPoolManager::Spawn(prefab, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
            Unit* enemy = object->GetComponent<Unit>();
            // A pooled object may still carry the state of its last life, so it is reset first.
            // Only then are its hit points set to 5, which the attack of 10 kills in one hit.
            enemy->ResetSpawn();
            enemy->OverrideHitPoint(5, Unit::_OverrideMode::Replace);
            enemy->ApplyAttack(Attack(10));
            ASSERT_FALSE(object->activeSelf());
        }
        EXPECT_NEAR(orbs.drops / static_cast<double>(kKills), c.expectedRate, c.tolerance)
            << "mode " << c.mode;
    }
}

// Rewards follow the attack's source: as the source, the tank is healed from 50 to 54 and gets exp
// and perk, and the battle gets the score. Without a source nothing is paid and one warning is
// logged.
TEST_F(DamageModelTest, KillRewardsGoToTheSourcePlayerOnly) {
    struct Case {
        bool withSource;
        int score;
        int exp;
        int perk;
        float tankHitPoint;
        int warnings;
    };
    for (const Case& c : {Case{true, 7, 3, 2, 54, 0}, Case{false, 0, 0, 0, 50, 1}}) {
        log.str("");
        RewardedTank* tank = MakeTank<RewardedTank>(100);
        // Below the full 100, so that the healing of 4 has room to show.
        tank->hitPoint = 50;
        Corvex::GameControl* battle = MakeBattleState();
        battle->player = tank;  // the tanks of earlier cases are still in the scene
        Unit* enemy = MakeEnemy(5);
        enemy->valueScore = 7;
        enemy->valueExp = 3;
        enemy->valuePerkC = 2;
        enemy->valueHitPoint = 4;
        enemy->ApplyAttack(Attack(10, c.withSource ? tank : nullptr));
        EXPECT_EQ(battle->score, c.score);
        EXPECT_EQ(tank->exp, c.exp);
        EXPECT_EQ(tank->perk, c.perk);
        EXPECT_EQ(tank->hitPoint, c.tankHitPoint);
        EXPECT_EQ(LogCount("unit destroyed by not source player"), c.warnings);
    }
}

// Spawn immunity has to stop both ApplyAttack and ApplyDamage, while the enemy is covered by an
// invincible effect. Neither kind of block shows a number.
TEST_F(DamageModelTest, ImmuneAndInvincibleUnitsTakeNothing) {
    UnitPlayer* tank = MakeTank(100);
    tank->InitSpawnImmunity();
    tank->ApplyAttack(Attack(10));
    tank->ApplyDamage(10);
    EXPECT_EQ(tank->hitPoint, 100);
    Unit* enemy = MakeEnemy(100);
    auto shield = std::make_shared<Corvex::Effect>();
    shield->ID = 3;
    shield->invincible = true;
    ASSERT_TRUE(enemy->ApplyEffect(shield));
    enemy->ApplyAttack(Attack(10));
    EXPECT_EQ(enemy->hitPoint, 100);
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(LogCount("Immuned"), 1) << "only the invincible unit reports it";
}

TEST_F(DamageModelTest, FlatDamageShowsAndReportsWhatWasDealtAndNeverHeals) {
    struct Case {
        const char* name;
        float nefDmg;
        float damage;
        float expectedHitPoint;
        std::vector<std::string> numbers;
        std::vector<float> reported;
    };
    for (const Case& c : {Case{"reduced", 0.5f, 100, 150, {"50"}, {50}},
                          Case{"plain", 0, 30, 170, {"30"}, {30}}, Case{"negative", 0, -20, 200, {}, {}}}) {
        SCOPED_TRACE(c.name);
        texts.clear();
        playerDamage.clear();
        run.nefDmg = c.nefDmg;
        UnitPlayer* tank = MakeTank(200);
        tank->ApplyDamage(c.damage);
        EXPECT_FLOAT_EQ(tank->hitPoint, c.expectedHitPoint);
        std::vector<std::string> numbers;
        for (const auto& text : texts) {
            numbers.push_back(text.msg);
        }
        EXPECT_EQ(numbers, c.numbers);
        EXPECT_EQ(playerDamage, c.reported);
    }
}

// A critChance of 1 makes the hits critical, so the count depends only on who strikes whom and on
// the duel block.
TEST_F(DamageModelTest, CriticalAttacksAreCountedOnlyWhenThePlayersSideMadeThem) {
    enum class Side { PlayerTank, PlayerLayerUnit, Enemy, Box, None };
    struct Case {
        const char* name;
        Side attacker;
        Side victim;
        bool duelBlocked;
        int expected;
    };
    const int boxLayer = 0;
    // PlayerLayerUnit sits on the player's layer without coming from MakeTank, so the count must
    // not hinge on the attacker being the tank. None yields a null attacker.
    const auto make = [&](Side side) -> Unit* {
        switch (side) {
            case Side::PlayerTank:
                return MakeTank(100);
            case Side::PlayerLayerUnit:
                return MakeUnit(Corvex::Arx::GetLayerPlayer(), 100);
            case Side::Enemy:
                return MakeEnemy(100);
            case Side::Box:
                return MakeUnit(boxLayer, 100);
            case Side::None:
                break;
        }
        return nullptr;
    };
    for (const Case& c : {Case{"tank on enemy", Side::PlayerTank, Side::Enemy, false, 1},
                          Case{"tank on box", Side::PlayerTank, Side::Box, false, 1},
                          Case{"player-side unit on enemy", Side::PlayerLayerUnit, Side::Enemy, false, 1},
                          Case{"enemy on enemy", Side::Enemy, Side::Enemy, false, 0},
                          Case{"enemy on box", Side::Enemy, Side::Box, false, 0},
                          Case{"enemy on tank", Side::Enemy, Side::PlayerTank, false, 0},
                          Case{"tank on itself", Side::PlayerTank, Side::PlayerTank, false, 0},
                          Case{"unsourced on enemy", Side::None, Side::Enemy, false, 0},
                          Case{"tank blocked in duel", Side::PlayerTank, Side::Enemy, true, 0}}) {
        SCOPED_TRACE(c.name);
        run.critTime = 0;
        UseRunRequest(c.duelBlocked ? Corvex::RunRequestHook::kDuelMode : 0);
        Unit* attacker = make(c.attacker);
        // Only the tank striking itself uses one object for both roles; enemy on enemy still makes
        // two units.
        Unit* target = c.attacker == c.victim && c.attacker == Side::PlayerTank ? attacker : make(c.victim);
        target->DuelAiHitBlock = c.duelBlocked;
        AttackInstance attack = Attack(10, attacker);
        attack.aStats.critChance = 1;
        target->ApplyAttack(attack);
        if (!c.duelBlocked) {
            EXPECT_LT(target->hitPoint, 100) << "the hit must land for the count to mean anything";
        }
        EXPECT_EQ(run.critTime, c.expected);
    }
}

// An attack can outlive the unit that fired it. It still deals its critical damage, 10 doubled to
// 20, but without a live source it cannot be credited to the player's side.
TEST_F(DamageModelTest, AttackFromAGoneAttackerIsNotCounted) {
    UnitPlayer* tank = MakeTank(100);
    AttackInstance attack = Attack(10, tank);
    attack.aStats.critChance = 1;
    rs::Destroy(tank->gameObject());
    Frames(1);
    ASSERT_FALSE(attack.srcUnit.alive());
    Unit* enemy = MakeEnemy(100);
    enemy->ApplyAttack(attack);
    EXPECT_FLOAT_EQ(enemy->hitPoint, 80);
    EXPECT_EQ(run.critTime, 0);
}

// ApplyDamagev2 is given no attacker, so the count depends on the victim alone and on whether the
// duel block turns the hit away.
TEST_F(DamageModelTest, CriticalSkillDamageIsCountedOnlyOffThePlayer) {
    struct Case {
        const char* name;
        bool onPlayer;
        bool duelBlocked;
        int expected;
    };
    for (const Case& c : {Case{"skill on enemy", false, false, 1}, Case{"skill on player", true, false, 0},
                          Case{"blocked in duel", false, true, 0}}) {
        SCOPED_TRACE(c.name);
        run.critTime = 0;
        UseRunRequest(c.duelBlocked ? Corvex::RunRequestHook::kDuelMode : 0);
        Unit* target = c.onPlayer ? static_cast<Unit*>(MakeTank(100)) : MakeEnemy(100);
        target->DuelAiHitBlock = c.duelBlocked;
        target->ApplyDamagev2(10, true);
        EXPECT_EQ(run.critTime, c.expected);
    }
}

// The critical flag colours the number without multiplying the damage: 12 goes in and "12" is
// shown, at the normal scale and not the 1.5 of a critical ApplyAttack.
TEST_F(DamageModelTest, CriticalSkillDamageIsRed) {
    Unit* enemy = MakeEnemy(100);
    enemy->ApplyDamagev2(12, true);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].msg, "12");
    EXPECT_EQ(texts[0].color, glm::vec4(1, 0.1f, 0.1f, 1.5f));
    EXPECT_FLOAT_EQ(texts[0].scale, 1);
}

// An attack of 0 must not trigger the hook, so two attacks leave one drop.
TEST_F(DamageModelTest, DamagingHitsLetABoxDrop) {
    Unit* box = MakeEnemy(100);
    auto* drop = box->gameObject()->AddComponent<CountingBoxDrop>();
    box->ApplyAttack(Attack(10));
    box->ApplyAttack(Attack(0));
    EXPECT_EQ(drop->drops, 1);
}

// One frame of 0.1 seconds brings the flash to its turning point, where green is below 0.5. After
// 0.3 seconds more the body must be white again.
TEST_F(DamageModelTest, DamagingHitsFlashTheEnemyRedAndBack) {
    rs::TweenSystem tweens;
    // The engine gets the address of a local object, so the system is removed again before it goes
    // out of scope.
    engine.AddSystem(&tweens);
    struct Case {
        const char* name;
        int layer;
        float damage;
        bool flashes;
    };
    for (const Case& c : {Case{"enemy hit", Corvex::Arx::GetLayerAIUnit(), 10, true},
                          Case{"no damage", Corvex::Arx::GetLayerAIUnit(), 0, false},
                          Case{"player hit", Corvex::Arx::GetLayerPlayer(), 10, false}}) {
        SCOPED_TRACE(c.name);
        Unit* unit = MakeUnit(c.layer, 100);
        auto* renderer = unit->gameObject()->AddComponent<rs::MeshRenderer>();
        unit->MainMaterial = renderer;
        unit->ApplyAttack(Attack(c.damage));
        Frames(1, 0.1f);
        EXPECT_EQ(renderer->material.color.g < 0.5f, c.flashes) << "red at the turn";
        Frames(3, 0.1f);
        EXPECT_EQ(renderer->material.color, glm::vec4(1.0f)) << "back to its own colour";
    }
    engine.RemoveSystem(&tweens);
}

// The second hit comes 0.05 seconds in, with the colour between white and red. A new flash that
// took this half-tint as its base would return to it and leave the enemy coloured.
TEST_F(DamageModelTest, SecondHitCompletesTheRunningFlashFirst) {
    rs::TweenSystem tweens;
    engine.AddSystem(&tweens);
    Unit* enemy = MakeEnemy(100);
    auto* renderer = enemy->gameObject()->AddComponent<rs::MeshRenderer>();
    enemy->MainMaterial = renderer;
    enemy->ApplyAttack(Attack(10));
    Frames(1, 0.05f);
    enemy->ApplyAttack(Attack(10));
    Frames(4, 0.1f);
    EXPECT_EQ(renderer->material.color, glm::vec4(1.0f)) << "no flash leaves the enemy tinted";
    engine.RemoveSystem(&tweens);
}

TEST_F(DamageModelTest, EveryHitFlashesAgainAndStopsOtherColourTweensOfTheBody) {
    rs::TweenSystem tweens;
    engine.AddSystem(&tweens);
    Unit* enemy = MakeEnemy(100);
    auto* renderer = enemy->gameObject()->AddComponent<rs::MeshRenderer>();
    enemy->MainMaterial = renderer;
    for (int hit = 0; hit < 3; ++hit) {
        SCOPED_TRACE(hit);
        enemy->ApplyAttack(Attack(10));
        Frames(1, 0.1f);
        EXPECT_LT(renderer->material.color.g, 0.5f) << "red at the turn";
        Frames(5, 0.1f);
        EXPECT_EQ(renderer->material.color, glm::vec4(1.0f));
        EXPECT_EQ(tweens.activeCount(), 0u);
    }
    // A colour tween someone else started on the body is completed by the next hit.
    int completions = 0;
    // Five seconds is far longer than the rest of the test, so this tween can complete only
    // because the hit forces it.
    rs::Tweens::Color(renderer, {0, 0, 1, 1}, 5.0f).OnComplete([&] { ++completions; });
    enemy->ApplyAttack(Attack(10));
    // No frame has run since the hit, so the completion happens inside ApplyAttack and not at a
    // later tween update.
    EXPECT_EQ(completions, 1);
    Frames(1, 0.1f);
    EXPECT_EQ(renderer->material.color, glm::vec4(1, 0, 0, 1)) << "from blue to red at the turn";
    Frames(5, 0.1f);
    EXPECT_EQ(renderer->material.color, glm::vec4(0, 0, 1, 1)) << "and back to the completed blue";
    engine.RemoveSystem(&tweens);
}

// A pooled enemy hidden mid-flash (shot, then gone within the flash) must not carry the tint into
// its next life, nor make the tint the base of its next flash.
TEST_F(DamageModelTest, AFlashCutShortByHidingLeavesNoTintForTheNextLife) {
    rs::TweenSystem tweens;
    engine.AddSystem(&tweens);
    // Not white, so that a reset to a default colour cannot pass for a return to the unit's own.
    const glm::vec4 own(0.2f, 0.4f, 0.9f, 1);
    for (const bool sameFrame : {false, true}) {
        SCOPED_TRACE(sameFrame ? "shown again in the same frame" : "shown again a frame later");
        Unit* enemy = MakeEnemy(100);
        auto* renderer = enemy->gameObject()->AddComponent<rs::MeshRenderer>();
        renderer->material.color = own;
        enemy->MainMaterial = renderer;
        Frames(1, 0.02f);
        enemy->ApplyAttack(Attack(10));
        Frames(1, 0.05f);
        ASSERT_NE(renderer->material.color, own) << "tinted mid-flash";
        enemy->gameObject()->SetActive(false);
        // With a frame in between, the tween system updates while the unit is hidden; in the same
        // frame it gets no such chance. Both ways must drop the tint.
        if (!sameFrame) {
            Frames(1, 0.05f);
        }
        enemy->gameObject()->SetActive(true);
        Frames(1, 0.02f);
        EXPECT_EQ(renderer->material.color, own) << "a new life starts in its own colour";
        enemy->ApplyAttack(Attack(10));
        Frames(6, 0.1f);
        EXPECT_EQ(renderer->material.color, own) << "the next flash returns to its own colour";
    }
    engine.RemoveSystem(&tweens);
}

// The base point lies 0.5 to 1.5 above the unit and the scatter reaches 0.75 per axis, so y may
// run from -0.25 to 2.25. The spread is random, hence 200 samples and an enemy with enough hit
// points to outlast them.
TEST_F(DamageModelTest, FloatingNumbersScatterAroundTheRaisedPosition) {
    Unit* enemy = MakeEnemy(1e9f, {10, 0, -5});
    for (int i = 0; i < 200; ++i) {
        enemy->ApplyAttack(Attack(1));
    }
    ASSERT_EQ(texts.size(), 200u);
    for (const auto& text : texts) {
        EXPECT_LE(std::abs(text.pos.x - 10), 0.75f);
        EXPECT_LE(std::abs(text.pos.z + 5), 0.75f);
        EXPECT_GE(text.pos.y, 0.5f - 0.75f);
        EXPECT_LE(text.pos.y, 1.5f + 0.75f);
    }
}

// Adding the component is enough to fill the static table from the database. The guards come first
// because the last check reads row 0, column 1.
TEST_F(DamageModelTest, DamageTableObjectLoadsTheAuthoredTable) {
    const Corvex::DamageTable_DB* database = Corvex::DamageTable_DB::Init();
    ASSERT_NE(database, nullptr);
    ASSERT_FALSE(database->armorTypeList.empty());
    ASSERT_GE(database->damageTypeList.size(), 2u);
    rs::GameObject::Create("DamageTable")->AddComponent<DamageTable>();
    EXPECT_EQ(DamageTable::GetAllArmorType().size(), database->armorTypeList.size());
    EXPECT_EQ(DamageTable::GetAllDamageType().size(), database->damageTypeList.size());
    EXPECT_FLOAT_EQ(DamageTable::GetModifier(0, 1), database->armorTypeList[0].modifiers[1]);
}

// Adds an effect to the loaded effect database for one test.
class ScopedEffect {
public:
    // Load returns the shared list itself, so the effect can be looked up until the destructor
    // takes it out. The destructor removes the last element, whatever it is, so scopes must nest
    // and nothing else may append meanwhile.
    explicit ScopedEffect(const Corvex::Effect& effect) { Corvex::Effect_DB::Load().push_back(effect); }
    ~ScopedEffect() { Corvex::Effect_DB::Load().pop_back(); }
    // A copy would remove a second element that it never added.
    ScopedEffect(const ScopedEffect&) = delete;
    ScopedEffect& operator=(const ScopedEffect&) = delete;
};

// Init turns effectID into a database index, so the effect has to be added before Init runs; an
// unknown ID gives -1. The victim has 5 hit points against 10 damage, so it is destroyed and gets
// no effect.
TEST_F(DamageModelTest, AttackEffectIsACopyFromTheDatabaseAndSkipsDestroyedTargets) {
    Corvex::Effect slow;
    slow.ID = 9001;
    slow.duration = 1;
    slow.speedMul = 0.5f;
    const ScopedEffect added(slow);
    AttackStats stats;
    stats.damageMin = stats.damageMax = 10;
    stats.effectID = 9001;
    stats.Init();
    ASSERT_GE(stats.effectIdx, 0);

    Unit* survivor = MakeEnemy(100);
    survivor->ApplyAttack(AttackInstance(nullptr, stats));
    ASSERT_EQ(survivor->effectList.size(), 1u);
    EXPECT_FLOAT_EQ(survivor->GetSpeedMultiplier(), 0.5f);
    // Outlasts the effect's one second. If the unit shared the database entry, the countdown could
    // have changed the authored duration checked below.
    Seconds(1.2f);
    EXPECT_TRUE(survivor->effectList.empty());
    const auto& authored = Corvex::Effect_DB::Load()[static_cast<size_t>(stats.effectIdx)];
    EXPECT_FLOAT_EQ(authored.duration, 1) << "the database keeps its original";

    Unit* victim = MakeEnemy(5);
    victim->ApplyAttack(AttackInstance(nullptr, stats));
    EXPECT_TRUE(victim->effectList.empty());

    AttackStats unknown;
    unknown.effectID = 424242;
    unknown.Init();
    EXPECT_EQ(unknown.effectIdx, -1);
}

}  // namespace
}  // namespace battle_test
