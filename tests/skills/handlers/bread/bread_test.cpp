/*
 * Takes the skill kBread in an arena and checks the loaves it releases: how many there are, how
 * fast they leave a wall, how they recover from a stall, what a new wave does to them and how they
 * hit an enemy. LevelTo raises the skill through the choose-skill event, after which Bread finds
 * the handler in the world and Loaf picks a loaf from its Chillbreads list. The tests then step
 * frames and watch the loaf's velocity, or set its last velocity and call Bounce directly.
 */
#include <cmath>

#include "core/services/KeyAudio.h"
#include "core/services/MyEventManager.h"
#include "platform/runtime/Time.h"
#include "skills/SkillArena.h"
#include "skills/SkillHitCheck.h"
#include "skills/handlers/bread/HandlerSkillBread.h"
#include "skills/handlers/bread/bouncingTest.h"

namespace skills_test {
namespace {

constexpr int kBread = 21;
constexpr glm::vec3 kEastWallNormal{-1, 0, 0};

class BreadTest : public SkillArena {
protected:
    HandlerSkillBread* Bread() {
        const auto found = engine.world().FindObjectsOfType<HandlerSkillBread>();
        return found.empty() ? nullptr : found.front();
    }
    GameSkill& Record() { return *database->FindSkill(kBread); }
    // ASSERT_GT returns from this helper alone, so an event that fails to raise the level ends the
    // loop with a recorded failure instead of spinning for ever, and the calling test carries on.
    // A level already at or above the target is left as it is.
    void LevelTo(int level) {
        while (Record().SkillLevel < level) {
            const int before = Record().SkillLevel;
            MyEventManager::OnChooseSkillEvent(kBread);
            ASSERT_GT(Record().SkillLevel, before);
        }
    }
    // Needs the skill to be taken first, as Bread() gives null while no handler exists. The loaf
    // added at level n sits at index n - 1.
    bouncingTest* Loaf(size_t index) { return Bread()->Chillbreads.at(index)->GetComponent<bouncingTest>(); }
    // The first loaf's launch, set on the template before the skill is taken.
    void LaunchFirstLoafWith(const glm::vec3& velocity) {
        const rs::GameObject* original = rs::Assets::LoadTemplate("Prefab_Corvex/Skills/Bread");
        original->transform()->GetChild(0)->gameObject()->GetComponent<bouncingTest>()->initialVelocity =
            velocity;
    }
    // Counts by the active flag and not by the length of the list, so a loaf held in Chillbreads
    // but switched off is left out.
    size_t ReleasedLoaves() {
        size_t shown = 0;
        for (const rs::Ref<rs::GameObject>& loaf : Bread()->Chillbreads) {
            shown += loaf->activeSelf() ? 1 : 0;
        }
        return shown;
    }
    static float Flat(const glm::vec3& v) { return std::hypot(v.x, v.z); }
};

TEST_F(BreadTest, LevelsOneToFiveEachReleaseALoafAtTheTankAndLevelSixNone) {
    struct Row {
        int level;
        size_t loaves;
        float factor;
        float speed;
    };
    // Level 6 adds no loaf and no damage over level 5; its gain is the level speed, from 2 to 7.
    const Row rows[] = {{1, 1, 0.5f, 0}, {2, 2, 0.5f, 2}, {3, 3, 1, 2},
                        {4, 4, 1.5f, 2}, {5, 5, 2, 2},    {6, 5, 2, 7}};
    EnterArena();
    tank->transform()->SetPosition({6, 0, -4});
    Frames(1);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        heard().ClearLog();
        LevelTo(row.level);
        ASSERT_NE(Bread(), nullptr);
        EXPECT_EQ(ReleasedLoaves(), row.loaves);
        EXPECT_FLOAT_EQ(Bread()->DmgSkillLv, row.factor);
        EXPECT_FLOAT_EQ(Bread()->GetLevelSpeed(), row.speed);
        // The rows climb one level at a time and the log is cleared for each, so this count
        // belongs to a single level event.
        EXPECT_EQ(heard().CountOf(KeyAudio::SkillFlyBulelt), 1);
        if (row.level <= 5) {
            const bouncingTest* loaf = Loaf(static_cast<size_t>(row.level - 1));
            const glm::vec3 at = loaf->transform()->position();
            EXPECT_NEAR(at.x, 6, 0.5f) << "released at the tank";
            EXPECT_NEAR(at.z, -4, 0.5f);
            EXPECT_EQ(loaf->Parrent.get(), Bread()->gameObject());
        }
    }
}

TEST_F(BreadTest, ALoafLeavesABounceAtTheSpeedOfItsLevelAndTheBulletSpeedBuff) {
    struct Case {
        int level;
        float buff;
        float speed;
    };
    // The buff scales the base speed of 10 and the level speed is added afterwards: level 6 with
    // 0.2 gives 10 * 1.2 + 7 = 19, where scaling the whole 17 would give 20.4.
    const Case cases[] = {{1, 0, 10},    {2, 0, 12},    {5, 0, 12},   {6, 0, 17},
                          {1, 0.2f, 12}, {3, 0.2f, 14}, {6, 0.2f, 19}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EnterArena();
        LevelTo(c.level);
        run->Skill_Buff_BulletSpeed = c.buff;
        bouncingTest* loaf = Loaf(0);
        // Bounce works from this stored velocity. (3, 0, 4) has length 5 and turns into (-3, 0, 4)
        // about the wall's normal, hence the direction (-0.6, 0, 0.8) below; the length 5 is
        // replaced by the level's speed.
        loaf->lastFrameVelocity = {3, 0, 4};
        loaf->Bounce(kEastWallNormal);
        const glm::vec3 after = loaf->rb->velocity();
        EXPECT_NEAR(glm::length(after), c.speed, 1e-3f);
        EXPECT_NEAR(after.x / glm::length(after), -0.6f, 1e-3f) << "reflected about the wall";
        EXPECT_NEAR(after.z / glm::length(after), 0.8f, 1e-3f);
        EXPECT_GT(glm::dot(loaf->transform()->forward(), after), 0.99f * glm::length(after))
            << "facing its way";
    }
}

TEST_F(BreadTest, AWallHitInTheFirstMomentsTurnsTheLoafAwayInsteadOfStoppingIt) {
    LaunchFirstLoafWith({20, 0, 0});
    EnterArena();
    tank->transform()->SetPosition({46, 0, 0});  // the east wall stands at 50
    Frames(1);
    LevelTo(1);
    // At speed 20 the 4 units to the wall take at most 0.2 s, so 0.25 s of frames includes the
    // contact and a little of the way back.
    Frames(25, 0.01f);
    bouncingTest* loaf = Loaf(0);
    const glm::vec3 after = loaf->rb->velocity();
    EXPECT_LT(after.x, -5) << "bounced back off the wall before any velocity sample";
    EXPECT_NEAR(Flat(after), 10, 0.5f);
    EXPECT_LT(loaf->transform()->position().x, 50);
}

TEST_F(BreadTest, AStalledLoafIsPushedAlongItsFacingEveryPointThree) {
    LaunchFirstLoafWith({0, 0, 0});
    EnterArena();
    LevelTo(1);
    bouncingTest* loaf = Loaf(0);
    Frames(5, 0.01f);  // the launch push is spent
    loaf->rb->SetVelocity({0, 0, 0});
    std::vector<float> pushes;
    float speed = Flat(loaf->rb->velocity());
    for (int i = 0; i < 130; ++i) {
        Frames(1, 0.01f);
        const float now = Flat(loaf->rb->velocity());
        // Compared with the frame before, so a loaf that coasts or slows down adds nothing and a
        // sudden gain in speed counts as one push.
        if (now > speed + 1e-4f) {
            pushes.push_back(static_cast<float>(rs::Time::time()));
            EXPECT_GT(glm::dot(glm::normalize(loaf->rb->velocity()), loaf->transform()->forward()), 0.99f);
        }
        speed = now;
    }
    // The 130 frames last 1.3 s, room for about four pushes at 0.3 s; three are enough to compare
    // two gaps.
    ASSERT_GE(pushes.size(), 3u);
    for (size_t i = 1; i < pushes.size(); ++i) {
        EXPECT_NEAR(pushes[i] - pushes[i - 1], 0.3f, 0.03f);
    }
}

TEST_F(BreadTest, EachNewWaveRelaunchesTheLoafFromTheCentre) {
    LaunchFirstLoafWith({0, 0, 9});
    EnterArena();
    LevelTo(1);
    Seconds(1);
    bouncingTest* loaf = Loaf(0);
    const float height = loaf->transform()->position().y;
    // Position and both velocities are moved away from the launch state first, so the checks can
    // pass only if the event rewrites them. No frame runs in between, which means the relaunch has
    // to be complete when OnNewWave returns.
    loaf->transform()->SetPosition({20, height, -15});
    loaf->rb->SetVelocity({-4, 0, 1});
    loaf->lastFrameVelocity = {-4, 0, 1};
    MyEventManager::OnNewWave();
    EXPECT_NEAR(loaf->transform()->position().x, 0, 1e-4f);
    EXPECT_NEAR(loaf->transform()->position().z, 0, 1e-4f);
    EXPECT_NEAR(loaf->transform()->position().y, height, 1e-4f);
    EXPECT_EQ(loaf->rb->velocity(), glm::vec3(0, 0, 9));
    EXPECT_EQ(loaf->lastFrameVelocity, glm::vec3(0, 0, 9)) << "a wall met at once turns the new launch away";
    EXPECT_GT(loaf->transform()->forward().z, 0.99f);
}

TEST_F(BreadTest, AnEnemyIsHitOnceEachTimeALoafPassesThroughIt) {
    LaunchFirstLoafWith({10, 0, 0});
    EnterArena();
    PlaceEnemy({6, 0, 0});
    LevelTo(1);
    // One second at speed 10 carries the loaf about 10 units, past the enemy at x = 6. It overlaps
    // the enemy for several frames on the way, yet a single hit is expected.
    Frames(100, 0.01f);
    ASSERT_EQ(hits[0].size(), 1u);
    EXPECT_TRUE(IsSkillHit(*run, hits[0][0].damage, Record().DamageBuffMul, 0.5f)) << hits[0][0].damage;
    EXPECT_GT(Loaf(0)->transform()->position().x, 6) << "the loaf passes through enemies";
}

}  // namespace
}  // namespace skills_test
