#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/framework/hooks/HookSlot.h"
#include "enemies/HazardFixture.h"
#include "platform/data/Assets.h"
#include "run/bosses/BossEnemySpawner.h"

namespace enemies_test {
namespace {

// Takes the place of the summoning service: it adds up the minions asked for and places none, so
// they cannot affect the fight.
class CountingDirector : public BossEnemySpawner {
public:
    int minions = 0;
    void BossEnemySpawn(const BossChildRequest& request, int count) override {
        // A request without a unit template is left out, so a minion reference that did not load
        // shows up as a count that is too low.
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
        // Installed before any boss is spawned, so that no summons can miss the counter.
        Corvex::HookSlot<BossEnemySpawner>::Install(&director);
        tank->hitPointFull = tank->hitPoint = 1e6f;
    }
    void TearDown() override {
        // The hook points at a member of this fixture, so it has to be removed before the fixture
        // is destroyed.
        Corvex::HookSlot<BossEnemySpawner>::Uninstall(&director);
        HazardTest::TearDown();
    }
    rs::GameObject* Boss(const std::string& name, const glm::vec3& at) {
        rs::GameObject* prefab = rs::Assets::LoadTemplate("Prefab_Corvex/Bosses/" + name);
        // EXPECT rather than ASSERT, because the ASSERT macros return nothing and cannot be used
        // in a function that returns a value.
        EXPECT_NE(prefab, nullptr);
        return ObjectPoolManager::Spawn(prefab, at, glm::quat(1, 0, 0, 0), -1);
    }
    // Counts only the templates named here; a new kind of hazard has to be added to the list or
    // its leftovers go unnoticed.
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

// Three bosses fighting together: the layout bosses, and the three the wave tables fight.
const std::vector<std::vector<const char*>> kBossSets{{"ChargerBoss", "CirclerBoss", "SummonerBoss"},
                                                      {"Ravager", "Citadel", "Juggernaut"}};

TEST_F(ShippedBossTest, BossesFightAndTheirHazardsAllGoBackOnceTheyAreGone) {
    const glm::vec3 places[] = {{0, 0, 12}, {8, 0, 8}, {-8, 0, 8}};
    for (const std::vector<const char*>& set : kBossSets) {
        SCOPED_TRACE(set[0]);
        // Both counts carry over within the test, so without clearing them the second set could
        // pass on the first set's results.
        playerDamage.clear();
        director.minions = 0;
        std::vector<rs::GameObject*> bosses;
        for (size_t i = 0; i < set.size(); ++i) {
            bosses.push_back(Boss(set[i], places[i]));
        }
        Seconds(20);
        EXPECT_GT(playerDamage.size(), 0u);
        // At four minions a summons, as the Juggernauts make in the wave scenario, this takes two
        // rounds within the 20 s.
        EXPECT_GE(director.minions, 8);
        // Something must be out at this point, or the zero after the bosses are gone would prove
        // nothing.
        EXPECT_GT(HazardsOut(), 0u);
        for (size_t i = 0; i < bosses.size(); ++i) {
            EXPECT_NE(bosses[i]->transform()->position(), places[i]) << set[i];  // each moves itself
        }
        for (rs::GameObject* boss : bosses) {
            ObjectPoolManager::Unspawn(boss);
        }
        // Longer than the four-second life of a bullet, so hazards that were fired just before the
        // bosses left have time to run out.
        Seconds(5);
        EXPECT_EQ(HazardsOut(), 0u);
    }
}

// The wave tables' enemies, sampled every frame for 8 s after they come in.
struct TableEnemyCase {
    const char* name;
    glm::vec3 at;
    float startShare;  // hit points at hand-out, as a share of full
    // What its behaviour must have shown over the 8 s.
    void (*expect)(const UnitAI& unit, float fastest, float shotBlockedFor, float healed, float travel);
};

void ExpectSprinter(const UnitAI& unit, float fastest, float, float, float) {
    // The unit's speed is read at the end, so this holds only if a sprint was seen and is over: 5
    // rising to 8 and back passes, while a unit still at 8 would need a peak of 12.8.
    EXPECT_FLOAT_EQ(fastest, unit.moveSpeed * 1.6f);  // sprints, and is back at its own speed
}
void ExpectBurstShooter(const UnitAI&, float, float shotBlockedFor, float, float) {
    // The margin below 5 s allows for the pause being summed in steps of 0.05 s.
    EXPECT_GT(shotBlockedFor, 4.5f);  // a 5 s pause after its first window
}
void ExpectNoSelfHeal(const UnitAI&, float, float, float healed, float) {
    // The row starts it at half its hit points, since healing would not show on a full unit.
    EXPECT_EQ(healed, 0) << "its aura moves with its own body and never heals it";
}
void ExpectWanderer(const UnitAI& unit, float, float, float, float travel) {
    EXPECT_EQ(unit.moveSpeed, 0);  // no chase of its own
    // Straight-line distance from start to end, not the length of the path.
    EXPECT_GT(travel, 3.0f);
}

const TableEnemyCase kTableEnemies[] = {
    {"MidBosses/Bruiser", {0, 0, 30}, 1, &ExpectSprinter},
    {"Enemies/SideStepper", {0, 0, 12}, 1, &ExpectBurstShooter},
    {"MidBosses/Bastion", {0, 0, -30}, 0.5f, &ExpectNoSelfHeal},
    {"Enemies/TurretShooter", {20, 0, 0}, 1, &ExpectWanderer},
};

TEST_F(ShippedBossTest, TheTablesEnemiesAndMidBossesCarryTheirBehaviours) {
    for (const TableEnemyCase& entry : kTableEnemies) {
        SCOPED_TRACE(entry.name);
        rs::GameObject* prefab = rs::Assets::LoadTemplate(std::string("Prefab_Corvex/") + entry.name);
        ASSERT_NE(prefab, nullptr);
        UnitAI* unit =
            ObjectPoolManager::Spawn(prefab, entry.at, glm::quat(1, 0, 0, 0), -1)->GetComponent<UnitAI>();
        ASSERT_NE(unit, nullptr);
        unit->hitPoint = unit->GetFullHitPoint() * entry.startShare;
        const float startHp = unit->hitPoint;
        const glm::vec3 start = unit->transform()->position();
        float fastest = 0;
        float blocked = 0;
        // 160 frames of 0.05 s make the 8 s.
        for (int frame = 0; frame < 160; ++frame) {
            Frames(1, 0.05f);
            fastest = std::max(fastest, unit->moveSpeed);
            blocked += unit->ShootReady ? 0.0f : 0.05f;
        }
        entry.expect(*unit, fastest, blocked, unit->hitPoint - startHp,
                     glm::distance(start, unit->transform()->position()));
        // Handed back so that it cannot act on the next row's unit.
        ObjectPoolManager::Unspawn(unit->gameObject());
    }
}

// The Bastion's aura reaches only what presses against its body: an enemy pressed into it is healed, one
// standing a body's width off is not.
TEST_F(ShippedBossTest, TheBastionHealsTheWoundedEnemyPressedAgainstItAlone) {
    struct Case {
        float apart;  // between the two units' middles
        bool healed;
    };
    for (const Case& entry : {Case{1.0f, true}, Case{3.0f, false}}) {
        SCOPED_TRACE(entry.apart);
        rs::GameObject* bastion =
            ObjectPoolManager::Spawn(rs::Assets::LoadTemplate("Prefab_Corvex/MidBosses/Bastion"), {0, 0, -30},
                                     glm::quat(1, 0, 0, 0), -1);
        UnitAI* wounded = ObjectPoolManager::Spawn(rs::Assets::LoadTemplate("Prefab_Corvex/Enemies/Guard"),
                                                   {entry.apart, 0, -30}, glm::quat(1, 0, 0, 0), -1)
                              ->GetComponent<UnitAI>();
        ASSERT_NE(wounded, nullptr);
        // Without its own movement the wounded unit keeps the distance under test for the 3 s that
        // follow.
        wounded->moveSpeed = 0;
        wounded->hitPoint = wounded->GetFullHitPoint() * 0.5f;
        const float startHp = wounded->hitPoint;
        Frames(60, 0.05f);
        if (entry.healed) {
            EXPECT_GE(wounded->hitPoint - startHp, 0.05f * wounded->GetFullHitPoint());
        } else {
            // Not an equality: losing hit points is allowed, gaining any is not.
            EXPECT_LE(wounded->hitPoint, startHp);
        }
        ObjectPoolManager::Unspawn(wounded->gameObject());
        ObjectPoolManager::Unspawn(bastion);
    }
}

}  // namespace
}  // namespace enemies_test
