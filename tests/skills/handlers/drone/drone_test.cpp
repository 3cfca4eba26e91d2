/*
 * Checks a drone that swings a blade in front of the tank at intervals. Run steps short frames and
 * turns the drone's sound cues into attack times, and the tests set the recorded hits against
 * those times to find when in a swing the blade hurts. The scale and damage factor are read from
 * the handler, while the blade's own transform shows when a level-up takes effect. The cooldown is
 * written to the skill's record before the arena is entered.
 */
#include <cmath>

#include "core/services/KeyAudio.h"
#include "core/services/MyEventManager.h"
#include "platform/runtime/Time.h"
#include "skills/SkillArena.h"
#include "skills/SkillHitCheck.h"
#include "skills/handlers/drone/DroneObjectColtrol.h"
#include "skills/handlers/drone/HandlerSkillDrone.h"

namespace skills_test {
namespace {

constexpr int kDrone = 16;
// The two positions mirror each other about the origin, so an enemy at one differs from an enemy
// at the other in direction and not in distance.
constexpr glm::vec3 kAhead{0, 0, 2.5f};
constexpr glm::vec3 kBehind{0, 0, -2.5f};

class DroneTest : public SkillArena {
protected:
    HandlerSkillDrone* Drone() {
        const auto found = engine.world().FindObjectsOfType<HandlerSkillDrone>();
        return found.empty() ? nullptr : found.front();
    }
    DroneObjectColtrol* Blade() {
        const auto found = engine.world().FindObjectsOfType<DroneObjectColtrol>();
        return found.empty() ? nullptr : found.front();
    }
    GameSkill& Record() { return *database->FindSkill(kDrone); }
    void LevelTo(int level) {
        while (Record().SkillLevel < level) {
            const int before = Record().SkillLevel;
            MyEventManager::OnChooseSkillEvent(kDrone);
            ASSERT_GT(Record().SkillLevel, before);
        }
    }
    // Steps 0.01 s frames, noting the time of every attack by its cue.
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame; without it a product such as 2.7 * 100 that
        // lands just under 270 would lose a frame.
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i) {
            Frames(1, 0.01f);
            const int heardNow = heard().CountOf(KeyAudio::SkillDrone);
            for (; cues < heardNow; ++cues) {
                attacks.push_back(static_cast<float>(rs::Time::time()));
            }
        }
    }
    // Cues already turned into attack times, kept across calls so that a second Run continues
    // where the first stopped. The sound log must not be cleared between runs, or the new count
    // would stay below this one and attacks would go unnoticed.
    int cues = 0;
    std::vector<float> attacks;
};

TEST_F(DroneTest, EachLevelSetsItsAddendAndTheBladeFactorWithAndWithoutTheCombination) {
    struct Row {
        int level;
        float factor;
        float scale;
    };
    // Level 3 raises just the factor; the blade keeps level 2's 1.3.
    const Row rows[] = {{1, 0, 1},       {2, 0.5f, 1.3f}, {3, 1, 1.3f},
                        {4, 1.5f, 1.5f}, {5, 2, 1.7f},    {6, 4, 2.2f}};
    EnterArena();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        LevelTo(row.level);
        ASSERT_NE(Drone(), nullptr);
        EXPECT_FLOAT_EQ(Drone()->DmgSkillLv, row.factor);
        EXPECT_NEAR(Drone()->GetScale(), row.scale, 1e-5f);
        database->ListCombineSkills[HandlerSkillDrone::kCombinationPosition].IsSpawn = true;
        // The combination adds a flat 1, so level 6 goes from 2.2 to 3.2. GetScale reflects the
        // flag at once, without a frame or an attack in between.
        EXPECT_NEAR(Drone()->GetScale(), row.scale + 1, 1e-5f);
        database->ListCombineSkills[HandlerSkillDrone::kCombinationPosition].IsSpawn = false;
    }
}

