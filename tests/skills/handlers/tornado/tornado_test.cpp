/*
 * Checks how whirlwinds are fanned out, how they drift and when they hit. The first cast comes
 * with the first frame and later ones follow the cooldown, so most tests set it to 1000 s to work
 * with a single cast. A whirlwind's root stays where it was released while its first child, the
 * funnel, moves ahead, which is why headings are read from the root and drift from the child.
 */
#include <cmath>
#include <set>

#include "core/services/KeyAudio.h"
#include "core/services/MyEventManager.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/MathUtil.h"
#include "skills/SkillHitArena.h"
#include "skills/handlers/tornado/HandlerSkillTornado.h"
#include "skills/handlers/tornado/LocXoayTrigger.h"
#include "skills/handlers/tornado/SkillObjTornado.h"

namespace skills_test {
namespace {

constexpr int kTornado = 20;

float Turn(float degrees) {
    // Brings an angle to whole degrees in the range 0 to 359, so equal headings compare equal: -15
    // becomes 345, and 359.7 rounds to 360 and becomes 0.
    const float wrapped = std::fmod(std::round(degrees), 360.0f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

class TornadoTest : public SkillHitArena {
protected:
    HandlerSkillTornado* Tornado() {
        const auto found = engine.world().FindObjectsOfType<HandlerSkillTornado>();
        return found.empty() ? nullptr : found.front();
    }
    GameSkill& Record() { return *database->FindSkill(kTornado); }
    void LevelTo(int level) {
        while (Record().SkillLevel < level) {
            const int before = Record().SkillLevel;
            MyEventManager::OnChooseSkillEvent(kTornado);
            ASSERT_GT(Record().SkillLevel, before);
        }
    }
    std::vector<SkillObjTornado*> Whirlwinds() { return engine.world().FindObjectsOfType<SkillObjTornado>(); }
    std::multiset<float> Yaws() {
        // A multiset makes the comparison independent of release order but still counts two
        // whirlwinds with the same heading.
        std::multiset<float> yaws;
        for (const SkillObjTornado* storm : Whirlwinds()) {
            yaws.insert(Turn(rs::Math::ToEuler(storm->transform()->rotation()).y));
        }
        return yaws;
    }
    static std::multiset<float> Fan(float from, float to) {
        std::multiset<float> yaws;
        // Steps through whole numbers, which floats hold exactly, so the last yaw is included: -15
        // to 5 gives 345, 355 and 5.
        for (float yaw = from; yaw <= to; yaw += 10) {
            yaws.insert(Turn(yaw));
        }
        return yaws;
    }
};

TEST_F(TornadoTest, TheFanSpreadsTenDegreesApartAroundTheTanksHeading) {
    struct Case {
        int level;
        bool combination;
        float heading;
        float first;
        float last;
    };
    // A cast has level + 1 whirlwinds, or 2 * level + 1 with the combination. A fan of n starts 5n
    // degrees below the heading: at level 3 and heading 200, four start at 180 and end at 210. It
    // is therefore not centred, but leans 5 degrees to the lower side.
    const Case cases[] = {
        {1, false, 90, 80, 90}, {1, true, 0, -15, 5},  {3, false, 200, 180, 210},
        {6, false, 0, -35, 25}, {6, true, 0, -65, 55},
    };
    Record().ShootCooldown = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << (c.combination ? " with the combination" : ""));
        EnterArena();
        tank->transform()->SetYaw(c.heading);
        LevelTo(c.level);
        database->ListCombineSkills[HandlerSkillTornado::kCombinationPosition].IsSpawn = c.combination;
        heard().ClearLog();
        Frames(1);
        EXPECT_EQ(Yaws(), Fan(c.first, c.last));
        EXPECT_EQ(heard().CountOf(KeyAudio::SkillStorm), 1);
        database->ListCombineSkills[HandlerSkillTornado::kCombinationPosition].IsSpawn = false;
        // Lets LevelTo climb from zero again in the next case.
        Record().SkillLevel = 0;
        Record().IsObjActive = false;
    }
}

TEST_F(TornadoTest, AWhirlwindDriftsTenAheadInTwoSecondsAndVanishesAfterSix) {
    Record().ShootCooldown = 1000;
    EnterArena();
    tank->transform()->SetYaw(0);
    LevelTo(1);
    Frames(1, 0.01f);
    const glm::vec3 origin = tank->transform()->position();
    ASSERT_EQ(Whirlwinds().size(), 2u);
    for (SkillObjTornado* storm : Whirlwinds()) {
        EXPECT_EQ(storm->transform()->position(), origin);
        EXPECT_EQ(storm->Trigger->parrent.get(), Tornado()->gameObject());
    }
    // 2.25 s, past the end of the two-second drift, so the funnel rests 10 units ahead of its
    // root.
    Frames(225, 0.01f);
    for (SkillObjTornado* storm : Whirlwinds()) {
        const rs::Transform* funnel = storm->transform()->GetChild(0);
        const glm::vec3 ahead = storm->transform()->TransformDirection(glm::vec3(0, 0, 10));
        EXPECT_NEAR(glm::length(funnel->position() - (origin + ahead)), 0, 1e-3f);
    }
    // 225 + 370 frames make 5.95 s, just before the end; the next 10 bring it to 6.05 s.
    Frames(370, 0.01f);
    EXPECT_EQ(Whirlwinds().size(), 2u);
    Frames(10, 0.01f);
    EXPECT_TRUE(Whirlwinds().empty()) << "back in the pool 6 s after the release";
}

TEST_F(TornadoTest, CastsComeEveryRecomputedCooldownAndReadTheCombinationEachTime) {
    Record().ShootCooldown = 2;
    EnterArena();
    LevelTo(2);
    Frames(1);
    EXPECT_EQ(Whirlwinds().size(), 3u);
    // Set after the first cast, so only the second may grow.
    database->ListCombineSkills[HandlerSkillTornado::kCombinationPosition].IsSpawn = true;
    SpawnControler::_instance->IsEndWave = true;  // the hold between waves does not stop the casts
    Seconds(1.9f);
    EXPECT_EQ(Whirlwinds().size(), 3u);
    Seconds(0.2f);
    // The first three live for 6 s and are still out, and level 2 with the combination adds 2 * 2
    // + 1 = 5.
    EXPECT_EQ(Whirlwinds().size(), 3u + 5u);
    database->ListCombineSkills[HandlerSkillTornado::kCombinationPosition].IsSpawn = false;
}

TEST_F(TornadoTest, AnEnemyIsHitOncePerEntryAtTheFactorOfTheLevelAtTheHit) {
    Record().ShootCooldown = 1000;
    EnterArena();
    tank->transform()->SetYaw(0);
    LevelTo(1);
    Frames(1);
    SkillObjTornado* storm = Whirlwinds().front();
    for (SkillObjTornado* other : Whirlwinds()) {
        if (other != storm) {
            ObjectPoolManager::Unspawn(other->gameObject());  // a lone whirlwind, so each hit is its own
        }
    }
    // The target stands where the drift ends, so the funnel reaches it and then stays on it for
    // the rest of the 4 s.
    Corvex::UnitAI* enemy = PlaceTarget(storm->transform()->TransformPoint(glm::vec3(0, 0, 10)));
    Seconds(4);
    ASSERT_EQ(hits[0].size(), 1u) << "no re-arm while it stays";
    EXPECT_TRUE(PlainOrCritical(hits[0][0].damage, Record().DamageBuffMul));
    LevelTo(2);
    const float before = enemy->hitPoint;
    // A second entry made by hand on a whirlwind released at level 1; the damage must use level
    // 2's factor, 0.5 higher.
    storm->Trigger->OnTriggerEnter(*ColliderOf(enemy));
    EXPECT_TRUE(PlainOrCritical(before - enemy->hitPoint, Record().DamageBuffMul + 0.5f))
        << "a whirlwind already out hits at the new level";
}

TEST_F(TornadoTest, WithoutATankNothingIsReleased) {
    Record().ShootCooldown = 1000;
    EnterArena();
    LevelTo(1);
    Frames(1);
    // The first cast is still out, so the check is that the count does not grow, not that it is
    // zero.
    const size_t out = Whirlwinds().size();
    Tornado()->MainCharacter = nullptr;
    Tornado()->SpawnStormInstant();
    EXPECT_EQ(Whirlwinds().size(), out);
}

}  // namespace
}  // namespace skills_test
