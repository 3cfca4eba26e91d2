/*
 * Covers how pickups are rolled, spawned, collected and returned to the pool. PickupTest installs
 * a queue of prepared random draws, so a test can decide each chance before it calls SpawnItem or
 * touches a pickup. Templates stay inactive, and the tests work on copies from a spawner or from
 * ObjectPoolManager. Since the pool hands the same object out again, several tests check that
 * nothing from an earlier life carries over into the next.
 */
#include <gtest/gtest.h>

#include "LevelKitFixture.h"
#include "QueuedDraws.h"
#include "RecordingObjective.h"
#include "core/framework/db/Weapon_DB.h"
#include "core/framework/hooks/DropManagerHook.h"
#include "core/framework/hooks/HookSlot.h"
#include "platform/physics/SphereCollider.h"
#include "progression/Collectible.h"
#include "progression/CollectibleDropManager.h"
#include "progression/CollectibleSpawner.h"

namespace levelkit_test {
namespace {

using Corvex::Collectible;
using Corvex::CollectibleSpawner;

class PickupTest : public LevelKitTest {
protected:
    void SetUp() override {
        LevelKitTest::SetUp();
        rs::Random::Install(&draws);
    }

    // Builds an inactive template with a collider, for the spawner or the pool to copy; author
    // sets its fields before it is used.
    Collectible* PickupTemplate(const std::function<void(Collectible&)>& author) {
        rs::GameObject* object = rs::GameObject::Create("Pickup");
        object->SetActive(false);
        object->AddComponent<rs::SphereCollider>();
        auto* item = object->AddComponent<Collectible>();
        author(*item);
        return item;
    }
    CollectibleSpawner* PlacePickupSpawner(const std::function<void(CollectibleSpawner&)>& author,
                                           bool dropManager = false) {
        rs::GameObject* object = rs::GameObject::Create("PickupSpawner");
        object->SetActive(false);
        auto* spawner = object->AddComponent<CollectibleSpawner>();
        author(*spawner);
        // The drop manager joins the spawner before the object is activated, so both are present
        // when it starts.
        if (dropManager) {
            object->AddComponent<Corvex::CollectibleDropManager>();
        }
        object->SetActive(true);
        return spawner;
    }
    // Calls the trigger handler directly, so no physics step is needed. A unit without a collider
    // gets one first, because the handler takes a collider by reference.
    static void Touch(Collectible& item, Corvex::Unit& by) {
        rs::Collider* collider = by.gameObject()->GetComponent<rs::Collider>();
        if (!collider) {
            collider = by.gameObject()->AddComponent<rs::SphereCollider>();
        }
        item.OnTriggerEnter(*collider);
    }