TEST_F(DroneTest, TheFirstAttackComesAboutPointThreeAfterTheSkillIsTakenThenEveryOnePointSeven) {
    Record().ShootCooldown = 1;  // shorter than one attack: the drone still waits a whole swing
    EnterArena();
    const float taken = static_cast<float>(rs::Time::time());
    LevelTo(1);
    // With attacks at about 0.3 s and then every 1.7 s, 6 s holds four: 0.3, 2.0, 3.7 and 5.4.
    Run(6);
    ASSERT_GE(attacks.size(), 3u);
    EXPECT_NEAR(attacks[0] - taken, 0.3f, 0.05f);
    for (size_t i = 1; i < attacks.size(); ++i) {
        EXPECT_NEAR(attacks[i] - attacks[i - 1], DroneObjectColtrol::kShortestInterval, 0.03f);
    }
    const DroneObjectColtrol* blade = Blade();
    ASSERT_NE(blade, nullptr);
    // The blade sits two steps below the holder, with the drone's own object in between.
    EXPECT_EQ(blade->transform()->parent()->parent(), manager->SkillHolderRotPosFollow.get())
        << "the drone rides under the holder that follows the tank's turning";
}

TEST_F(DroneTest, TheBladeHitsOnlyBetweenPointFiveAndPointEightOfAnAttackEachEnemyOnce) {
    Record().ShootCooldown = 3;
    EnterArena();
    PlaceEnemy(kAhead);
    PlaceEnemy(kBehind);
    LevelTo(1);
    Run(7);
    ASSERT_GE(attacks.size(), 2u);
    // Equal counts are what let the loop below pair hit i with attack i.
    ASSERT_EQ(hits[0].size(), attacks.size()) << "one hit per attack for the enemy the sweep crosses";
    for (size_t i = 0; i < attacks.size(); ++i) {
        const float into = hits[0][i].time - attacks[i];
        // The 0.015 s of slack is one and a half frames, as both times are known no finer than the
        // frame they were noted in.
        EXPECT_GE(into, 0.5f - 0.015f);
        EXPECT_LE(into, 0.8f + 0.015f);
        EXPECT_TRUE(IsSkillHit(*run, hits[0][i].damage, Record().DamageBuffMul, 0)) << hits[0][i].damage;
    }
    EXPECT_TRUE(hits[1].empty()) << "the sweep never reaches behind the drone";
}

TEST_F(DroneTest, ALevelUpGrowsTheBladeAtTheNextAttackButRaisesTheDamageAtTheNextHit) {
    Record().ShootCooldown = 3;
    EnterArena();
    PlaceEnemy(kAhead);
    LevelTo(1);
    // Long enough for the first attack at about 0.3 s and the end of its hitting window at about
    // 1.1 s, so the level-up falls between two swings.
    Run(1.5f);
    ASSERT_EQ(attacks.size(), 1u);
    DroneObjectColtrol* blade = Blade();
    // The rest scale is the base that growth is measured from, and the blade still has it at level
    // 1.
    const glm::vec3 restScale = blade->StartColScale;
    LevelTo(2);
    EXPECT_NEAR(blade->transform()->localScale().z, restScale.z, 1e-5f) << "not before the next attack";
    // Brings the total to 4.2 s, past the second attack at about 3.3 s and its hitting window.
    Run(2.7f);
    ASSERT_EQ(attacks.size(), 2u);
    EXPECT_NEAR(blade->transform()->localScale().z, restScale.z * 1.3f, 1e-4f);
    EXPECT_NEAR(blade->transform()->localScale().x, restScale.x * 1.3f, 1e-4f);
    EXPECT_NEAR(blade->transform()->localScale().y, restScale.y, 1e-5f);
    // Length grows by 0.3 of the rest length, so the centre moves by half of that. A rest length
    // of 2 becomes 2.6 and the centre shifts by 0.3, which leaves the near end where it was.
    EXPECT_NEAR(blade->transform()->localPosition().z, blade->StartColPos.z + restScale.z * 0.15f, 1e-4f)
        << "grown out from its base";
    ASSERT_EQ(hits[0].size(), 2u);
    EXPECT_TRUE(IsSkillHit(*run, hits[0][1].damage, Record().DamageBuffMul, 0.5f)) << hits[0][1].damage;
}

TEST_F(DroneTest, TheDroneSwingsThroughTheEndOfWaveHold) {
    Record().ShootCooldown = 1;
    EnterArena();
    LevelTo(1);
    // The flag and the event are both set, so the hold is in force for code that polls the state
    // as well as for code that listens.
    SpawnControler::_instance->IsEndWave = true;
    MyEventManager::OnEndWave();
    Run(4);
    EXPECT_GE(attacks.size(), 2u);
}

}  // namespace
}  // namespace skills_test
