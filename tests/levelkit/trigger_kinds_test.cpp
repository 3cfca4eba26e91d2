/*
 * Drives trigger components by passing a unit's collider straight to OnTriggerEnter, so no physics
 * step has to produce the contact. Place puts a trigger on an object of its own, Enter delivers
 * the contact, and Frames gives pending work such as object removal its turn before the next
 * check. The table test takes its kinds through one sequence, the wrong side first and then the
 * right one, while the later tests cover options of single kinds. Tests that save progress share
 * the preference key "p3_perk", so they remove it when they are done.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "LevelKitFixture.h"
#include "platform/data/Preferences.h"
#include "platform/physics/SphereCollider.h"
#include "progression/CollectibleSpawner.h"
#include "progression/PlayerPerk.h"
#include "progression/TriggerChangeEnemyPos.h"
#include "progression/TriggerDamageEnemy.h"
#include "progression/TriggerHostile_DamagePlayer.h"
#include "progression/TriggerHostile_Kill.h"
#include "progression/TriggerPlayer_ActivateUnit.h"
#include "progression/TriggerPlayer_CollectibleSpawner.h"
#include "progression/TriggerPlayer_Damage.h"
#include "progression/TriggerPlayer_Objective.h"
#include "progression/TriggerPlayer_PlayerSwitch.h"
#include "progression/TriggerPlayer_RespawnPoint.h"
#include "progression/TriggerPlayer_SaveProgress.h"
#include "progression/TriggerPlayer_Teleport.h"
#include "progression/TriggerPlayer_UnitSpawner.h"
#include "progression/TriggerPlayer_Win.h"

namespace levelkit_test {
namespace {

using namespace Corvex;

class TriggerKindsTest : public LevelKitTest {
protected:
    // The base SetUp runs first because tank is used right after it. Both units get a sphere
    // collider, since Enter dereferences the collider it finds on them. The enemy stands at (0, 0,
    // 1), the point from which the push tests count.
    void SetUp() override {
        LevelKitTest::SetUp();
        tank->gameObject()->AddComponent<rs::SphereCollider>();
        enemy = MakeUnit<UnitAI>(Arx::GetLayerAIUnit(), 10, glm::vec3(0, 0, 1));
        enemy->gameObject()->AddComponent<rs::SphereCollider>();
        Frames(1);
    }
    // Kind has to offer kTypeName as well as being a component. The default position lies away
    // from the tank and the enemy. Options are set on the returned component before the contact is
    // delivered.
    template <class Kind>
    Kind* Place(const glm::vec3& position = glm::vec3(3, 0, 3)) {
        rs::GameObject* object = rs::GameObject::Create(Kind::kTypeName);
        object->transform()->SetPosition(position);
        return object->AddComponent<Kind>();
    }
    // The collider is looked up by its base type, so the spheres added in the set-up code are
    // found. The result is dereferenced without a check: a unit passed here must carry a collider.
    static void Enter(Trigger& trigger, Unit& unit) {
        trigger.OnTriggerEnter(*unit.gameObject()->GetComponent<rs::Collider>());
    }
    // A tank that keeps its progress, with a perk store whose save marks the store.
    UnitPlayer* SavingTank() {
        rs::GameObject* object = rs::GameObject::Create("SavingTank");
        // The object stays inactive until the fields are set and the perk store is present, so
        // that whatever runs on activation meets these values and not the defaults.
        object->SetActive(false);
        object->SetLayer(Arx::GetLayerPlayer());
        auto* saving = object->AddComponent<UnitPlayer>();
        saving->enableAllWeapons = false;
        saving->saveProgress = true;
        saving->playerID = 3;
        object->AddComponent<Corvex_Progression::PlayerPerk>();
        object->AddComponent<rs::SphereCollider>();
        object->SetActive(true);
        // The key carries the playerID 3 set above. It is deleted after activation, so a later
        // HasKey shows a save made by the trigger and not a leftover.
        rs::Preferences::Default().DeleteKey("p3_perk");
        return saving;
    }
    Unit* enemy = nullptr;
};

// One row per kind: the contact of the other side changes nothing, the right one acts, and the
// kinds that fire are used up while the others stay.
TEST_F(TriggerKindsTest, EachKindActsOnItsOwnSideOnly) {
    // place runs inside the loop, not while the table is built, so a trigger exists only during
    // its own row. acted is read twice per row: it must be false after the wrong contact and true
    // after the right one.
    struct Row {
        const char* kind;
        bool forPlayer;
        bool fires;
        std::function<Trigger*()> place;
        std::function<bool()> acted;
    };
    // The lambdas capture these by reference: place fills them when its row runs and acted reads
    // them afterwards. Calling acted before place would dereference a null pointer in several
    // rows.
    UnitSpawner* waiting = nullptr;
    CollectibleSpawner* pickups = nullptr;
    UnitAI* sleeper = nullptr;
    Trigger* reached = nullptr;
    rs::GameObject* target = rs::GameObject::Create("Target");
    target->transform()->SetPosition(glm::vec3(10, 0, 0));
    const std::vector<Row> rows = {
        {"Win", true, true, [&] { return Place<TriggerPlayer_Win>(); }, [&] { return battle->gameOver; }},
        {"Damage", true, true,
         [&] {
             auto* t = Place<TriggerPlayer_Damage>();
             // Equal bounds leave one possible damage value, so 100 hit points become exactly 93.
             t->damageMin = t->damageMax = 7;
             return t;
         },
         [&] { return tank->hitPoint == 93; }},
        {"Teleport", true, true,
         [&] {
             auto* t = Place<TriggerPlayer_Teleport>();
             t->targetTransform = target->transform();
             return t;
         },
         [&] { return tank->transform()->position() == glm::vec3(10, 0, 0); }},
        {"RespawnPoint", true, true, [&] { return Place<TriggerPlayer_RespawnPoint>(glm::vec3(4, 0, 4)); },
         [&] { return battle->respawnPoint == glm::vec3(4, 0, 4); }},
        {"UnitSpawner", true, true,
         [&] {
             waiting = PlaceSpawner([&](UnitSpawner& s) {
                 // With a start of its own the spawner could set spawnStarted itself, and the row
                 // would prove nothing about the trigger.
                 s.spawnUponStart = false;
                 s.endlessWave = true;
                 s.spawnUnitList = {EnemyTemplate("Grunt")};
             });
             auto* t = Place<TriggerPlayer_UnitSpawner>();
             // The null entry comes first, so the trigger has to get past it to reach the real
             // spawner.
             t->spawnerList = {nullptr, waiting};
             return t;
         },
         [&] { return waiting->spawnStarted; }},
        {"CollectibleSpawner", true, true,
         [&] {
             pickups = rs::GameObject::Create("Pickups")->AddComponent<CollectibleSpawner>();
             pickups->spawnUponStart = false;
             auto* t = Place<TriggerPlayer_CollectibleSpawner>();
             t->spawnerList = {pickups};
             return t;
         },
         [&] { return pickups->spawnStarted; }},
        {"ActivateUnit", true, true,
         [&] {
             sleeper = MakeUnit<UnitAI>(Arx::GetLayerAIUnit());
             // Switched off here, so that enabled() can turn true only through the trigger.
             sleeper->SetEnabled(false);
             auto* t = Place<TriggerPlayer_ActivateUnit>();
             t->unitList = {nullptr, sleeper};
             return t;
         },
         [&] { return sleeper->enabled(); }},
        {"Objective", true, true,
         [&] {
             auto* t = Place<TriggerPlayer_Objective>();
             // Setting a null callback must be accepted, and the next call must replace it.
             t->SetTriggerCallback(nullptr);
             t->SetTriggerCallback([&](Trigger* by) { reached = by; });
             return t;
         },
         [&] { return reached != nullptr; }},
        {"Hostile_Kill", false, false, [&] { return Place<TriggerHostile_Kill>(); },
         [&] { return enemy->hitPoint == 5 && GameControl::GetScore() == 1; }},
        {"DamageEnemy", false, false, [&] { return Place<TriggerDamageEnemy>(); },
         [&] { return enemy->hitPoint == 5; }},
        {"ChangeEnemyPos", false, false, [&] { return Place<TriggerChangeEnemyPos>(); },
         [&] { return enemy->transform()->position() == glm::vec3(0, 0, 51); }},
        // Last: the enemy it clears leaves the scene.
        {"Hostile_DamagePlayer", false, true, [&] { return Place<TriggerHostile_DamagePlayer>(); },
         [&] { return enemy->IsDestroyed() && tank->hitPoint == 99 && GameControl::GetScore() == -1; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        tank->hitPoint = 100;
        tank->transform()->SetPosition(glm::vec3(0.0f));
        battle->score = 0;
        battle->gameOver = false;
        // Two rows expect 5 hit points left out of these 10, so the value is restored for each
        // row.
        enemy->hitPoint = 10;
        enemy->ResetSpawn();
        // The ChangeEnemyPos row counts from here: a push of 50 along z takes the enemy from 1 to
        // 51.
        enemy->transform()->SetPosition(glm::vec3(0, 0, 1));
        Trigger* trigger = row.place();
        // This reference turns false once the object is destroyed, so the checks below need not
        // touch the raw trigger pointer.
        const rs::Ref<rs::GameObject> object(trigger->gameObject());
        Frames(1);
        // A player row meets the enemy first and the tank second; a hostile row goes the other way
        // round.
        Enter(*trigger, row.forPlayer ? *static_cast<Unit*>(enemy) : *static_cast<Unit*>(tank));
        // A trigger wrongly used up by the first contact would be gone after this frame, and the
        // assert stops before it is entered again.
        Frames(1);
        ASSERT_TRUE(object) << "the other side's contact does not fire";
        EXPECT_FALSE(row.acted());
        Enter(*trigger, row.forPlayer ? *static_cast<Unit*>(tank) : *static_cast<Unit*>(enemy));
        // Checked before any frame runs, because the effect has to happen within the contact
        // itself. Only the removal of the trigger may take until the next frame.
        EXPECT_TRUE(row.acted());
        Frames(1);
        EXPECT_EQ(static_cast<bool>(object), !row.fires) << "fired kinds are used up";
        // Kinds that stay are removed by hand, so they cannot meet the units of later rows.
        if (object) {
            rs::Destroy(object.get());
        }
        Frames(1);
    }
}

TEST_F(TriggerKindsTest, DescriptionsAndAlternateEffects) {
    EXPECT_EQ(
        Place<TriggerPlayer_Win>()->GetEditorDescription(),
        "This is a trigger for player unit\nThe level is considered cleared when player hit this trigger");
    EXPECT_EQ(Place<TriggerHostile_Kill>()->GetEditorDescription(),
              "This is a trigger for hostile unit\nAny hostile unit hitting this trigger will be destroyed "
              "immediately");
    // This kind has no text of its own and must answer exactly as a plain Trigger does.
    EXPECT_EQ(Place<TriggerChangeEnemyPos>()->GetEditorDescription(), Trigger().GetEditorDescription());
    EXPECT_TRUE(Place<TriggerPlayer_Teleport>()->UseAltTriggerEffectObj());
    EXPECT_TRUE(Place<TriggerPlayer_PlayerSwitch>()->UseAltTriggerEffectObj());
    EXPECT_FALSE(Place<TriggerPlayer_Win>()->UseAltTriggerEffectObj());
}

TEST_F(TriggerKindsTest, TeleportEffectsStartWhereTheTankWasOrAtTheTrigger) {
    rs::GameObject* target = rs::GameObject::Create("Target");
    target->transform()->SetPosition(glm::vec3(10, 0, 0));
    for (const bool atOrigin : {false, true}) {
        // Put back on each pass, because the first pass has already moved the tank to (10, 0, 0).
        tank->transform()->SetPosition(glm::vec3(1, 0, 2));
        auto* teleport = Place<TriggerPlayer_Teleport>(glm::vec3(3, 0, 3));
        teleport->spawnEffectAtOrigin = atOrigin;
        teleport->targetTransform = target->transform();
        // Keeps the trigger in the scene after it fires, so its effect positions are read from an
        // object that is not about to go.
        teleport->destroyedAfterTriggered = false;
        Frames(1);
        Enter(*teleport, *tank);
        // Without spawnEffectAtOrigin the expected point is (1, 0, 2), where the tank stood before
        // the jump, so the trigger has to note it before moving the tank.
        EXPECT_EQ(teleport->effPos, atOrigin ? glm::vec3(3, 0, 3) : glm::vec3(1, 0, 2)) << atOrigin;
        EXPECT_EQ(teleport->targetEffPos, glm::vec3(10, 0, 0));
    }
}

// The same trigger meets the same unit twice and only isBoss changes in between, so the flag alone
// accounts for the difference. The first contact must not use the trigger up either.
TEST_F(TriggerKindsTest, ABossIsNotPushedBack) {
    enemy->isBoss = true;
    auto* push = Place<TriggerChangeEnemyPos>();
    // Turns the push from z to x: the enemy goes from (0, 0, 1) to (50, 0, 1).
    push->Xdir = true;
    Enter(*push, *enemy);
    EXPECT_EQ(enemy->transform()->position(), glm::vec3(0, 0, 1));
    enemy->isBoss = false;
    Enter(*push, *enemy);
    EXPECT_EQ(enemy->transform()->position(), glm::vec3(50, 0, 1));
}

TEST_F(TriggerKindsTest, TheRespawnPointSavesProgressFirst) {
    UnitPlayer* saving = SavingTank();
    auto* point = Place<TriggerPlayer_RespawnPoint>(glm::vec3(6, 0, 0));
    // The option adds a save to the usual work, so one contact has to leave both the perk key and
    // the new respawn point.
    point->triggerSave = true;
    Frames(1);
    Enter(*point, *saving);
    EXPECT_TRUE(rs::Preferences::Default().HasKey("p3_perk"));
    EXPECT_EQ(battle->respawnPoint, glm::vec3(6, 0, 0));
    // The default preferences are shared beyond this test, so the key must not stay behind.
    rs::Preferences::Default().DeleteKey("p3_perk");
}

}  // namespace
}  // namespace levelkit_test

namespace levelkit_test {
namespace {

TEST_F(TriggerKindsTest, SaveProgressSavesTheEnteringTank) {
    UnitPlayer* saving = SavingTank();
    auto* save = Place<TriggerPlayer_SaveProgress>();
    const rs::Ref<rs::GameObject> object(save->gameObject());
    Frames(1);
    // An enemy's contact must neither save nor use the trigger up, since the same trigger serves
    // the tank next.
    Enter(*save, *enemy);
    EXPECT_FALSE(rs::Preferences::Default().HasKey("p3_perk"));
    Enter(*save, *saving);
    EXPECT_TRUE(rs::Preferences::Default().HasKey("p3_perk"));
    Frames(1);
    EXPECT_FALSE(object) << "used up";
    rs::Preferences::Default().DeleteKey("p3_perk");
}

TEST_F(TriggerKindsTest, PlayerSwitchReplacesTheTankUnlessTheTemplateIsTheSame) {
    rs::GameObject* templateObject = rs::GameObject::Create("OtherTank");
    // Kept inactive, so the template does not act as a second tank while the test looks at
    // GetPlayer.
    templateObject->SetActive(false);
    templateObject->SetLayer(Arx::GetLayerPlayer());
    auto* other = templateObject->AddComponent<UnitPlayer>();
    other->enableAllWeapons = false;
    other->prefabID = 2;
    auto* sameOnly = Place<TriggerPlayer_PlayerSwitch>();
    sameOnly->targetPrefab = other;
    sameOnly->differentPrefabOnly = true;
    const rs::Ref<rs::GameObject> sameObject(sameOnly->gameObject());
    // The comparison goes by prefabID: 2 against the template's 2 means no switch, and the 1 set
    // further down allows it.
    tank->prefabID = 2;
    Frames(1);
    Enter(*sameOnly, *tank);
    Frames(1);
    EXPECT_TRUE(sameObject) << "same template: nothing, and it stays";
    EXPECT_EQ(GameControl::GetPlayer(), tank);

    tank->prefabID = 1;
    // Taken before the contact, because tank must not be used once the switch has removed its
    // object.
    const rs::Ref<rs::GameObject> old(tank->gameObject());
    Enter(*sameOnly, *tank);
    Frames(1);
    UnitPlayer* fresh = GameControl::GetPlayer();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh->gameObject(), old.get());
    EXPECT_EQ(fresh->prefabID, 2);
    EXPECT_EQ(fresh->transform()->position(), glm::vec3(3, 0, 3)) << "no target: the trigger's own place";
    EXPECT_FALSE(old) << "the old tank is removed";
    EXPECT_FALSE(sameObject);
}

TEST_F(TriggerKindsTest, DamageEnemyTakesAwayTheObjectItIsMountedOnOnlyWhenAsked) {
    rs::GameObject* mount = rs::GameObject::Create("Gate");
    auto* trigger = Place<TriggerDamageEnemy>();
    // The parent object counts as the mount, so Gate is what the call below may take away.
    trigger->transform()->SetParent(mount->transform());
    const rs::Ref<rs::GameObject> mountRef(mount);
    trigger->DestroyAffterTrigger(false);
    Frames(1);
    EXPECT_TRUE(mountRef) << "false keeps it";
    trigger->DestroyAffterTrigger(true);
    Frames(1);
    EXPECT_FALSE(mountRef) << "true removes the mount with the trigger";

    // Without a parent there is no mount to remove, and the trigger must not be destroyed in its
    // place.
    auto* loose = Place<TriggerDamageEnemy>();
    const rs::Ref<rs::GameObject> looseRef(loose->gameObject());
    loose->DestroyAffterTrigger(true);
    Frames(1);
    EXPECT_TRUE(looseRef) << "a trigger on no mount stays";
}

}  // namespace
}  // namespace levelkit_test
