#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/framework/hooks/HookSlot.h"
#include "enemies/HazardFixture.h"
#include "platform/data/Assets.h"
#include "run/BossEnemySpawner.h"

namespace enemies_test {
namespace {

class CountingDirector : public BossEnemySpawner {
public:
    int minions = 0;
    void BossEnemySpawn(const BossChildRequest& request, int count) override {
        if (request._unitPrefab != nullptr) {
            minions += count;
        }
    }
};

// The shipped boss templates, built from the data directory, fighting a tank that holds still.
class ShippedBossTest : public HazardTest {
protected:
    void SetUp() override {
        HazardTest::SetUp();
        Corvex::HookSlot<BossEnemySpawner>::Install(&director);
        tank->hitPointFull = tank->hitPoint = 1e6f;
    }
    void TearDown() override {
        Corvex::HookSlot<BossEnemySpawner>::Uninstall(&director);
        HazardTest::TearDown();
    }
    rs::GameObject* Boss(const std::string& name, const glm::vec3& at) {
        rs::GameObject* prefab = rs::Assets::LoadTemplate("Prefab_Corvex/Bosses/" + name);
        EXPECT_NE(prefab, nullptr);
        return ObjectPoolManager::Spawn(prefab, at, glm::quat(1, 0, 0, 0), -1);
    }
    size_t HazardsOut() {
        size_t out = 0;
        for (const char* name : {"BossBullet", "PiercingBossBullet", "BossBulletHit", "CastFx", "DropMarker",
                                 "RingEmitter", "VolleyDrop", "PoisonPool"}) {
            out += OutOf(rs::Assets::LoadTemplate(std::string("Prefab_Corvex/Hazards/") + name)).size();
        }
        return out;
    }
    CountingDirector director;
};

TEST_F(ShippedBossTest, BossesFightAndTheirHazardsAllGoBackOnceTheyAreGone) {
    std::vector<rs::GameObject*> bosses{Boss("ChargerBoss", {0, 0, 12}), Boss("CirclerBoss", {8, 0, 8}),
                                        Boss("SummonerBoss", {-8, 0, 8})};
    const glm::vec3 chargerStart = bosses[0]->transform()->position();
    Seconds(20);
    EXPECT_GT(playerDamage.size(), 0u);
    EXPECT_GE(director.minions, 8);
    EXPECT_GT(HazardsOut(), 0u);
    EXPECT_NE(bosses[0]->transform()->position(), chargerStart);
    for (rs::GameObject* boss : bosses) {
        ObjectPoolManager::Unspawn(boss);
    }
    Seconds(5);
    EXPECT_EQ(HazardsOut(), 0u);
}

}  // namespace
}  // namespace enemies_test
