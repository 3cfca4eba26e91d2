/*
 * Plays a whole battle with enemies and bullets loaded from the game's data: a ring of twenty
 * closes in while the tank fires at the nearest every half second. The fixture switches the data
 * directory, empties the asset cache and records the time of each hit on the player. The test then
 * checks the kills, the spacing of those hits and that no shot stays active. Directory and cache
 * are shared with other tests, so teardown restores the one and empties the other.
 */
#include <filesystem>
#include <limits>

#include "core/framework/UnitTracker.h"
#include "platform/data/Assets.h"
#include "platform/runtime/Paths.h"
#include "projectiles/EnemyFixture.h"
#include "support/TestPaths.h"

namespace projectile_test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kFireInterval = 0.5f;  // slow enough for the enemies to reach the tank

// Twenty of the shipped enemies close on a tank that stands still and fires back at the nearest.
class EnemyScenario : public EnemyTest {
protected:
    void SetUp() override {
        previousDataDir = rs::Paths::dataDir();
        rs::Paths::SetDataDir(std::filesystem::path(rs_test::SourceDir()) / ".." / "data");
        // Emptied after the directory changes, so that templates are read from the new place.
        rs::Assets::UnloadAll();
        EnemyTest::SetUp();
        // A million hit points let the tank last through up to two minutes of attacks.
        tank->hitPointFull = tank->hitPoint = 1e6f;
        Corvex::Arx::onPlayerDamagedE.Add(this, [this](float) { damageTimes.push_back(rs::Time::time()); });
    }

    void TearDown() override {
        // The handler captures this fixture, so it is removed, under the same key, before the rest
        // is torn down.
        Corvex::Arx::onPlayerDamagedE.Remove(this);
        EnemyTest::TearDown();
        rs::Assets::UnloadAll();
        rs::Paths::SetDataDir(previousDataDir);
    }

    UnitAI* Nearest() {
        UnitAI* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (UnitAI* enemy : engine.world().FindObjectsOfType<UnitAI>()) {
            const float d = glm::distance(enemy->transform()->position(), tank->transform()->position());
            // A destroyed enemy can still be found in the world, so it is passed over. With no
            // living enemy the result is null, and on a tie the first one found is kept.
            if (!enemy->IsDestroyed() && d < best) {
                best = d;
                nearest = enemy;
            }
        }
        return nearest;
    }

    void FireAt(UnitAI& enemy, rs::GameObject& shotTemplate) {
        glm::vec3 toEnemy = enemy.transform()->position() - tank->transform()->position();
        // Dropping the height difference makes the shot leave level.
        toEnemy.y = 0;
        rs::GameObject* object = ObjectPoolManager::Spawn(&shotTemplate, tank->transform()->position(),
                                                          rs::Math::LookRotation(toEnemy));
        ShootObject* shot = object->GetComponent<ShootObject>();
        // The shot is spawned at the tank's own position, so the two colliders must ignore each
        // other before it flies or it could end on its shooter.
        shot->IgnoreCollider(tank->GetCollider());
        shot->Shoot(Arx::GetLayerPlayer(), 40, tank->transform(), Attack(20, tank),
                    ShootObject::AimInfo::FromUnit(enemy));
    }

    int ActiveShots() {
        int active = 0;
        for (const ShootObject* shot : engine.world().FindObjectsOfType<ShootObject>()) {
            // Unlike Flying, this counts an active shot whatever its state, so one that has hit
            // but is not yet back in the pool still counts.
            active += shot->gameObject()->activeInHierarchy() ? 1 : 0;
        }
        return active;
    }

    std::filesystem::path previousDataDir;
    std::vector<float> damageTimes;
};

TEST_F(EnemyScenario, TwentyEnemiesAreDestroyedAndEveryShotIsBackInThePool) {
    const char* const kinds[] = {"Chaser", "Chaser", "TurretShooter", "Rammer", "Ambusher"};
    for (int i = 0; i < 20; ++i) {
        // i % 5 runs through the list four times, which gives eight Chasers and four of each other
        // kind.
        rs::GameObject* enemyTemplate =
            rs::Assets::LoadTemplate(std::string("Prefab_Corvex/Enemies/") + kinds[i % 5]);
        ASSERT_NE(enemyTemplate, nullptr) << kinds[i % 5];
        // Neighbours stand 18 degrees apart at distances cycling through 14, 16, 18 and 20. Enemy
        // 5, for example, is at 90 degrees and 16 units.
        const float angle = 6.2831853f * static_cast<float>(i) / 20;
        const float distance = 14.0f + static_cast<float>(i % 4) * 2;
        ObjectPoolManager::Spawn(enemyTemplate, {distance * std::cos(angle), 0, distance * std::sin(angle)},
                                 glm::quat(1, 0, 0, 0));
    }
    rs::GameObject* bullet = rs::Assets::LoadTemplate("Prefab_Corvex/Shots/Player/Bullet");
    ASSERT_NE(bullet, nullptr);
    float sinceFire = 0;
    int frames = 0;
    // Gives up after 7200 frames, two minutes of game time, so a stuck enemy fails the test
    // instead of hanging it.
    for (; frames < 60 * 120 && kills.size() < 20; ++frames) {
        Frames(1);
        sinceFire += kFrame;
        if (sinceFire >= kFireInterval) {
            sinceFire = 0;
            if (UnitAI* target = Nearest()) {
                FireAt(*target, *bullet);
            }
        }
    }
    EXPECT_EQ(kills.size(), 20u) << frames;
    EXPECT_EQ(Nearest(), nullptr);
    ASSERT_FALSE(damageTimes.empty());  // the enemies reached the tank
    for (size_t i = 1; i < damageTimes.size(); ++i) {
        // Two hits on the tank must lie at least its TimeStep apart; one frame is allowed because
        // hits are stamped with frame times.
        EXPECT_GE(damageTimes[i] - damageTimes[i - 1], tank->TimeStep - kFrame) << i;
    }
    // Bullets still in the air after the last kill get up to ten seconds to finish.
    for (int i = 0; i < 60 * 10 && ActiveShots() > 0; ++i) {
        Frames(1);
    }
    EXPECT_EQ(ActiveShots(), 0);
}

}  // namespace
}  // namespace projectile_test
