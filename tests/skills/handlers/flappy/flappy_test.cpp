/*
 * Plays the flappy skill in a test arena by stepping the game clock in small frames and reading
 * back which birds are out and where. A test enters the arena, raises the skill level, then runs
 * frames, because birds come out only as time passes. The handler releases a flock of birds per
 * cooldown, and birds are pooled, so state left on a bird can show up again in its next flight.
 */
#include "core/services/KeyAudio.h"
#include "core/services/MyEventManager.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/runtime/Time.h"
#include "skills/HandlerArena.h"
#include "skills/handlers/flappy/FlappyBirdObj.h"
#include "skills/handlers/flappy/HandlerSkillFlappy.h"

namespace skills_test {
namespace {

constexpr int kFlappy = 11;

class FlappyTest : public AnimatedHandlerArena<HandlerSkillFlappy, kFlappy> {
protected:
    std::vector<FlappyBirdObj*> Birds() { return engine.world().FindObjectsOfType<FlappyBirdObj>(); }
    // The birds of the flock after the first, counted once it is all out.
    size_t SecondFlock() {
        // Birds() counts whatever is out, so the result is one flock only if the birds of the
        // flock before have gone by then.
        Seconds(run->GetSkillCooldown(Record()) + 1.5f);
        return Birds().size();
    }
};

TEST_F(FlappyTest, TheFirstFlockIsTheAuthoredThreeAndLaterFlocksFollowTheLevels) {
    // Indexed by level - 1: levels 2 and 3 share 5 birds, levels 4 and 5 share 7.
    const int flocks[] = {3, 5, 5, 7, 7, 13};
    EnterArena();
    for (int level = 1; level <= 6; ++level) {
        LevelTo(level);
        EXPECT_EQ(Handler()->MaxBird, flocks[level - 1]) << level;
    }
    // MaxBird is already 13 here, yet the first flock has 3 birds; the new size shows from the
    // second flock on.
    Frames(1, 0.01f);
    EXPECT_TRUE(Birds().empty());
    Frames(5, 0.01f);
    EXPECT_EQ(Birds().size(), 1u) << "the first bird 0.05 s after the first frame";
    Seconds(0.5f);
    EXPECT_EQ(Birds().size(), 3u);
    EXPECT_EQ(SecondFlock(), 13u);
}

TEST_F(FlappyTest, TheCombinationAddsTwoBirdsPerLevel) {
    struct Case {
        int level;
        size_t birds;
    };
    // The combination adds twice the level to the plain flock: 5 + 4 = 9 at level 2 and 13 + 12 =
    // 25 at level 6.
    for (const Case c : {Case{2, 9}, Case{6, 25}}) {
        SCOPED_TRACE(c.level);
        EnterArena();
        LevelTo(c.level);
        database->ListCombineSkills[HandlerSkillFlappy::kCombinationPosition].IsSpawn = true;
        Frames(1);
        EXPECT_EQ(SecondFlock(), c.birds);
        database->ListCombineSkills[HandlerSkillFlappy::kCombinationPosition].IsSpawn = false;
        Record().SkillLevel = 0;
        Record().IsObjActive = false;
    }
}

TEST_F(FlappyTest, ABirdFliesNineteenUnitsAlongXInFourSeconds) {
    EnterArena();
    LevelTo(1);
    Frames(1, 0.01f);
    const float tankX = tank->transform()->position().x;
    const float tankZ = tank->transform()->position().z;
    Frames(5, 0.01f);
    ASSERT_EQ(Birds().size(), 1u);
    rs::Transform* bird = Birds().front()->transform()->parent();
    // The bird has already flown one 0.01 s frame at 19 / 4 = 4.75 units a second, so 0.0475 is
    // taken off to recover its start.
    const glm::vec3 from = bird->position() - glm::vec3(19.0f / 4 * 0.01f, 0, 0);
    EXPECT_NEAR(from.x, tankX - 8, 1e-3f);
    EXPECT_FLOAT_EQ(from.y, 2);
    EXPECT_GE(from.z, tankZ - 13);
    EXPECT_LE(from.z, tankZ + 15);
    Frames(400, 0.01f);
    EXPECT_NEAR(bird->position().x, tankX + 11, 0.01f);
    EXPECT_NEAR(bird->position().z, from.z, 1e-4f);
}

TEST_F(FlappyTest, OnlyEverySecondBeatPecksAndTheBeatCarriesOverIntoReuse) {
    EnterArena();
    LevelTo(1);
    Frames(6, 0.01f);
    FlappyBirdObj* bird = Birds().at(0);
    bird->GetComponent<rs::Animator>()->SetEnabled(false);  // the test beats the wings itself
    // With IsDown set, the next beat is a pecking one, which fixes the phase for the calls below.
    bird->IsDown = true;
    auto* volume = bird->GetComponent<rs::BoxCollider>();
    heard().ClearLog();
    PlaceEnemy(bird->transform()->position());
    bird->EnableCollier();
    EXPECT_TRUE(volume->enabled());
    Frames(2, 0.01f);
    EXPECT_EQ(hits[0].size(), 1u);
    Frames(10, 0.01f);
    EXPECT_FALSE(volume->enabled()) << "the peck lasts 0.1 s";
    bird->EnableCollier();
    EXPECT_FALSE(volume->enabled());
    bird->EnableCollier();
    EXPECT_TRUE(volume->enabled());
    // Three beats so far, peck, up, peck: the wing sounds on the two pecks only.
    EXPECT_EQ(heard().CountOf(KeyAudio::SkillFlappy1wing), 2);
    Frames(20, 0.01f);
    bird->EnableCollier();  // an up-beat: the next one would peck
    const bool phase = bird->IsDown;
    Seconds(FlappyBirdObj::kLifeTime);
    ASSERT_FALSE(bird->gameObject()->activeInHierarchy());
    Seconds(run->GetSkillCooldown(Record()) - FlappyBirdObj::kLifeTime + 0.3f);
    ASSERT_TRUE(bird->gameObject()->activeInHierarchy()) << "the pool hands the same bird out again";
    EXPECT_EQ(bird->IsDown, phase);
}

}  // namespace
}  // namespace skills_test