    // Draws lined up here are used first; once the queue is empty, a source with a fixed seed
    // answers, so runs stay repeatable.
    QueuedDraws draws;
};

TEST_F(PickupTest, PityGrowsWithFailsAndASuccessResetsIt) {
    Collectible* item = PickupTemplate([](Collectible&) {});
    CollectibleSpawner* spawner = PlacePickupSpawner([&](CollectibleSpawner& s) {
        s.spawnUponStart = false;
        // With room for 100 items the limit cannot be the reason for a null result, which leaves
        // the rolls and the cooldown.
        s.maxItemCount = 100;
        s.spawnItemList.resize(1);
        s.spawnItemList[0].item = item;
        s.spawnItemList[0].chance = 0.5f;
    });
    Frames(1);
    // The chance starts at 0.2 and grows by 0.1 per fail, so these draws meet 0.2, 0.3 and 0.4 and
    // all miss. The last one, 0.45, would pass if the chance grew any faster than about 0.12.
    draws.queued = {0.9, 0.6, 0.45};
    for (int fails = 1; fails <= 3; ++fails) {
        EXPECT_EQ(spawner->SpawnItem(glm::vec3(0.0f)), nullptr);
        EXPECT_EQ(spawner->failCount, fails);
    }
    draws.queued = {0.5, 0.9};  // the roll passes at 0.2 + 3 x 0.1; the entry fails its own chance
    EXPECT_EQ(spawner->SpawnItem(glm::vec3(0.0f)), nullptr);
    EXPECT_EQ(spawner->failCount, 0) << "a success resets the pity count even with no candidate";

    // The pity is gone, so 0.1 has to pass the plain 0.2, and 0.2 then passes the entry's own 0.5.
    // Assigning the queue drops leftovers, so each call starts at its own first draw.
    draws.queued = {0.1, 0.2, 0.0};
    Collectible* spawned = spawner->SpawnItem(glm::vec3(0.0f));
    ASSERT_NE(spawned, nullptr);
    EXPECT_FLOAT_EQ(spawner->spawnItemList[0].currentCD, 10);
    draws.queued = {0.1, 0.2};
    EXPECT_EQ(spawner->SpawnItem(glm::vec3(0.0f)), nullptr) << "on cooldown";
    Seconds(10.1f);
    draws.queued = {0.1, 0.2, 0.0};
    EXPECT_NE(spawner->SpawnItem(glm::vec3(0.0f)), nullptr) << "off cooldown after 10 s";
}

TEST_F(PickupTest, TheTimedRoutineKeepsToMaxItemCount) {
    Collectible* item = PickupTemplate([](Collectible& c) { c.score = 1; });
    CollectibleSpawner* spawner = PlacePickupSpawner([&](CollectibleSpawner& s) {
        // With both chances at 1 and no item cooldown, only the start delay, the 1 s interval and
        // maxItemCount decide when a pickup appears.
        s.spawnChance = 1;
        s.startDelay = 1;
        s.spawnCD = 1;
        s.spawnItemList.resize(1);
        s.spawnItemList[0].item = item;
        s.spawnItemList[0].chance = 1;
        s.spawnItemList[0].cooldown = 0;
    });
    Seconds(1.5f);
    ASSERT_EQ(spawner->existingItemList.size(), 1u);
    // The pointer stays usable after collection because the pickup goes back to the pool instead
    // of being destroyed; it is compared with the next one below.
    Collectible* first = spawner->existingItemList[0].get();
    Seconds(5);
    EXPECT_EQ(spawner->existingItemList.size(), 1u) << "nothing while the last pickup waits";
    Touch(*first, *tank);
    EXPECT_TRUE(spawner->existingItemList.empty()) << "collecting frees the slot";
    EXPECT_EQ(Corvex::GameControl::GetScore(), 1);
    // Slightly longer than the 1 s interval, so one more pass of the routine is certain to have
    // run.
    Seconds(1.1f);
    ASSERT_EQ(spawner->existingItemList.size(), 1u);
    EXPECT_EQ(spawner->existingItemList[0].get(), first) << "the pool hands the same pickup out again";
    EXPECT_EQ(first->triggerCallbackList.size(), 1u) << "its listener is registered once";
}

TEST_F(PickupTest, TheDropManagerRollsOnlyForDeaths) {
    Collectible* item = PickupTemplate([](Collectible&) {});
    CollectibleSpawner* spawner = PlacePickupSpawner(
        [&](CollectibleSpawner& s) {
            s.spawnChance = 1;
            // No delay and certain chances would make a timed spawner produce at once, so 30 s
            // without a pickup shows that the timer is off.
            s.startDelay = 0;
            s.maxItemCount = 1;
            s.spawnItemList.resize(1);
            s.spawnItemList[0].item = item;
            s.spawnItemList[0].chance = 1;
            s.spawnItemList[0].cooldown = 0;
        },
        true);
    Seconds(30);
    EXPECT_FALSE(spawner->spawnStarted) << "never on its own timer";
    EXPECT_EQ(spawner->existingItemList.size(), 0u);
    for (int i = 0; i < 3; ++i) {
        Corvex::HookSlot<Corvex::DropManagerHook>::Get().UnitDestroyed(glm::vec3(i, 0, 0));
    }
    int out = 0;
    for (Collectible* pickup : rs::FindObjectsOfType<Collectible>()) {
        // Skips the template, which is a Collectible as well and must not count as a drop.
        out += pickup != item ? 1 : 0;
    }
    EXPECT_EQ(out, 3) << "drops ignore maxItemCount";
}

TEST_F(PickupTest, SelfDestructBlinksThenReturnsWithoutCuttingALaterLife) {
    rs::GameObject* blink = nullptr;
    Collectible* item = PickupTemplate([&](Collectible& c) {
        c.selfDestruct = true;
        c.selfDestructDuration = 5;
        c.blinkBeforeDestroy = true;
        c.blinkDuration = 2;
        blink = rs::GameObject::Create("Blink", c.transform());
        c.blinkObj = blink;
    });
    (void)blink;
    ObjectPoolManager::New(item->gameObject(), 1);  // one instance, so each hand-out is the same pickup
    rs::GameObject* out =
        ObjectPoolManager::Spawn(item->gameObject(), glm::vec3(0.0f), glm::quat(1, 0, 0, 0), -1);
    Collectible* live = out->GetComponent<Collectible>();
    // Read from the spawned copy, since the template has a blink object of its own that stays out
    // of play.
    rs::GameObject* part = live->blinkObj.get();
    Seconds(2.9f);
    EXPECT_TRUE(part->activeSelf()) << "shown until 3 s";
    bool hidden = false;
    // Twenty steps of 0.05 s cover the time from 2.9 s to 3.9 s. The part may be visible again at
    // the end, so any hidden moment is remembered.
    for (int i = 0; i < 20; ++i) {
        Frames(1, 0.05f);
        hidden = hidden || !part->activeSelf();
    }
    EXPECT_TRUE(hidden) << "blinks from 3 s";
    EXPECT_TRUE(out->activeSelf());
    Seconds(1.2f);
    EXPECT_FALSE(out->activeSelf()) << "back in the pool at 5 s";

    rs::GameObject* again =
        ObjectPoolManager::Spawn(item->gameObject(), glm::vec3(0.0f), glm::quat(1, 0, 0, 0), -1);
    // Collected after 1 s, this life still had 4 s to run. If its return stayed pending, it would
    // switch off the next life at 4 s; the check at 4.5 s catches that, and the one at 5.5 s sees
    // the regular end.
    Seconds(1);
    Touch(*again->GetComponent<Collectible>(), *tank);
    rs::GameObject* third =
        ObjectPoolManager::Spawn(item->gameObject(), glm::vec3(0.0f), glm::quat(1, 0, 0, 0), -1);
    ASSERT_EQ(third, again);
    Seconds(4.5f);
    EXPECT_TRUE(third->activeSelf()) << "the collected life's return does not cut the next one short";
    Seconds(1);
    EXPECT_FALSE(third->activeSelf());
}

TEST_F(PickupTest, SelfGrantsComeInOrderWithTheirTexts) {
    tank->hitPoint = 80;
    Collectible* item = PickupTemplate([](Collectible& c) {
        c.hitPoint = 20;
        c.exp = 5;
        c.credit = 7;
    });
    rs::GameObject* out =
        ObjectPoolManager::Spawn(item->gameObject(), glm::vec3(0.0f), glm::quat(1, 0, 0, 0), -1);
    // Drops texts from the setup, so the indexes below refer to this pickup alone.
    texts.clear();
    Touch(*out->GetComponent<Collectible>(), *tank);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].msg, "+20");
    EXPECT_EQ(texts[0].color, glm::vec4(0.3f, 1, 0.3f, 1));
    EXPECT_EQ(texts[1].msg, "+$7");
    EXPECT_EQ(texts[2].msg, "+exp");
    EXPECT_FLOAT_EQ(tank->hitPoint, 100);
    EXPECT_EQ(Corvex::GameControl::GetCredits(), 7);
    EXPECT_FALSE(out->activeSelf()) << "returned at once";
}

