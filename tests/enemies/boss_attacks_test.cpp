/*
 * Drives boss attack behaviours through simulated time and checks the bullets, markers, hazards,
 * minion requests and contact damage that come out. The fixture builds inactive templates, hands
 * out pooled instances of them and steps the clock with Seconds; checks on either side of a due
 * moment pin the timing. Results are read back as the instances currently out for a template, as
 * damage recorded on the player, or as requests captured by a director that SetUp installs in the
 * spawner's hook slot. Template fields have to be set before the hand-out, since the instance is
 * what runs.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "core/framework/hooks/HookSlot.h"
#include "enemies/HazardFixture.h"
#include "run/bosses/BossAISpawnEnemy.h"
#include "run/bosses/BossAiIdleShoot.h"
#include "run/bosses/BossAiSpawnPoison.h"
#include "run/bosses/BossAiSpawnRandomBullet.h"
#include "run/bosses/BossCloseDamage.h"
#include "run/bosses/BossEnemySpawner.h"
#include "run/bosses/BossPointShootingBullet.h"
#include "run/bosses/BulletPoisonArea.h"
#include "run/bosses/BulletShootAround.h"

namespace enemies_test {
namespace {

// Takes the spawner's place and stores a copy of each request with its count, so a test can
// inspect what a boss asked for without a minion being created.
class RecordingDirector : public BossEnemySpawner {
public:
    struct Call {
        BossChildRequest request;
        int count;
    };
    std::vector<Call> calls;
    void BossEnemySpawn(const BossChildRequest& request, int count) override {
        calls.push_back({request, count});
    }
};

// Headings of the bullets' flight, 0 up to 360, in ascending order.
std::vector<float> Headings(const std::vector<rs::GameObject*>& bullets) {
    std::vector<float> headings;
    for (const rs::GameObject* bullet : bullets) {
        const glm::vec3 v = bullet->GetComponent<rs::Rigidbody>()->velocity();
        // atan2(x, z) measures from +z towards +x, so a velocity along +x gives 90. Repeat wraps
        // negative angles, and the 0.01 shift keeps a rounding error around zero from jumping to
        // the far end: -0.001 becomes 0.009, is left alone by the wrap and returns to -0.001,
        // where unshifted it would sort last as 359.999.
        headings.push_back(rs::Math::Repeat(std::atan2(v.x, v.z) * rs::Math::kRad2Deg + 0.01f, 360) - 0.01f);
    }
    std::sort(headings.begin(), headings.end());
    return headings;
}

// Sorting both sides makes the firing order irrelevant while duplicates still count. The size
// check guards the indexing below; being an ASSERT in a helper, it leaves this function but not
// the calling test.
void ExpectHeadings(const std::vector<rs::GameObject*>& bullets, std::vector<float> expected) {
    std::sort(expected.begin(), expected.end());
    const std::vector<float> headings = Headings(bullets);
    ASSERT_EQ(headings.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(headings[i], expected[i], 0.05f) << i;
    }
}

class BossAttackTest : public HazardTest {
protected:
    void SetUp() override {
        HazardTest::SetUp();
        tank->transform()->SetPosition({0, 0, -60});
        bullet = BulletTemplate();
        bullet->ShootDestroyTime = 100;  // nothing expires while a test counts
        // The slot is given the address of a fixture member, so TearDown has to take it out before
        // the fixture is destroyed.
        Corvex::HookSlot<BossEnemySpawner>::Install(&director);
    }
    void TearDown() override {
        Corvex::HookSlot<BossEnemySpawner>::Uninstall(&director);
        HazardTest::TearDown();
    }
    // An inactive boss template with the given attack; the boss stands still.
    template <class Attack>
    Attack* BossTemplate(float damageMax, float fullHitPoints = 600) {
        UnitAI* boss = Enemy({0, 0, 0}, false, [=](UnitAI& unit) {
            unit.moveSpeed = 0;
            unit.isBoss = true;
            unit.attackStats.damageMax = damageMax;
            unit.hitPointFull = unit.hitPoint = fullHitPoints;
        });
        // Deactivating comes before the attack is added, so the template does not start attacking
        // itself. Callers finish the setup through the returned component.
        boss->gameObject()->SetActive(false);
        return boss->gameObject()->AddComponent<Attack>();
    }
    template <class T>
    T* HandOut(T* prefab, const glm::vec3& at = {0, 0, 0}) {
        return Take(prefab, at);
    }
    // Hands out instances of the template until the given one comes back; the others go back.
    template <class T>
    T* HandOutAgain(T* prefab, T* instance) {
        // The limit of ten turns a pool that never returns the instance into a nullptr, which
        // fails the caller's comparison instead of looping forever.
        for (int i = 0; i < 10; ++i) {
            T* out = HandOut(prefab);
            if (out == instance) {
                return out;
            }
            ObjectPoolManager::Unspawn(out->gameObject());
        }
        return nullptr;
    }
    std::vector<rs::GameObject*> Bullets() const { return OutOf(bullet->gameObject()); }
    float Damage(const rs::GameObject* shot) const {
        return shot->GetComponent<MyShootObject>()->ShootDamage;
    }

    // Creates a bare inactive object to serve as a template; staying inactive lets the caller add
    // and fill components before anything runs.
    rs::GameObject* Marker(const std::string& name) {
        rs::GameObject* marker = rs::GameObject::Create(name);
        marker->SetActive(false);
        return marker;
    }

    MyShootObject* bullet = nullptr;
    RecordingDirector director;
};

TEST_F(BossAttackTest, VolleyCycleFiresThreeTurnedFansFromFourPointThreeSecondsEveryFourPointNine) {
    auto* prefab = BossTemplate<BossAiIdleShoot>(40);
    prefab->bulletPrefab = bullet->gameObject();
    HandOut(prefab);
    // The first volley is due at 4.3 s, so it is bracketed by a check at 4.25 s and one at 4.35 s.
    Seconds(4.25f);
    EXPECT_TRUE(Bullets().empty());
    Seconds(0.1f);
    auto first = Bullets();
    // Heading 270 is listed twice: a volley is five bullets over four directions.
    ExpectHeadings(first, {270, 0, 90, 180, 270});
    for (const rs::GameObject* shot : first) {
        EXPECT_FLOAT_EQ(Damage(shot), 40);
    }
    Seconds(0.3f);
    EXPECT_EQ(Bullets().size(), 10u);
    Seconds(0.3f);
    EXPECT_EQ(Bullets().size(), 15u);
    Seconds(4.2f);  // 9.15 s: the next cycle's first volley is due at 9.2 s
    EXPECT_EQ(Bullets().size(), 15u);
    // At 9.25 s the cycle that began firing at 4.3 s has come round after 4.9 s, adding five
    // bullets to the fifteen.
    Seconds(0.1f);
    EXPECT_EQ(Bullets().size(), 20u);
}

TEST_F(BossAttackTest, FractionalVolleyCountRoundsUp) {
    // With five bullets a volley, 2.5 gives three volleys and 15 bullets, the same as 3.0, while
    // 1.0 gives 5.
    for (const auto& [total, bullets] : {std::pair{2.5f, 15u}, std::pair{1.0f, 5u}, std::pair{3.0f, 15u}}) {
        SCOPED_TRACE(total);
        auto* prefab = BossTemplate<BossAiIdleShoot>(40);
        prefab->bulletPrefab = bullet->gameObject();
        prefab->TotalShoot = total;
        BossAiIdleShoot* boss = HandOut(prefab);
        Seconds(5.5f);
        EXPECT_EQ(Bullets().size(), bullets);
        ObjectPoolManager::Unspawn(boss->gameObject());
        // The cases share one bullet template, so leftover shots would be counted in the next
        // case. Bullets() returns its own vector, so returning shots to the pool does not disturb
        // the loop.
        for (rs::GameObject* shot : Bullets()) {
            ObjectPoolManager::Unspawn(shot);
        }
    }
}

TEST_F(BossAttackTest, DroppedVolleyObjectFiresAlongTheWorldAxesAndGoesBackHalfASecondAfter) {
    UnitAI* boss = BossTemplate<BossAiIdleShoot>(40)->GetComponent<UnitAI>();
    boss->gameObject()->SetActive(true);
    // The boss's own attack is switched off so that the bullets counted below come from the volley
    // object alone.
    boss->GetComponent<BossAiIdleShoot>()->SetEnabled(false);
    rs::GameObject* object = Marker("Volley");
    auto* volleyPrefab = object->AddComponent<BossPointShootingBullet>();
    volleyPrefab->bulletPrefab = bullet->gameObject();
    BossPointShootingBullet* volley = HandOut(volleyPrefab, {5, 0, 5});
    // The owner is set on the handed-out instance before time moves; the shots take their damage
    // of 40 from it.
    volley->Parrent = boss->gameObject();
    Seconds(0.35f);
    ExpectHeadings(Bullets(), {270, 0, 90, 180, 270});
    EXPECT_FLOAT_EQ(Damage(Bullets()[0]), 40);
    Seconds(0.3f);
    EXPECT_EQ(Bullets().size(), 10u);
    Seconds(0.3f);
    EXPECT_EQ(Bullets().size(), 15u);
    Seconds(0.4f);  // 1.35 s
    EXPECT_TRUE(volley->gameObject()->activeSelf());
    // At 1.45 s the object is gone: volleys 0.3 s apart end at 0.9 s, and half a second more makes
    // 1.4 s.
    Seconds(0.1f);
    EXPECT_FALSE(volley->gameObject()->activeSelf());
}

TEST_F(BossAttackTest, VolleyObjectWithoutAnOwnerSaysSoAndFiresNothing) {
    auto* volleyPrefab = Marker("Volley")->AddComponent<BossPointShootingBullet>();
    volleyPrefab->bulletPrefab = bullet->gameObject();
    HandOut(volleyPrefab);
    Seconds(1.5f);
    EXPECT_TRUE(Bullets().empty());
    // A missing owner suppresses the bullets but not the schedule: the message appears three
    // times, once for each volley an owned object would fire.
    EXPECT_EQ(LogCount("NotParrent"), 3);
}

class ScatterTest : public BossAttackTest {
protected:
    // Works for the bullet and the poison scatterer alike, because it relies just on both having
    // HintObject and ShootFxObj fields.
    template <class Scatter>
    void Markers(Scatter* scatter) {
        hint = Marker("Hint");
        fx = Marker("Cast");
        scatter->HintObject = hint;
        scatter->ShootFxObj = fx;
    }
    rs::GameObject* hint = nullptr;
    rs::GameObject* fx = nullptr;
};

TEST_F(ScatterTest, CastShowsThreeMarkersThenDropsThreeEmittersAroundTheBoss) {
    // A scatter of 5 checks the spread; a scatter of 0 forces each drop to lie 9 units from the
    // boss, within the tolerance.
    for (const float scatter : {5.0f, 0.0f}) {
        SCOPED_TRACE(scatter);
        auto* prefab = BossTemplate<BossAiSpawnRandomBullet>(30);
        Markers(prefab);
        auto* emitter = Marker("Emitter")->AddComponent<BulletShootAround>();
        emitter->bulletPrefab = bullet->gameObject();
        prefab->BulletObject = emitter->gameObject();
        prefab->RandomRange = scatter;
        const glm::vec3 bossAt{3, 0, -2};
        BossAiSpawnRandomBullet* boss = HandOut(prefab, bossAt);
        Seconds(6.05f);
        ASSERT_EQ(OutOf(fx).size(), 1u);
        EXPECT_LT(rs::Math::Distance(OutOf(fx)[0]->transform()->position(), bossAt), 1e-4f);
        EXPECT_TRUE(OutOf(hint).empty());
        Seconds(0.35f);
        EXPECT_EQ(OutOf(hint).size(), 3u);
        Seconds(0.65f);  // 7.05 s
        EXPECT_TRUE(OutOf(emitter->gameObject()).empty());
        Seconds(0.5f);
        const auto drops = OutOf(emitter->gameObject());
        ASSERT_EQ(drops.size(), 3u);
        for (const rs::GameObject* drop : drops) {
            const glm::vec3 at = drop->transform()->position();
            EXPECT_EQ(drop->GetComponent<BulletShootAround>()->Parrent.get(), boss->gameObject());
            EXPECT_EQ(at.y, 0);
            const float fromBoss = rs::Math::Distance(at, bossAt);
            // The offset can reach the scatter value on both x and z, hence the diagonal factor:
            // for 5 the distance lies between 9 - 7.07 = 1.93 and 9 + 7.07 = 16.07.
            EXPECT_LE(fromBoss, 9 + scatter * std::sqrt(2.0f) + 1e-3f);
            EXPECT_GE(fromBoss, 9 - scatter * std::sqrt(2.0f) - 1e-3f);
            const auto markers = OutOf(hint);
            // Each drop must land where a marker warned of it, so the markers still have to be out
            // when the emitters appear.
            const bool marked = std::any_of(markers.begin(), markers.end(), [&](const rs::GameObject* m) {
                return rs::Math::Distance(m->transform()->position(), at) < 1e-4f;
            });
            EXPECT_TRUE(marked);
        }
        Seconds(1);
        for (const rs::GameObject* shot : Bullets()) {
            EXPECT_FLOAT_EQ(Damage(shot), 10);  // a third of the boss's damage
        }
        // Three emitters with five bullets each.
        EXPECT_EQ(Bullets().size(), 15u);
        ObjectPoolManager::Unspawn(boss->gameObject());
        // The next scatter value counts from zero again, so the boss goes back and the pools are
        // emptied first.
        ObjectPoolManager::ClearAll();
    }
}

TEST_F(ScatterTest, DroppedVolleyObjectsCarryFullDamageAndPoolsAThird) {
    auto* scatterPrefab = BossTemplate<BossAiSpawnRandomBullet>(30);
    Markers(scatterPrefab);
    auto* volley = Marker("Volley")->AddComponent<BossPointShootingBullet>();
    volley->bulletPrefab = bullet->gameObject();
    scatterPrefab->BulletObject = volley->gameObject();
    HandOut(scatterPrefab, {0, 0, 0});

    auto* poisonPrefab = BossTemplate<BossAiSpawnPoison>(60);
    Markers(poisonPrefab);
    auto* pool = AreaTemplate<BulletPoisonArea>("Poison", 2, true);
    poisonPrefab->PoisonObject = pool->gameObject();
    BossAiSpawnPoison* poisoner = HandOut(poisonPrefab, {40, 0, 40});

    // Eight seconds reach past the drops, which come between 7.05 s and 7.55 s, and the first
    // volley about 0.3 s later.
    Seconds(8);
    // Without this check the loop below would pass on an empty list.
    ASSERT_FALSE(Bullets().empty());
    for (const rs::GameObject* shot : Bullets()) {
        EXPECT_FLOAT_EQ(Damage(shot), 30);
    }
    const auto pools = OutOf(pool->gameObject());
    ASSERT_EQ(pools.size(), 3u);
    for (const rs::GameObject* placed : pools) {
        EXPECT_EQ(placed->GetComponent<BulletPoisonArea>()->Parrent.get(), poisoner->gameObject());
        // A pool gets a third of its boss's 60, whereas the volley bullets above keep the full 30.
        EXPECT_FLOAT_EQ(placed->GetComponent<BulletPoisonArea>()->PoisonDamage, 20);
    }
}

TEST_F(BossAttackTest, SummonerAsksTheDirectorForFourMinionsOfThreePercentEveryEightSeconds) {
    auto* prefab = BossTemplate<BossAISpawnEnemy>(50, 600);
    rs::GameObject* minion = Marker("Minion");
    prefab->ChildEnemy = minion;
    BossAISpawnEnemy* boss = HandOut(prefab, {4, 0, 4});
    Seconds(7.9f);
    EXPECT_TRUE(director.calls.empty());
    Seconds(0.2f);
    ASSERT_EQ(director.calls.size(), 1u);
    // This reference is good until the next request grows the vector, so the checks using it come
    // before time moves on.
    const RecordingDirector::Call& call = director.calls[0];
    EXPECT_EQ(call.count, 4);
    EXPECT_EQ(call.request._unitPrefab, minion);
    // Three percent of the boss's 600 hit points is 18; the damage of 5 is a tenth of its 50.
    EXPECT_FLOAT_EQ(call.request.Hp, 18);
    EXPECT_FLOAT_EQ(call.request.Damage, 5);
    EXPECT_LT(rs::Math::Distance(call.request._Pos, {4, 0, 4}), 1e-4f);
    Seconds(8);
    EXPECT_EQ(director.calls.size(), 2u);
    ObjectPoolManager::Unspawn(boss->gameObject());
}

TEST_F(BossAttackTest, AuraHitsAParkedTankOncePerHitWindow) {
    UnitAI* boss = BossTemplate<BossAiIdleShoot>(25)->GetComponent<UnitAI>();
    boss->GetComponent<BossAiIdleShoot>()->SetEnabled(false);
    rs::GameObject* auraObject = rs::GameObject::Create("Aura");
    auraObject->transform()->SetParent(boss->transform());
    auto* sphere = auraObject->AddComponent<rs::SphereCollider>();
    sphere->radius = 3;
    sphere->isTrigger = true;
    sphere->SetEnabled(false);
    auraObject->AddComponent<BossCloseDamage>()->parrent = boss->gameObject();
    // The tank is one unit from the boss, well inside the radius of 3, and neither moves. Repeated
    // hits therefore come from the aura's own timing and not from anyone crossing its edge.
    tank->transform()->SetPosition({0, 0, 5});
    HandOut(boss, {0, 0, 4});
    Seconds(0.2f);
    EXPECT_TRUE(playerDamage.empty());
    Seconds(0.1f);
    ASSERT_EQ(playerDamage.size(), 1u);
    EXPECT_FLOAT_EQ(playerDamage[0], 25);
    Seconds(0.6f);  // 0.9 s: the 0.75 s entry fell in the hit window
    EXPECT_EQ(playerDamage.size(), 1u);
    Seconds(0.45f);  // 1.35 s: entered again at 1.25 s
    EXPECT_EQ(playerDamage.size(), 2u);
    // At 2.35 s the entries at 1.75 s and 2.25 s have passed; the first falls in the hit window
    // and the second counts, so hits land one second apart.
    Seconds(1);
    EXPECT_EQ(playerDamage.size(), 3u);
}

TEST_F(BossAttackTest, BossHandedOutAgainShootsAndSummonsAsInItsFirstLife) {
    auto* prefab = BossTemplate<BossAiIdleShoot>(40);
    prefab->bulletPrefab = bullet->gameObject();
    auto* summons = prefab->gameObject()->AddComponent<BossAISpawnEnemy>();
    summons->ChildEnemy = Marker("Minion");
    BossAiIdleShoot* boss = HandOut(prefab);
    // Nine seconds take in the summon at 8 s and stop short of the second volley cycle at 9.2 s.
    Seconds(9);
    ASSERT_EQ(director.calls.size(), 1u);
    ObjectPoolManager::Unspawn(boss->gameObject());
    for (rs::GameObject* shot : Bullets()) {
        ObjectPoolManager::Unspawn(shot);
    }
    ASSERT_EQ(HandOutAgain(prefab, boss), boss);
    // Exactly one volley after 4.35 s shows the timer starting afresh; carried on from the first
    // life, it would have fired after 0.2 s.
    Seconds(4.35f);
    ExpectHeadings(Bullets(), {270, 0, 90, 180, 270});
    Seconds(3.7f);
    EXPECT_EQ(director.calls.size(), 2u);
}

}  // namespace
}  // namespace enemies_test
