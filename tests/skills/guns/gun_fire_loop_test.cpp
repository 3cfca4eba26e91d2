/*
 * Checks the rhythm of the guns' fire loop and what may silence it. Two logs are compared: events
 * holds the times TankShooting was raised, and fired the times the weapon let a shot out, so a
 * loop that runs on without shooting shows up as a difference between them. Play counts fixed
 * frames, so times are compared with a tolerance of one and a half frames.
 */
#include <cmath>

#include "GunArena.h"
#include "core/services/KeySave.h"
#include "platform/runtime/Time.h"

namespace skills_test {
namespace {

class GunFireLoopTest : public GunArena {};

TEST_F(GunFireLoopTest, TheFirstShotComesOneCooldownAfterTheFirstFrame) {
    EnterWith(EWeaponType::Cannon);
    ASSERT_FLOAT_EQ(handler->Cooldown, skill->ShootCooldown);
    Play(handler->Cooldown * 2.5f);
    ASSERT_GE(events.size(), 2u);
    EXPECT_GE(events[0] - entered, handler->Cooldown - 1.5f / 60);
    EXPECT_LE(events[0] - entered, handler->Cooldown + 1.5f / 60);
    EXPECT_NEAR(events[1] - events[0], handler->Cooldown, 1.5f / 60);
}

// Attack speed is read once, on the gun's first frame; buffs gained later leave the rhythm alone.
TEST_F(GunFireLoopTest, AttackSpeedShortensTheIntervalOnceAndLaterBuffsDoNot) {
    UserData profile = MyUserData::LoadUserData();
    profile.ListLevelSkillTree = {0, 0, 20, 0, 0, 0, 0, 0, 0, 0};  // attack speed 0.2
    // Saved before the run is entered, because the attack speed has to be in place when the gun
    // reads it on its first frame.
    MyUserData::SaveUsetData(profile);
    EnterWith(EWeaponType::Cannon);
    ASSERT_FLOAT_EQ(skill->ShootCooldown, 1);
    ASSERT_NEAR(run->Item_ATTACKSPEED, 0.2f, 1e-6f);
    // EnterWith has already run that first frame, so these larger values must change nothing. The
    // interval stays at 1 * (1 - 0.2) = 0.8 s, which fits ten shots into 8.5 s where a plain
    // cooldown of 1 s would fit eight.
    run->Item_ATTACKSPEED = 0.5f;
    run->Skill_Buff_Cooldown = 0.5f;
    Play(8.5f);
    ASSERT_GE(events.size(), 9u);
    for (size_t i = 1; i < events.size(); ++i) {
        EXPECT_NEAR(events[i] - events[i - 1], 0.8f, 1.5f / 60) << i;
    }
}

TEST_F(GunFireLoopTest, NothingFiresWhileTheGameTimeScaleIsZero) {
    EnterWith(EWeaponType::MachineGun);
    rs::Time::SetTimeScale(0);
    // Still runs 300 frames, though no game time passes in them.
    Play(5);
    rs::Time::SetTimeScale(1);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(fired.empty());
    Play(1);
    EXPECT_FALSE(events.empty());
}

// From the end of a wave until the next fight six guns keep their timer but hold fire; the laser
// fires on (its heal-on-shot with it).
TEST_F(GunFireLoopTest, SixGunsHoldBetweenWavesOnTheirOldRhythmAndTheLaserFiresOn) {
    for (const Gun& gun : kGuns) {
        SCOPED_TRACE(gun.handler);
        EnterWith(gun.family);
        ASSERT_EQ(handler->TypeName(), std::string(gun.handler));
        // Three and a half cooldowns give three shots and stop midway between two, clear of a shot
        // that might fall on the edge of the hold.
        Play(handler->Cooldown * 3.5f);
        const size_t beforeHold = events.size();
        ASSERT_GE(beforeHold, 3u);
        const float holdFrom = rs::Time::time();
        SpawnControler::_instance->IsEndWave = true;
        const size_t firedBeforeHold = fired.size();
        Play(4.1f);
        const size_t inHold = events.size() - beforeHold;
        const size_t firedInHold = fired.size() - firedBeforeHold;
        SpawnControler::_instance->IsEndWave = false;
        const float holdUntil = rs::Time::time();
        Play(handler->Cooldown * 3.5f);
        const bool laser = gun.family == EWeaponType::LaserBeam;
        if (laser) {
            EXPECT_GT(inHold, 0u);
            EXPECT_EQ(firedInHold, inHold);
            continue;
        }
        EXPECT_EQ(inHold, 0u);
        EXPECT_EQ(firedInHold, 0u);
        ASSERT_GT(events.size(), beforeHold);
        // Nothing was logged during the hold, so the entry at this index is the first shot after
        // it.
        const float firstAfter = events[beforeHold];
        EXPECT_GE(firstAfter, holdUntil);
        // The old rhythm: shot times stay on the grid the first shot set.
        const float steps = (firstAfter - events[0]) / handler->Cooldown;
        // With a cooldown of 1 and a first shot at 1, a hold from 3.5 to 7.6 resumes at 8, a whole
        // 7 steps on. A timer restarted at the end of the hold would fire at 8.6, which is 7.6
        // steps and fails.
        EXPECT_NEAR(steps, std::round(steps), 0.1f) << "resumed at " << firstAfter << " after " << holdFrom;
    }
}

TEST_F(GunFireLoopTest, ARefusedShotIsLostAndTheLoopGoesOn) {
    EnterWith(EWeaponType::Cannon);
    tank->disableFire = true;
    Play(3.2f);
    EXPECT_TRUE(fired.empty()) << "a refused shot is not kept for later";
    EXPECT_EQ(events.size(), 3u) << "the loop went on";
    tank->disableFire = false;
    Play(1.0f);
    // The fourth turn of the loop fires one shot; had the three refused ones been kept, more would
    // come out here.
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(GunFireLoopTest, EachShotPlaysTheCueAndRaisesTankShootingOnce) {
    for (const Gun& gun : kGuns) {
        SCOPED_TRACE(gun.handler);
        EnterWith(gun.family);
        // EnterWith empties events and fired; emptying the cue log here makes the counts cover the
        // same stretch of play.
        heard().ClearLog();
        LevelTo(6);
        Play(5);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(fired.size(), events.size());
        EXPECT_EQ(heard().CountOf(gun.cue), static_cast<int>(events.size()));
    }
}

}  // namespace
}  // namespace skills_test
