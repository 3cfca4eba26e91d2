/*
 * Checks a skill that opens holes near the tank, each hurting the enemies inside it for a limited
 * time. Handler, Record and LevelTo come from the arena template, and OpenHoles lists the holes
 * currently in the world. A hole takes its scale and life when it is cast, so the tests compare
 * one opened earlier with one opened after a level or buff change. Where the timing of casts would
 * disturb a check, the cooldown is made very long before the arena is entered and Spawnfx is
 * called by hand.
 */
#include <cmath>

#include "core/services/KeyAudio.h"
#include "core/services/MyEventManager.h"
#include "platform/runtime/Time.h"
#include "skills/HandlerArena.h"
#include "skills/handlers/dark_hole/DarkHoleObject.h"
#include "skills/handlers/dark_hole/HandlerSkillDarkHole.h"

namespace skills_test {
namespace {

constexpr int kDarkHole = 9;

class DarkHoleTest : public HandlerArena<HandlerSkillDarkHole, kDarkHole> {
protected:
    std::vector<DarkHoleObject*> OpenHoles() { return engine.world().FindObjectsOfType<DarkHoleObject>(); }
    // Reads the particle size from the prefab and not from a live hole, which gives a baseline
    // that the level scaling of spawned holes has not touched.
    float AuthoredParticleSize() {
        const rs::Transform* first = Handler()->PrefabDarkHole->transform()->GetChild(0);
        return first->gameObject()->GetComponent<DarkHoleObject>()->_listPar.at(0)->startSize;
    }
};

TEST_F(DarkHoleTest, TheFirstHoleOpensSilentlyOnTheFirstFrameAndLaterOnesAreHeard) {
    EnterArena();
    LevelTo(1);
    // Cleared after the level event, so that whatever taking the skill sounded is not counted with
    // the hole's own cue.
    heard().ClearLog();
    Frames(1);
    EXPECT_EQ(OpenHoles().size(), 1u);
    EXPECT_EQ(heard().CountOf(KeyAudio::Skilldarkhole), 0);
    Seconds(run->GetSkillCooldown(Record()) + 0.1f);
    EXPECT_EQ(heard().CountOf(KeyAudio::Skilldarkhole), 1);
}

TEST_F(DarkHoleTest, EachLevelGrowsLaterHolesWhileOpenOnesKeepTheirSize) {
    struct Row {
        int level;
        float scale;
        float factor;
    };
    const Row rows[] = {{1, 1, 0},    {2, 1.2f, 0.4f}, {3, 1.4f, 0.7f},
                        {4, 1.6f, 1}, {5, 1.8f, 1.3f}, {6, 2.3f, 2}};
    // With 1000 s between casts, the holes that follow the first come from the Spawnfx calls in
    // the loop.
    Record().ShootCooldown = 1000;
    EnterArena();
    LevelTo(1);
    Frames(1);
    DarkHoleObject* first = OpenHoles().at(0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        LevelTo(row.level);
        EXPECT_FLOAT_EQ(Handler()->DmgSkillLv, row.factor);
        Handler()->Spawnfx();
        DarkHoleObject* latest = nullptr;
        for (DarkHoleObject* hole : OpenHoles()) {
            // Exact equality is meant: a new hole takes GalaxyScale unchanged, while older ones
            // carry smaller scales. At level 1 the first hole matches as well, which does no harm
            // because both have scale 1.
            if (hole->transform()->localScale().x == Handler()->GalaxyScale) {
                latest = hole;
            }
        }
        ASSERT_NE(latest, nullptr);
        EXPECT_NEAR(latest->transform()->localScale().x, row.scale, 1e-5f);
        EXPECT_NEAR(latest->_listPar.at(0)->startSize, AuthoredParticleSize() * row.scale, 1e-4f);
        EXPECT_FLOAT_EQ(first->transform()->localScale().x, 1) << "a hole keeps the size it was cast with";
    }
}

TEST_F(DarkHoleTest, TheCombinationMakesALevelSixHoleThreePointFourFive) {
    Record().ShootCooldown = 1000;
    EnterArena();
    LevelTo(6);
    Frames(1);
    // The hole opened on the first frame predates the combination and keeps its plain scale of
    // 2.3, so the loop below has to search for the new one. 3.45 is half as much again as 2.3.
    database->ListCombineSkills[HandlerSkillDarkHole::kCombinationPosition].IsSpawn = true;
    Handler()->Spawnfx();
    bool found = false;
    for (DarkHoleObject* hole : OpenHoles()) {
        if (std::fabs(hole->transform()->localScale().x - 3.45f) < 1e-4f) {
            found = true;
            EXPECT_NEAR(hole->_listPar.at(0)->startSize, AuthoredParticleSize() * 3.45f, 1e-4f);
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(DarkHoleTest, HolesOpenWithinElevenOfTheTankNeverAtPlusEleven) {
    int lowest = 0;
    int highest = 0;
    for (int i = 0; i < 1000; ++i) {
        // The centre has whole coordinates, so subtracting it leaves the offset exact and the
        // whole-number check below can compare without a tolerance.
        const glm::vec3 offset = HandlerSkillDarkHole::Randompos(glm::vec3(3, 0, 4)) - glm::vec3(3, 0, 4);
        for (const float axis : {offset.x, offset.z}) {
            ASSERT_EQ(axis, std::round(axis));
            lowest = std::min(lowest, static_cast<int>(axis));
            highest = std::max(highest, static_cast<int>(axis));
        }
    }
    // The range is half open, -11 up to but not including 11. The 1000 calls give 2000 axis values
    // over 22 possible steps, enough to expect both ends to turn up.
    EXPECT_EQ(lowest, -11);
    EXPECT_EQ(highest, 10);
}

TEST_F(DarkHoleTest, AnEnemyStayingInAHoleIsHitEveryPointSixForTheEffectTimeAndTheFade) {
    Record().ShootCooldown = 1000;
    EnterArena();
    LevelTo(1);
    Frames(1);
    const float opened = static_cast<float>(rs::Time::time());
    DarkHoleObject* hole = OpenHoles().at(0);
    const float life = hole->EffectTime;
    EXPECT_FLOAT_EQ(life, run->GetSkillEffectTIme(Record()));
    PlaceEnemy(hole->transform()->position());
    // Steps past the life and the fade second, with one second more to let the hole leave the
    // world.
    Frames(static_cast<int>((life + 2) * 100), 0.01f);
    ASSERT_GE(hits[0].size(), 3u);
    for (size_t i = 1; i < hits[0].size(); ++i) {
        EXPECT_NEAR(hits[0][i].time - hits[0][i - 1].time, 0.6f, 0.03f);
    }
    EXPECT_LE(hits[0].back().time - opened, life + 1 + 0.02f);
    // The last hit may fall up to one 0.6 s beat before the end, with 0.05 s of slack. With a life
    // of 3 s the fade ends at 4 s, and the last hit must lie between 3.35 and 4.02 s after
    // opening.
    EXPECT_GE(hits[0].back().time - opened, life + 1 - 0.65f) << "the fade second still hurts";
    EXPECT_TRUE(OpenHoles().empty()) << "the hole went back to the pool";
    const float plain = run->GetDamage() * Record().DamageBuffMul;
    // Just a lower bound, so a hit larger than the plain damage passes too.
    EXPECT_GE(hits[0].front().damage, plain * 0.95f);
}

TEST_F(DarkHoleTest, AnEffectTimeBuffLengthensOnlyLaterHoles) {
    Record().EffectTime = 10;  // the first hole is still open when the second comes
    EnterArena();
    LevelTo(1);
    Frames(1);
    const float before = OpenHoles().at(0)->EffectTime;
    // Set while the first hole is open; if that hole read its life from the run again, both values
    // would come out lengthened.
    run->Skill_Buff_EffectTime = 0.5f;
    Seconds(run->GetSkillCooldown(Record()) + 0.1f);
    std::vector<float> lives;
    for (DarkHoleObject* hole : OpenHoles()) {
        lives.push_back(hole->EffectTime);
    }
    ASSERT_EQ(lives.size(), 2u);
    // The lives are searched by value because the order in which the world lists the holes is not
    // relied on. A first life of 10 s calls for a second one of 15 s.
    EXPECT_NE(std::find(lives.begin(), lives.end(), before), lives.end());
    EXPECT_NE(std::find(lives.begin(), lives.end(), before * 1.5f), lives.end());
}

}  // namespace
}  // namespace skills_test