TEST_F(PickupTest, ARandomWeaponAvoidsTheOneInHandWhileItCan) {
    Corvex::Weapon* cannon = Corvex::Weapon_DB::GetPrefab(1);
    Corvex::Weapon* machineGun = Corvex::Weapon_DB::GetPrefab(2);
    ASSERT_NE(cannon, nullptr);
    ASSERT_NE(machineGun, nullptr);
    tank->weaponList = {cannon};
    // Lets the tank take up its weapon list before the current weapon is read.
    Frames(2);
    ASSERT_EQ(tank->GetCurrentWeapon()->ID, 1);
    struct Case {
        std::vector<Corvex::Weapon*> list;
        int lowDraws;  // draws landing on the first entry before one lands on the second
        int expected;
    };
    // A draw of 0 picks the first entry and 0.99 the last. With the cannon alone there is nothing
    // else to give. With two weapons, three draws land on the cannon in hand and are repeated
    // until 0.99 gives the machine gun. With 52 low draws the retries end before 0.99 is reached,
    // so the cannon is granted after all.
    for (const Case& c :
         {Case{{cannon}, 1, 1}, Case{{cannon, machineGun}, 3, 2}, Case{{cannon, machineGun}, 52, 1}}) {
        Collectible* item = PickupTemplate([&](Collectible& p) {
            p.gainWeapon = true;
            p.enableAllWeapon = false;
            p.weaponList.assign(c.list.begin(), c.list.end());
        });
        rs::GameObject* out =
            ObjectPoolManager::Spawn(item->gameObject(), glm::vec3(0.0f), glm::quat(1, 0, 0, 0), -1);
        draws.queued.assign(static_cast<size_t>(c.lowDraws), 0.0);
        draws.queued.push_back(0.99);
        Touch(*out->GetComponent<Collectible>(), *tank);
        EXPECT_EQ(tank->GetCurrentWeapon()->ID, c.expected) << c.list.size() << " " << c.lowDraws;
        Frames(1);
        if (tank->GetCurrentWeapon()->ID != 1) {
            tank->AddWeapon(cannon, true, false, 0);  // back to the cannon for the next case
            Frames(1);
        }
    }
}

TEST_F(PickupTest, OnlyThePlayerCollects) {
    auto* objective = rs::GameObject::Create("Objective")->AddComponent<RecordingObjective>();
    battle->objective = objective;
    Collectible* item = PickupTemplate([](Collectible& c) { c.score = 3; });
    rs::GameObject* out =
        ObjectPoolManager::Spawn(item->gameObject(), glm::vec3(0.0f), glm::quat(1, 0, 0, 0), -1);
    Corvex::Unit* enemy = MakeEnemy();
    Collectible* live = out->GetComponent<Collectible>();
    // An enemy's touch must change nothing: the pickup stays out and can still be collected by the
    // player afterwards.
    Touch(*live, *enemy);
    EXPECT_TRUE(out->activeSelf());
    EXPECT_EQ(Corvex::GameControl::GetScore(), 0);
    Touch(*live, *tank);
    EXPECT_EQ(Corvex::GameControl::GetScore(), 3);
    // The objective receives the spawned copy, not the template, and just once.
    EXPECT_EQ(objective->pickups, std::vector<rs::Component*>{live});
}

}  // namespace
}  // namespace levelkit_test
