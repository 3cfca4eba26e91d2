/*
 * Plays a complete run, one tank against a ring of pooled enemies, and checks the tallies it
 * leaves behind. BuildRunScene has to come first, because the other steps use the tank and the
 * enemy template it makes. SpawnWave puts the enemies out, one frame lets them register as
 * targets, and FightUntilCleared shoots until both the target registry and the pool's active list
 * are empty. The outcome is then read from the run controller, the battle state and the pool.
 */
#include "BattleFixture.h"
#include "core/framework/UnitAnimation.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/MathUtil.h"

namespace battle_test {
namespace {

constexpr int kEnemies = 100;
// At 20 a plain hit, an enemy falls to the third one (50, 30, 10, gone), so a wave takes about 300
// shots, well inside the 1000 frames the tests allow.
constexpr float kEnemyHitPoints = 50;
constexpr float kShotDamage = 20;

// A run scene headless: battle state, ad offers, a stand-in run controller, a stand-in tank and a
// pooled enemy template whose destruction clip delays the return to the pool.
class RunScenarioTest : public BattleTest {
protected:
    void BuildRunScene() {
        UseRunController();
        run.isLastHp = true;
        run.heal100Kill = 0.1f;

        tank = MakeTank(100);
        tank->hitPointBase = 100;
        // Far enough below 100 that the cap on healing cannot hide a kill reward: 40 becomes 50
        // after one wave and 60 after two.
        tank->hitPoint = 40;
        battle = MakeBattleState();
        MakeAdOffers();

        prefab = rs::GameObject::Create("EnemyTemplate");
        // Inactive before it gets its components, so the template does not come to life as an
        // enemy while its fields are still being filled in.
        prefab->SetActive(false);
        prefab->SetLayer(Corvex::Arx::GetLayerAIUnit());
        auto* animator = prefab->AddComponent<rs::Animator>();
        auto* animation = prefab->AddComponent<Corvex::UnitAnimation>();
        animation->animator = animator;
        animation->clipDestroyed.name = "Wreck";
        // At the 0.05 s step used here this is about six frames in which a dead enemy is still on
        // the pool's active list.
        animation->clipDestroyed.length = 0.3f;
        Unit* authored = prefab->AddComponent<Unit>();
        authored->hostileUnit = true;
        authored->useDropManager = false;
        authored->valueScore = 10;
        // One instance per enemy is made up front; the check that the pool never grew depends on
        // this count matching the wave.
        ObjectPoolManager::New(prefab, kEnemies);
    }

    void SpawnWave() {
        for (int i = 0; i < kEnemies; ++i) {
            // Spreads the wave evenly on a circle of radius 20 around the origin; i = 25 gives 90
            // degrees, which is (0, 0, 20) apart from rounding.
            const float angle = static_cast<float>(i) * 360.0f / kEnemies * rs::Math::kDeg2Rad;
            const glm::vec3 at(std::cos(angle) * 20, 0, std::sin(angle) * 20);
            rs::GameObject* object = ObjectPoolManager::Spawn(prefab, at, glm::quat(1, 0, 0, 0));
            Unit* enemy = object->GetComponent<Unit>();
            enemy->ResetSpawn();
            enemy->OverrideHitPoint(kEnemyHitPoints, Unit::_OverrideMode::Replace);
            enemy->hitPoint = enemy->hitPointFull;
        }
    }

    // The tank shoots the nearest live enemy once a frame, as auto-aim would.
    int FightUntilCleared(int maxFrames) {
        Corvex::AttackStats shot;
        shot.damageMin = shot.damageMax = kShotDamage;
        int frames = 0;
        // Both conditions are needed: a dying enemy is no longer a target but stays active until
        // its clip ends. The frame limit keeps a fight that cannot finish from hanging the test.
        while (frames < maxFrames && (Corvex::UnitTracker::GetUnitCount() > 0 || AnyEnemyActive())) {
            if (Unit* nearest = Corvex::UnitTracker::GetNearestUnit(tank->transform()->position())) {
                nearest->ApplyAttack(Corvex::AttackInstance(tank, shot));
            }
            Frames(1, 0.05f);
            ++frames;
        }
        return frames;
    }

    bool AnyEnemyActive() const {
        // The pool id doubles as the index into poolList, so this may be called only once the
        // template has been registered.
        const Pool& pool =
            ObjectPoolManager::instance
                ->poolList[static_cast<size_t>(ObjectPoolManager::instance->GetPoolID(prefab))];
        return !pool.activeList.empty();
    }

    UnitPlayer* tank = nullptr;
    Corvex::GameControl* battle = nullptr;
    rs::GameObject* prefab = nullptr;
};

TEST_F(RunScenarioTest, HundredPooledEnemiesShotDownEndWithTheHundredKillTallyAndItsHeal) {
    BuildRunScene();
    SpawnWave();
    // Enemies enter the tracker on their first frame, so counting them straight after the spawn
    // would be too early.
    Frames(1, 0.05f);
    ASSERT_EQ(Corvex::UnitTracker::GetUnitCount(), kEnemies);
    ASSERT_EQ(newUnits.size(), static_cast<size_t>(kEnemies)) << "the enemies; the tank is announced by no one";

    const int frames = FightUntilCleared(1000);
    EXPECT_LT(frames, 1000);

    EXPECT_EQ(kills.size(), static_cast<size_t>(kEnemies));
    EXPECT_EQ(run.TotalKillNum, kEnemies);
    // The hundred counter wraps to 0 at the 100th kill, while the two-hundred counter is only
    // halfway and still shows 100.
    EXPECT_EQ(run.CountTo100, 0);
    EXPECT_EQ(run.Kill100Time, 1);
    EXPECT_EQ(run.CountTo200, kEnemies);
    EXPECT_FLOAT_EQ(tank->hitPoint, 50) << "10 % of the base hit points for the 100th kill";
    EXPECT_EQ(battle->score, kEnemies * 10);
    EXPECT_EQ(Corvex::UnitTracker::GetUnitCount(), 0);
    EXPECT_TRUE(Corvex::GameControl::IsGamePlaying());

    const Pool& pool = ObjectPoolManager::instance
                           ->poolList[static_cast<size_t>(ObjectPoolManager::instance->GetPoolID(prefab))];
    EXPECT_EQ(pool.inactiveList.size(), static_cast<size_t>(kEnemies)) << "every enemy is back in the pool";
    EXPECT_EQ(pool.GetTotalObjectCount(), kEnemies) << "no enemy was made beyond the pre-warmed ones";
}

TEST_F(RunScenarioTest, SecondWaveReusesTheSameEnemiesCleanly) {
    BuildRunScene();
    SpawnWave();
    Frames(1, 0.05f);
    FightUntilCleared(1000);
    ASSERT_EQ(run.TotalKillNum, kEnemies);

    // The first fight ended with no active enemy, so this wave is served from the instances that
    // were just returned.
    SpawnWave();
    Frames(1, 0.05f);
    EXPECT_EQ(Corvex::UnitTracker::GetUnitCount(), kEnemies) << "reused enemies are registered again";
    FightUntilCleared(1000);
    EXPECT_EQ(run.TotalKillNum, 2 * kEnemies);
    EXPECT_EQ(run.Kill100Time, 2);
    // Kill 200 completes the second hundred and the first two hundred together, yet the tank gains
    // just the usual 10 for it.
    EXPECT_EQ(run.Kill200Time, 1);
    EXPECT_FLOAT_EQ(tank->hitPoint, 60);
}

}  // namespace
}  // namespace battle_test
