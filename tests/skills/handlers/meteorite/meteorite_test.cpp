/*
 * Watches meteors from release to return to the pool, in frames of 0.01 s. A volley begins with
 * the first frame and drops its meteors 0.03 s apart; each then follows its own timeline of
 * impact, end of impact and return. Large meteors run on a separate clock of three seconds and
 * fall only with the combination. The spread of impact points and the treatment of boxes are
 * tested by direct calls.
 */
#include <cmath>

#include "core/services/KeyAudio.h"
#include "core/services/MyEventManager.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/Time.h"
#include "skills/HandlerArena.h"
#include "skills/handlers/meteorite/HandlerSkillMeteorite.h"
#include "skills/handlers/meteorite/ObjectMeteorite.h"
#include "skills/handlers/meteorite/SentTriggertoParent.h"

namespace skills_test {
namespace {

constexpr int kMeteorite = 14;

class MeteoriteTest : public AnimatedHandlerArena<HandlerSkillMeteorite, kMeteorite> {
protected:
    std::vector<ObjectMeteorite*> Meteors(bool big) {
        std::vector<ObjectMeteorite*> found;
        for (ObjectMeteorite* meteor : engine.world().FindObjectsOfType<ObjectMeteorite>()) {
            // The two kinds share a type and are told apart by the object's name alone, so
            // renaming the large one would count it as small.
            if ((meteor->gameObject()->name().find("MeteorBig") != std::string::npos) == big) {
                found.push_back(meteor);
            }
        }
        return found;
    }
    // Game times at which meteors were released, in frames of 0.01 s.
    std::vector<float> Releases(float seconds) {
        std::vector<float> times;
        // Only growth in the live count is noticed. A meteor that went back to the pool in the
        // same frame as another came out would hide it, so the span should stay below a meteor's
        // life of 1.3 s.
        size_t live = Meteors(false).size();
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i) {
            Frames(1, 0.01f);
            const size_t now = Meteors(false).size();
            for (size_t k = live; k < now; ++k) {
                times.push_back(static_cast<float>(rs::Time::time()));
            }
            live = now;
        }
        return times;
    }
};

TEST_F(MeteoriteTest, TheFirstVolleyFallsOnTheFirstFrameAndLevelSixReleasesThirteenOverPointThreeNine) {
    struct Case {
        int level;
        size_t meteors;
    };
    for (const Case c : {Case{1, 2}, Case{6, 13}}) {
        SCOPED_TRACE(c.level);
        EnterArena();
        LevelTo(c.level);
        EXPECT_EQ(Handler()->_NumberMeteorite, static_cast<int>(c.meteors));
        Frames(1, 0.01f);
        const float firstFrame = static_cast<float>(rs::Time::time());
        const std::vector<float> times = Releases(0.5f);
        ASSERT_EQ(times.size(), c.meteors);
        EXPECT_NEAR(times.front() - firstFrame, 0.03f, 0.011f);
        // The last of 13 meteors is due at 13 * 0.03 = 0.39 s. Each gap can slip by part of a
        // frame, so the tolerance widens for the longer volley.
        EXPECT_NEAR(times.back() - firstFrame, 0.03f * static_cast<float>(c.meteors), 0.011f * c.level);
        // LevelTo only climbs, so the level goes back to zero for the next case.
        Record().SkillLevel = 0;
        Record().IsObjActive = false;
    }
}

TEST_F(MeteoriteTest, TheImpactIsShownByTheTimelineAndHurtsAnEnemyWhereTheMeteorLands) {
    EnterArena();
    LevelTo(1);
    Frames(1, 0.01f);
    // At 0.03 s the first meteor is out and the second, due at 0.06 s, is not.
    Frames(3, 0.01f);
    ASSERT_EQ(Meteors(false).size(), 1u);
    ObjectMeteorite* meteor = Meteors(false).front();
    // The meteor's object already stands at its landing point, so an enemy placed there is hit.
    PlaceEnemy(meteor->transform()->position());
    EXPECT_FALSE(meteor->triggerEffect->activeSelf());
    // The frames below add up from the release: 0.3 s, when the impact shows, then 0.65 s and 1.35
    // s, each just past the moment being checked.
    Frames(30, 0.01f);
    EXPECT_TRUE(meteor->triggerEffect->activeSelf());
    EXPECT_TRUE(meteor->hitFx->activeSelf());
    ASSERT_EQ(hits[0].size(), 1u);
    EXPECT_GE(hits[0][0].damage, run->GetDamage() * Record().DamageBuffMul * 0.999f);
    Frames(35, 0.01f);
    EXPECT_FALSE(meteor->triggerEffect->activeSelf()) << "the impact lasts until 0.6 s";
    Frames(70, 0.01f);
    EXPECT_FALSE(meteor->gameObject()->activeSelf()) << "back in the pool at 1.3 s";
}

TEST_F(MeteoriteTest, ImpactPointsStayWithinSevenOfTheTankNeverAtPlusSeven) {
    int lowest = 0;
    int highest = 0;
    for (int i = 0; i < 1000; ++i) {
        // A centre off the origin with different x and z would expose an axis mix-up or a
        // forgotten centre.
        const glm::vec3 offset = HandlerSkillMeteorite::Randompos(glm::vec3(1, 0, 2)) - glm::vec3(1, 0, 2);
        for (const float axis : {offset.x, offset.z}) {
            ASSERT_EQ(axis, std::round(axis));
            lowest = std::min(lowest, static_cast<int>(axis));
            highest = std::max(highest, static_cast<int>(axis));
        }
    }
    // Whole steps from -7 to 6 make 14 values per axis, and both ends must turn up in the thousand
    // draws.
    EXPECT_EQ(lowest, -7);
    EXPECT_EQ(highest, 6);
}

TEST_F(MeteoriteTest, AnImpactLeavesBoxesWhole) {
    EnterArena();
    LevelTo(1);
    Frames(4, 0.01f);
    ObjectMeteorite* meteor = Meteors(false).at(0);
    rs::GameObject* box = rs::GameObject::Create("Box");
    auto* collider = box->AddComponent<rs::SphereCollider>();
    auto* unit = box->AddComponent<Corvex::Unit>();
    unit->hitPoint = unit->hitPointFull = 100;
    auto* drop = box->AddComponent<TestBoxDrop>();
    // Called by hand, so the box need not lie under the meteor.
    meteor->triggerEffect->GetComponent<SentTriggertoParent>()->OnTriggerEnter(*collider);
    EXPECT_FLOAT_EQ(unit->hitPoint, 100);
    EXPECT_EQ(drop->drops, 0);
}

TEST_F(MeteoriteTest, ABigMeteorFallsEveryThreeSecondsOnlyWithTheCombination) {
    // Keeps ordinary volleys from repeating; the large meteors' three seconds do not depend on
    // this cooldown.
    Record().ShootCooldown = 1000;
    EnterArena();
    LevelTo(1);
    Frames(1);
    Seconds(3.2f);
    EXPECT_TRUE(Meteors(true).empty());
    // Switched on at about 3.2 s, after the 3 s mark has passed unused, so the first large meteor
    // is due at 6 s.
    database->ListCombineSkills[HandlerSkillMeteorite::kCombinationPosition].IsSpawn = true;
    Seconds(2.5f);  // to 5.7 s: the 6 s mark has not come
    EXPECT_TRUE(Meteors(true).empty());
    Seconds(0.5f);
    EXPECT_EQ(Meteors(true).size(), 1u);
    Seconds(3);
    EXPECT_EQ(Meteors(true).size(), 1u) << "the first went back to the pool, the next fell";
}

}  // namespace
}  // namespace skills_test
