/*
 * Checks the timing, damage and pooling of the effects that equipment brings: the burning box, the
 * shock wave, the strike and explosion, and the chance of lightning on a hit. Effects are spawned
 * from the object pool or switched on, then game time is stepped past their known moments. An
 * inactive object stands for one that is back in the pool. Damage is compared with shares of the
 * run's base damage.
 */
#include "core/framework/AttackInstance.h"
#include "core/framework/ShootObject.h"
#include "core/framework/db/Weapon.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/runtime/Time.h"
#include "skills/SkillArena.h"
#include "skills/buffs/ItemLightingDisable.h"
#include "skills/buffs/ShockWaveControl.h"

namespace skills_test {
namespace {

class EquipmentTest : public SkillArena {
protected:
    void SetUp() override {
        SkillArena::SetUp();
        EquipWeapon(EWeaponType::Cannon);
        EnterArena();
        offer->IsFirstSkillSelect = false;
    }
    rs::GameObject* Take(const char* path, const glm::vec3& at) {
        // Templates load as const while the pool's Spawn takes a mutable original, hence the cast.
        auto* original = const_cast<rs::GameObject*>(rs::Assets::LoadTemplate(path));
        return ObjectPoolManager::Spawn(original, at, glm::quat(1, 0, 0, 0));
    }
    const glm::vec3 kFar{30, 0, 30};
};

TEST_F(EquipmentTest, AnEnemyStayingInABurningBoxIsHitEveryPointEightSecondsUntilItGoes) {
    PlaceEnemy(kFar);
    const float laid = rs::Time::time();
    rs::GameObject* box = Take("Prefab_Corvex/ItemSkills/FireBox", kFar);
    // Hits are due at 0, 0.8, 1.6, 2.4 and 3.2 s. A sixth at 4.0 s would fall inside this wait,
    // but the box is gone by 3.5 s, so exactly five are expected.
    Seconds(4.5f);
    ASSERT_EQ(hits[0].size(), 5u);
    for (size_t i = 0; i < hits[0].size(); ++i) {
        EXPECT_NEAR(hits[0][i].time - laid, 0.8f * static_cast<float>(i), 0.08f) << "hit " << i;
        EXPECT_FLOAT_EQ(hits[0][i].damage, run->BaseDamage * 0.5f);
    }
    EXPECT_FALSE(box->activeSelf()) << "back in the pool 3.5 s after it was laid";
}

TEST_F(EquipmentTest, TheShockWaveComesTenSecondsInLastsOneAndReturnsElevenLater) {
    PlaceEnemy(tank->transform()->position() + glm::vec3(2, 0, 0));
    auto* shock = run->ItemSkill_SHockWave->GetComponent<ShockWaveControl>();
    const float shown = rs::Time::time();
    // Showing the object starts its clock. The checks then fall at 9.8 s (no wave), 10.3 s (wave),
    // 11.1 s (over) and 22.1 s, after the second wave at about 21 s.
    run->ItemSkill_SHockWave->SetActive(true);
    Seconds(9.8f);
    EXPECT_TRUE(hits[0].empty());
    EXPECT_FALSE(shock->WaveObject->activeSelf());
    Seconds(0.5f);
    EXPECT_TRUE(shock->WaveObject->activeSelf());
    Seconds(0.8f);
    EXPECT_FALSE(shock->WaveObject->activeSelf()) << "one second long";
    Seconds(11);
    ASSERT_EQ(hits[0].size(), 2u) << "once per wave";
    EXPECT_NEAR(hits[0][0].time - shown, 10, 0.1f);
    EXPECT_NEAR(hits[0][1].time - hits[0][0].time, 11, 0.1f);
    EXPECT_FLOAT_EQ(hits[0][0].damage, run->BaseDamage * 0.25f);
}

TEST_F(EquipmentTest, StrikesAndExplosionsReturnAfterASecondAndTreatBoxesByTheBoxRule) {
    struct Case {
        const char* path;
        float damageShare;
    };
    const Case cases[] = {{"Prefab_Corvex/ItemSkills/LightingStrike", 0.5f},
                          {"Prefab_Corvex/ItemSkills/DeadExplosion", 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Corvex::UnitAI* enemy = PlaceEnemy(kFar);
        // Enemies from earlier cases stay in the list, so the hits of this case are read at the
        // newest index.
        const size_t mine = enemies.size() - 1;
        // The box stands 20 units from the enemy, so each spawned effect meets just one of the
        // two.
        rs::GameObject* box = rs::Instantiate(rs::Assets::LoadTemplate("Prefab_Corvex/Decor/Boxes/WoodBox"),
                                              kFar + glm::vec3(0, 0, -20), glm::quat(1, 0, 0, 0));
        auto* boxUnit = box->GetComponent<Corvex::Unit>();
        // With 100 hit points, the flat 10 reads as 90 whatever the base damage is.
        boxUnit->hitPointFull = boxUnit->hitPoint = 100;
        Frames(1);
        rs::GameObject* onEnemy = Take(c.path, kFar);
        rs::GameObject* onBox = Take(c.path, kFar + glm::vec3(0, 0, -20));
        // The effect must still be out at 0.9 s and gone at 1.1 s, which brackets its one second.
        Seconds(0.9f);
        EXPECT_TRUE(onEnemy->activeSelf());
        ASSERT_EQ(hits[mine].size(), 1u);
        EXPECT_FLOAT_EQ(hits[mine][0].damage, run->BaseDamage * c.damageShare);
        EXPECT_FLOAT_EQ(boxUnit->hitPoint, 90) << "a box takes the flat 10";
        Seconds(0.2f);
        EXPECT_FALSE(onEnemy->activeSelf());
        EXPECT_FALSE(onBox->activeSelf());
        enemy->transform()->SetPosition(kFar + glm::vec3(0, 0, 60));  // out of the next case's way
        rs::Destroy(box);
        Frames(1);
    }
}

TEST_F(EquipmentTest, ALightningOfOneTwentiethStrikesAfterAboutOnePlayerHitInTwenty) {
    run->Item_LIGHTING1 = 0.05f;
    ASSERT_TRUE(run->ItemSkill_Lighting);
    // Strikes are counted at the end from the pool's active list, so none may go back before then.
    // This changes the template, which later copies are made from.
    run->ItemSkill_Lighting->GetComponent<ItemLightingDisable>()->DisableTime = 1e4f;  // the count's stay out
    // Copies that already exist keep their own time, so they are changed too, the inactive ones
    // included.
    for (ItemLightingDisable* strike : engine.world().FindObjectsOfType<ItemLightingDisable>(true)) {
        strike->DisableTime = 1e4f;
    }
    PlaceEnemy(kFar);
    const Corvex::Weapon* weapon = tank->GetCurrentWeapon();
    ASSERT_TRUE(weapon != nullptr && weapon->shootObject);
    Frames(1);
    constexpr int kShots = 1000;
    int landed = 0;
    for (int i = 0; i < kShots; ++i) {
        rs::GameObject* object = ObjectPoolManager::Spawn(
            weapon->shootObject.get(), kFar + glm::vec3(0, 0.6f, -1), glm::quat(1, 0, 0, 0));
        Corvex::ShootObject* shot = object->GetComponent<Corvex::ShootObject>();
        shot->Shoot(tank->gameObject()->layer(), 20, tank->transform(),
                    Corvex::AttackInstance(tank, weapon->aStats), std::nullopt);
        // The shot starts one unit in front of the enemy and gets up to five frames to land; it
        // turns inactive when it hits.
        for (int frame = 0; frame < 5 && object->activeSelf(); ++frame) {
            Frames(1);
        }
        if (object->activeSelf()) {
            ObjectPoolManager::Unspawn(object);  // a miss
        } else {
            ++landed;  // a shot that hit is back in the pool
        }
    }
    EXPECT_GT(landed, kShots * 95 / 100) << "each shot hit the enemy";
    const ObjectPoolManager& pools = *ObjectPoolManager::instance;
    const int pool = pools.GetPoolID(run->ItemSkill_Lighting.get());
    // Also guards the cast below, where a negative ID would become a huge index.
    ASSERT_GE(pool, 0) << "strikes were taken from the pool";
    int strikes = 0;
    for (const rs::Ref<rs::GameObject>& object : pools.poolList[static_cast<size_t>(pool)].activeList) {
        // Empty references and inactive objects in the list don't count as strikes.
        strikes += object && object->activeSelf() ? 1 : 0;
    }
    // Over 1000 hits the share has a standard deviation of about 0.007, so the margin is nearly
    // three of them: 30 to 70 strikes pass. A much smaller kShots would make the check fail by
    // chance.
    EXPECT_NEAR(static_cast<float>(strikes) / static_cast<float>(landed), 0.05f, 0.02f);
}

}  // namespace
}  // namespace skills_test
