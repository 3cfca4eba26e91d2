/*
 * Listens for the strike sound to time the volleys, and calls the handler directly where chance is
 * involved. A volley starts one cooldown after the first frame and releases its strikes 0.1 s
 * apart. Random results, the points struck with no enemy about and the critical hits, are drawn a
 * thousand times and checked by their range or count.
 */
#include <cmath>

#include "core/services/KeyAudio.h"
#include "core/services/MyEventManager.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/runtime/Time.h"
#include "skills/HandlerArena.h"
#include "skills/handlers/lighting/HandlerSkillLighting.h"
#include "skills/handlers/lighting/SkillLightingObj.h"

namespace skills_test {
namespace {

constexpr int kLighting = 13;

class LightingTest : public HandlerArena<HandlerSkillLighting, kLighting> {
protected:
    Corvex::UnitAI* PlaceListedEnemy(const glm::vec3& at) {
        Corvex::UnitAI* enemy = PlaceEnemy(at);
        // Placing an enemy does not enter it in the spawner's active list, so it is added here;
        // tests that call ApplyDamage directly do without.
        SpawnControler::_instance->ListActiveEnemy.emplace_back(enemy);
        return enemy;
    }
    // The game times at which the strike cue was heard, over the given span in steps of 0.01 s.
    std::vector<float> StrikeTimes(float seconds) {
        std::vector<float> times;
        // Starts from the cues already heard, so only new ones are timed.
        int heardSoFar = heard().CountOf(KeyAudio::SkillLighting);
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i) {
            Frames(1, 0.01f);
            const int now = heard().CountOf(KeyAudio::SkillLighting);
            // Several strikes may sound in one frame, and each gets its own entry with the same
            // time.
            for (; heardSoFar < now; ++heardSoFar) {
                times.push_back(static_cast<float>(rs::Time::time()));
            }
        }
        return times;
    }
};

TEST_F(LightingTest, EachLevelSetsItsStrikesAndFactorWithLevelThreeKeepingLevelTwos) {
    struct Row {
        int strikes;
        float factor;
    };
    // Level 3 adds a fifth strike but keeps the factor 0.3 of level 2.
    const Row rows[] = {{3, 0}, {4, 0.3f}, {5, 0.3f}, {6, 0.6f}, {7, 1}, {10, 2}};
    EnterArena();
    for (int level = 1; level <= 6; ++level) {
        SCOPED_TRACE(level);
        LevelTo(level);
        EXPECT_EQ(Handler()->_NumberLighting, rows[level - 1].strikes);
        EXPECT_FLOAT_EQ(Handler()->DmgSkillLv, rows[level - 1].factor);
    }
}

TEST_F(LightingTest, AVolleyComesOneCooldownAfterTheFirstFrameAndLevelSixEndsOneSecondLater) {
    EnterArena();
    LevelTo(6);
    Frames(1, 0.01f);
    const float firstFrame = static_cast<float>(rs::Time::time());
    const float cooldown = run->GetSkillCooldown(Record());
    // Ten strikes at 0.1 s apart fall from 0.1 s to 1.0 s after the cooldown, so a margin of 1.2 s
    // takes in the whole volley.
    const std::vector<float> times = StrikeTimes(cooldown + 1.2f);
    ASSERT_EQ(times.size(), 10u);
    EXPECT_NEAR(times.front() - firstFrame, cooldown + 0.1f, 0.025f);
    EXPECT_NEAR(times.back() - firstFrame, cooldown + 1.0f, 0.05f);
}

TEST_F(LightingTest, AStrikeFallsOnALiveEnemyAndHurtsIt) {
    EnterArena();
    Corvex::UnitAI* enemy = PlaceListedEnemy(tank->transform()->position() + glm::vec3(8, 0, 8));
    LevelTo(1);
    Frames(1);
    Seconds(run->GetSkillCooldown(Record()) + 0.5f);
    ASSERT_FALSE(hits[0].empty());
    const float plain = run->GetDamage() * Record().DamageBuffMul;
    // Only a lower bound, with 5 percent of slack, because a critical hit would do more.
    EXPECT_GE(hits[0].front().damage, plain * 0.95f);
    EXPECT_LT(enemy->hitPoint, kEnemyHitPoints);
}

TEST_F(LightingTest, WithNoEnemyStrikesFallWithinElevenOfTheTank) {
    EnterArena();
    LevelTo(1);
    Frames(1);
    const glm::vec3 centre = run->GetMainCharacterPos();
    int lowest = 0;
    int highest = 0;
    for (int i = 0; i < 1000; ++i) {
        const glm::vec3 offset = Handler()->GetCloseEnemyPos() - centre;
        ASSERT_FLOAT_EQ(offset.y, 0);
        for (const float axis : {offset.x, offset.z}) {
            // Offsets are whole units from -11 to 10. The upper end is one less than the lower in
            // size, and a thousand draws are ample to meet both ends.
            ASSERT_EQ(axis, std::round(axis));
            ASSERT_GE(axis, -11);
            ASSERT_LE(axis, 10);
            lowest = std::min(lowest, static_cast<int>(axis));
            highest = std::max(highest, static_cast<int>(axis));
        }
    }
    EXPECT_EQ(lowest, -11);
    EXPECT_EQ(highest, 10);
}

TEST_F(LightingTest, TheCombinationLandsACriticalAboutHalfTheTimeWithNoCritChanceOfItsOwn) {
    EnterArena();
    Corvex::UnitAI* enemy = PlaceEnemy({40, 0, 40});
    LevelTo(1);
    // Both sources of critical chance are cleared, so a rise in the second count comes from the
    // combination.
    run->Item_CRITCHANCEBUFF = 0;
    run->Skill_Buff_CritChance = 0;
    const float plain = run->GetDamage() * Record().DamageBuffMul;
    const auto crits = [&] {
        int count = 0;
        for (int i = 0; i < 1000; ++i) {
            const float before = enemy->hitPoint;
            Handler()->ApplyDamage(enemy);
            count += before - enemy->hitPoint > plain * 1.001f ? 1 : 0;
            // Refilled after each hit, so the enemy never runs out of hit points over the thousand
            // hits.
            enemy->hitPoint = kEnemyHitPoints;
        }
        return count;
    };
    EXPECT_LT(crits(), 20) << "only the zero draw crits without the combination";
    database->ListCombineSkills[HandlerSkillLighting::kCombinationPosition].IsSpawn = true;
    const int withCombination = crits();
    // Half of 1000 hits is 500, with a standard deviation of about 16, so the band of 60 either
    // way seldom fails by chance.
    EXPECT_GT(withCombination, 440);
    EXPECT_LT(withCombination, 560);
}

TEST_F(LightingTest, AZeroCooldownReleasesAVolleyEveryFrameWithoutStalling) {
    Record().ShootCooldown = 0;
    EnterArena();
    LevelTo(1);
    Frames(1, 0.01f);
    const std::vector<float> times = StrikeTimes(0.5f);
    // 50 frames must give at least 40 strikes, far more than a single volley of 3.
    EXPECT_GE(times.size(), 40u);
}

}  // namespace
}  // namespace skills_test
