/*
 * Covers a single unit's own rules: hit points, energy, timed effects, clearing, animation, kill
 * rewards and registration. Most tests make a unit, set fields by hand and call one method, then
 * let game time run with Seconds or Frames wherever the rule depends on it. Registration and
 * numbering happen on a unit's first frame, so tests that rely on them run one frame first. Events
 * raised by units are collected by the fixture and compared at the end.
 */
#include "BattleFixture.h"
#include "core/framework/UnitAnimation.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Rigidbody.h"

namespace battle_test {
namespace {

using Corvex::Effect;
using Mode = Unit::_OverrideMode;

// Builds a new effect that a unit will accept: its id is not negative, and the tests pass a
// positive duration unless refusal is the point. Callers change further fields before applying it.
std::shared_ptr<Effect> MakeEffect(float duration, float speedMul = 1, bool stun = false) {
    auto effect = std::make_shared<Effect>();
    effect->ID = 1;
    effect->duration = duration;
    effect->speedMul = speedMul;
    effect->stun = stun;
    return effect;
}

class UnitModelTest : public BattleTest {};

TEST_F(UnitModelTest, OverrideHitPointSetsFullAndCurrent) {
    struct Case {
        Mode mode;
        float value;
        float expected;
    };
    // With 10 full hit points, 50 gives 10 * 50 = 500, 50, or 10 + 50 = 60 by mode. The value 7 is
    // no known mode and leaves the full amount at 10.
    for (const Case& c : {Case{Mode::Multiply, 50, 500}, Case{Mode::Replace, 50, 50},
                          Case{Mode::Addition, 50, 60}, Case{static_cast<Mode>(7), 50, 10}}) {
        Unit* unit = MakeEnemy(10);
        // Starts below full to show that the current hit points are refilled even when the mode is
        // unknown and the full amount does not change.
        unit->hitPoint = 3;
        unit->OverrideHitPoint(c.value, c.mode);
        EXPECT_EQ(unit->hitPointFull, c.expected) << static_cast<int>(c.mode);
        EXPECT_EQ(unit->hitPoint, c.expected) << static_cast<int>(c.mode);
    }
}

TEST_F(UnitModelTest, CreationFillsTheUnitFixesItsBodyAndPrewarmsItsTemplates) {
    struct Case {
        bool anchorDown;
        bool startAtFull;
        int constraints;
        bool kinematic;
        float moveSpeed;
        float energy;
    };
    // An anchored unit is frozen entirely, made kinematic and loses its move and turn speed. A
    // free one keeps its speeds and is held only at its height and against rotation.
    for (const Case& c : {Case{true, true, rs::kFreezeAll, true, 0, 10},
                          Case{false, false, rs::kFreezePositionY | rs::kFreezeRotation, false, 5, 0}}) {
        SCOPED_TRACE(c.anchorDown ? "anchored" : "free");
        rs::GameObject* shotTemplate = rs::GameObject::Create("Shot");
        shotTemplate->SetActive(false);
        rs::GameObject* wreckTemplate = rs::GameObject::Create("Wreck");
        wreckTemplate->SetActive(false);
        rs::GameObject* object = rs::GameObject::Create("Enemy");
        object->SetActive(false);
        auto* body = object->AddComponent<rs::Rigidbody>();
        Unit* unit = object->AddComponent<Unit>();
        unit->anchorDown = c.anchorDown;
        // The 1 here and the -4 for energy are values that creation must overwrite: hit points go
        // to full, and energy goes to full or to 0 depending on startEnergyAtFull.
        unit->hitPoint = 1;
        unit->startEnergyAtFull = c.startAtFull;
        unit->energy = -4;
        unit->shootObject = shotTemplate;
        unit->destroyedEffectObj = wreckTemplate;
        // Creation runs on this activation, so everything it reads has to be set above.
        object->SetActive(true);
        EXPECT_EQ(unit->hitPoint, 10);
        EXPECT_EQ(unit->energy, c.energy);
        EXPECT_EQ(unit->currentCD, 0);
        EXPECT_EQ(body->constraints, c.constraints);
        EXPECT_EQ(body->isKinematic, c.kinematic);
        EXPECT_EQ(unit->moveSpeed, c.moveSpeed);
        EXPECT_EQ(unit->rotateSpeed, c.anchorDown ? 0 : 90);
        // Both the shot and the destruction effect get a pool of two instances, so the first use
        // of either need not build one.
        for (rs::GameObject* used : {shotTemplate, wreckTemplate}) {
            const int pool = ObjectPoolManager::instance->GetPoolID(used);
            ASSERT_GE(pool, 0);
            EXPECT_EQ(ObjectPoolManager::instance->poolList[static_cast<size_t>(pool)].GetTotalObjectCount(),
                      2);
        }
    }
}

TEST_F(UnitModelTest, GainHitPointIsCappedAtFullAndLossesRestartTheRegenerationPause) {
    struct Case {
        int layer;
        float gain;
        float expectedHitPoint;
        float expectedRoom;
        float expectedStagger;
        std::vector<float> expectedPlayerDamage;
    };
    // The layer decides who hears about a loss: only a unit on the player layer reports it to
    // playerDamage, and a gain is not reported.
    const int player = Corvex::Arx::GetLayerPlayer();
    const int enemy = Corvex::Arx::GetLayerAIUnit();
    for (const Case& c : {Case{enemy, 30, 100, 10, 0, {}}, Case{enemy, -30, 60, 10, 5, {}},
                          Case{player, -30, 60, 10, 5, {-30}}, Case{player, 5, 95, 10, 0, {}}}) {
        playerDamage.clear();
        Unit* unit = MakeUnit(c.layer, 100);
        unit->hitPoint = 90;
        // The return value is the room left before the change, 100 - 90 = 10, whatever the size or
        // sign of the gain. A gain of 30 therefore stops at 100, while a loss of 30 goes through
        // whole to 60.
        EXPECT_EQ(unit->GainHitPoint(c.gain), c.expectedRoom);
        EXPECT_EQ(unit->hitPoint, c.expectedHitPoint) << c.gain;
        // A loss sets the pause to 5 s; a gain leaves it at 0.
        EXPECT_EQ(unit->hpRegenStaggerCounter, c.expectedStagger);
        EXPECT_EQ(playerDamage, c.expectedPlayerDamage);
    }
}

TEST_F(UnitModelTest, RegenerationWaitsFiveSecondsAfterALossThenHealsToFull) {
    Unit* unit = MakeEnemy(100);
    // Rate 2 is per second: after the loss to 90 nothing happens for 5 s, then one second of
    // healing gives about 92.
    unit->hpRegenRate = 2;
    unit->GainHitPoint(-10);
    Seconds(4.9f);
    EXPECT_EQ(unit->hitPoint, 90);
    Seconds(1.1f);
    EXPECT_NEAR(unit->hitPoint, 92, 0.3f);
    // Ten more seconds would add 20, so this also checks that regeneration stops at full.
    Seconds(10.0f);
    EXPECT_EQ(unit->hitPoint, 100);
}

TEST_F(UnitModelTest, EnergyRegeneratesUpToFull) {
    Unit* unit = MakeEnemy();
    unit->energy = 9;
    unit->energyRate = 0.5f;
    Seconds(1.0f);
    EXPECT_NEAR(unit->energy, 9.5f, 0.05f);
    // Two more seconds at 0.5 would reach 10.5; the cap holds it at exactly 10.
    Seconds(2.0f);
    EXPECT_EQ(unit->energy, 10);
}

TEST_F(UnitModelTest, EffectTakesHoldAtItsHitChance) {
    Unit* unit = MakeEnemy();
    int accepted = 0;
    // Enough draws for a narrow tolerance: the spread of the observed share is about 0.0046, so
    // 0.015 is a little over three times that.
    constexpr int kCalls = 10000;
    for (int i = 0; i < kCalls; ++i) {
        auto effect = MakeEffect(100);
        effect->hitChance = 0.3f;
        accepted += unit->ApplyEffect(effect) ? 1 : 0;
    }
    EXPECT_NEAR(accepted / static_cast<double>(kCalls), 0.3, 0.015);
}

TEST_F(UnitModelTest, InapplicableEffectsAreAlwaysRefused) {
    struct Case {
        const char* name;
        int id;
        float duration;
        float hitChance;
    };
    Unit* unit = MakeEnemy();
    EXPECT_FALSE(unit->ApplyEffect(nullptr));
    for (const Case& c :
         {Case{"duration 0", 1, 0, 1}, Case{"id below 0", -1, 2, 1}, Case{"hit chance 0", 1, 2, 0}}) {
        // Repeated because acceptance involves chance; one refusal could be luck, fifty show that
        // it is a rule.
        for (int i = 0; i < 50; ++i) {
            auto effect = MakeEffect(c.duration);
            effect->ID = c.id;
            effect->hitChance = c.hitChance;
            EXPECT_FALSE(unit->ApplyEffect(effect)) << c.name;
        }
    }
    EXPECT_TRUE(unit->effectList.empty());
}

TEST_F(UnitModelTest, EffectsCombineAndRunOut) {
    Unit* unit = MakeEnemy();
    // Speed factors multiply, 0.5 * 0.8 = 0.4, and one stunning effect is enough to stun the unit.
    ASSERT_TRUE(unit->ApplyEffect(MakeEffect(2.0f, 0.5f)));
    ASSERT_TRUE(unit->ApplyEffect(MakeEffect(1.0f, 0.8f, true)));
    EXPECT_FLOAT_EQ(unit->GetSpeedMultiplier(), 0.4f);
    EXPECT_TRUE(unit->IsStunned());
    Seconds(0.9f);
    EXPECT_TRUE(unit->IsStunned());
    // At 1.1 s the 1 s effect has ended and the 2 s one still runs, so its 0.5 is what remains.
    Seconds(0.2f);
    EXPECT_FALSE(unit->IsStunned()) << "the stun ran out with its effect";
    EXPECT_FLOAT_EQ(unit->GetSpeedMultiplier(), 0.5f);
    Seconds(1.0f);
    EXPECT_TRUE(unit->effectList.empty());
    EXPECT_FLOAT_EQ(unit->GetSpeedMultiplier(), 1.0f);
}

TEST_F(UnitModelTest, RestoringEffectHealsOverTime) {
    Unit* unit = MakeEnemy(100);
    unit->hitPoint = 50;
    auto effect = MakeEffect(1.0f);
    effect->restoreHitPoint = 10;
    ASSERT_TRUE(unit->ApplyEffect(effect));
    // Runs for twice the effect's length: the 10 points are restored within its 1 s, and nothing
    // is added afterwards.
    Seconds(2.0f);
    EXPECT_NEAR(unit->hitPoint, 60, 0.6f);
}

TEST_F(UnitModelTest, AttackStatsAreScaledByTheUnitsEffects) {
    Unit* unit = MakeEnemy();
    auto effect = MakeEffect(5);
    effect->damageMul = 2;
    effect->critChanceMul = 0.5f;
    effect->critMultiplierMul = 3;
    unit->ApplyEffect(effect);
    Corvex::AttackStats stats;
    stats.damageMin = 1;
    stats.damageMax = 4;
    stats.critChance = 0.4f;
    // Changes the passed stats in place: damage 1 to 4 becomes 2 to 8, and crit chance 0.4 becomes
    // 0.2. The crit multiplier was left at its default of 2, so the factor 3 makes it 6.
    unit->ModifyAttackStatsToExistingEffect(stats);
    EXPECT_FLOAT_EQ(stats.damageMin, 2);
    EXPECT_FLOAT_EQ(stats.damageMax, 8);
    EXPECT_FLOAT_EQ(stats.critChance, 0.2f);
    EXPECT_FLOAT_EQ(stats.critMultiplier, 6);
}

TEST_F(UnitModelTest, ClearingWithADelayWaitsOnGameTime) {
    Unit* unit = MakeEnemy();
    // A Ref and not a plain pointer, since the object may be destroyed or merely deactivated when
    // it is handed back; the last check accepts either.
    const rs::Ref<rs::GameObject> object = unit->gameObject();
    Frames(1);
    unit->ClearUnit(false, 1.2f);
    Seconds(1.1f);
    EXPECT_TRUE(object->activeSelf());
    // About 0.1 s of the 1.2 s delay is left at this point, and it must still be left after five
    // seconds at scale 0.
    rs::Time::SetTimeScale(0);
    Seconds(5.0f);
    EXPECT_TRUE(object->activeSelf()) << "no game time passes at time scale 0";
    // Put back to 1 so the rest of the delay can run; 0.15 s covers the remaining 0.1 s.
    rs::Time::SetTimeScale(1);
    Seconds(0.15f);
    Frames(1);
    EXPECT_TRUE(!object || !object->activeSelf()) << "handed back after 1.2 s of game time";
}

TEST_F(UnitModelTest, DestructionWaitsForTheDestructionClip) {
    Unit* unit = MakeEnemy(10);
    const rs::Ref<rs::GameObject> object = unit->gameObject();
    auto* animator = object->AddComponent<rs::Animator>();
    // The animator is given placeholder clips, and the unit's own clips take their place by name
    // when the animation component starts.
    for (const char* placeholder : {"ArxDummyIdle", "ArxDummyDestroy"}) {
        rs::AnimationClip clip;
        clip.name = placeholder;
        animator->clips.push_back(clip);
    }
    // The object was already live, so it is switched off while the animation component is added
    // and filled in; switching it on again starts that component and links it to the unit.
    object->SetActive(false);
    auto* animation = object->AddComponent<Corvex::UnitAnimation>();
    animation->animator = animator;
    animation->clipDestroyed.name = "Explode";
    animation->clipDestroyed.length = 0.5f;
    object->SetActive(true);
    ASSERT_EQ(unit->uAnimation.get(), animation);
    EXPECT_FLOAT_EQ(animator->GetClipLength("ArxDummyDestroy"), 0.5f)
        << "the unit's clip replaced the placeholder";
    EXPECT_FLOAT_EQ(animator->GetClipLength("ArxDummyIdle"), 1.0f)
        << "no idle clip authored: placeholder kept";
    Frames(1);
    // Exactly lethal: 10 damage against 10 hit points.
    unit->ApplyAttack(Attack(10));
    EXPECT_TRUE(unit->IsDestroyed());
    EXPECT_TRUE(animator->IsTriggerSet("Destroyed"));
    // The clip lasts 0.5 s, so the object is still there at 0.4 s and must be gone by 0.6 s.
    Seconds(0.4f);
    EXPECT_TRUE(object->activeSelf());
    Seconds(0.2f);
    Frames(1);
    EXPECT_TRUE(!object || !object->activeSelf());
}

TEST_F(UnitModelTest, AnimationDriverSetsTheIdleFlagAndFiresTheAttackTriggers) {
    rs::GameObject* object = rs::GameObject::Create("Enemy");
    auto* animator = object->AddComponent<rs::Animator>();
    auto* animation = object->AddComponent<Corvex::UnitAnimation>();
    animation->animator = animator;
    animation->Idle();
    animation->AttackRange();
    animation->AttackMelee();
    EXPECT_TRUE(animator->GetBool("Idle"));
    EXPECT_TRUE(animator->IsTriggerSet("AttackRange"));
    EXPECT_TRUE(animator->IsTriggerSet("AttackMelee"));
    // The return value is the time the unit waits before it is handed back.
    EXPECT_FLOAT_EQ(animation->Destroyed(), 0) << "no destruction clip, no delay";
    EXPECT_EQ(animation->GetAnimatorT(), object->transform());
}

TEST_F(UnitModelTest, HundredthKillHealsThePlayerAndTwoHundredthCountsTwice) {
    UseRunController();
    run.heal100Kill = 0.1f;
    UnitPlayer* tank = MakeTank(200);
    // The reward is a share of the base hit points: 0.1 * 200 = 20 for each full hundred, so 100
    // becomes 120 and then 140.
    tank->hitPointBase = 200;
    tank->hitPoint = 100;
    MakeBattleState();
    Frames(1);
    for (int kill = 1; kill <= 200; ++kill) {
        // Clearing without delay counts as a kill at once, even though this enemy has not lived
        // through a frame.
        MakeEnemy()->ClearUnit(false, 0);
        if (kill == 99) {
            EXPECT_EQ(tank->hitPoint, 100);
        }
        if (kill == 100) {
            EXPECT_EQ(tank->hitPoint, 120);
            EXPECT_EQ(run.CountTo100, 0);
            EXPECT_EQ(run.Kill100Time, 1);
            EXPECT_EQ(run.Kill200Time, 0);
        }
    }
    EXPECT_EQ(run.TotalKillNum, 200);
    EXPECT_EQ(run.Kill100Time, 2);
    // Kill 200 raises both tallies, and both running counters go back to 0.
    EXPECT_EQ(run.Kill200Time, 1);
    EXPECT_EQ(run.CountTo200, 0);
    EXPECT_EQ(run.hudRefreshes, 200);
    EXPECT_EQ(tank->hitPoint, 140);
}

TEST_F(UnitModelTest, NearestUnitPrefersTheCloserAndOnTiesTheEarlier) {
    EXPECT_EQ(Corvex::UnitTracker::GetNearestUnit({0, 0, 0}), nullptr);
    // Both stand 3 away from the origin, so the winner there is the one registered first. Seen
    // from (-1, 0, 0) the distances are 4 and 2, and the second wins.
    Unit* first = MakeEnemy(10, {3, 0, 0});
    Unit* second = MakeEnemy(10, {-3, 0, 0});
    Unit* far = MakeEnemy(10, {0, 0, 9});
    Frames(1);
    ASSERT_EQ(Corvex::UnitTracker::GetUnitCount(), 3);
    EXPECT_EQ(Corvex::UnitTracker::GetNearestUnit({0, 0, 0}), first);
    EXPECT_EQ(Corvex::UnitTracker::GetNearestUnit({-1, 0, 0}), second);
    EXPECT_EQ(Corvex::UnitTracker::GetNearestUnit({0, 0, 7}), far);
}

TEST_F(UnitModelTest, FirstFrameNumbersAndAnnouncesUnitsAndRegistersOnlyHostiles) {
    MakeBattleState();
    Unit* enemy = MakeEnemy();
    // Layer 0 makes a unit that is not hostile: it is numbered and announced, but it does not
    // become a target.
    Unit* box = MakeUnit(0);
    UnitPlayer* tank = MakeTank();
    Frames(1);
    // Numbers are given out in creation order, starting at 0.
    EXPECT_EQ(enemy->instanceID, 0);
    EXPECT_EQ(box->instanceID, 1);
    EXPECT_EQ(tank->instanceID, 0) << "the tank takes no instance id";
    EXPECT_EQ(newUnits, (std::vector<Unit*>{enemy, box})) << "and raises no new-unit event";
    EXPECT_EQ(Corvex::UnitTracker::GetAllUnitList(), (std::vector<Unit*>{enemy}));
}

}  // namespace
}  // namespace battle_test
