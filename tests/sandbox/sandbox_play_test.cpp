/*
 * Drives the sandbox through scripted keys and mouse buttons and checks the camera rig, the sound
 * cues and the ability controls. Each test changes the input state, calls Play to let frames pass,
 * and then reads the game's singletons or the count of cues in the headless audio backend. Play
 * also keeps the farthest rig position and camera distance seen on any frame, so a test can judge
 * the whole run and not just its end.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "app/sandbox/SandboxHarness.h"
#include "core/framework/AbilityManager.h"
#include "core/framework/CameraControl.h"
#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "core/framework/db/Ability.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/input/KeyCode.h"

namespace {

using Corvex::AbilityManager;
using Corvex::CameraControl;

constexpr float kFrame = 1.0f / 60;
constexpr float kRigReach = 14;

// The Sandbox played by the test itself through the scripted input, as a new player would.
class SandboxPlayTest : public testing::Test {
protected:
    void Play(float seconds) {
        // Rounds to whole frames, so Play(kFrame) is exactly one frame and Play(0.5f) is 30. Plain
        // truncation could lose a frame when the division lands just under a whole number.
        for (int frame = 0; frame < static_cast<int>(std::lround(seconds / kFrame)); ++frame) {
            sandbox.Frame(kFrame);
            const glm::vec3 rig = CameraControl::GetInstance()->transform()->position();
            farthestRig = std::max({farthestRig, std::abs(rig.x), std::abs(rig.z)});
            farthestZoom = std::max(farthestZoom, CameraDistance());
        }
    }
    // The camera sits behind the rig on negative local z; the sign is turned so that a larger
    // value means farther away.
    static float CameraDistance() { return -CameraControl::GetInstance()->camT->localPosition().z; }
    static Corvex::UnitPlayer* Tank() { return Corvex::GameControl::GetPlayer(); }
    int Heard(const std::string& cue) {
        return static_cast<rs::HeadlessAudioBackend&>(sandbox.audio().backend()).CountOf(cue);
    }
    rs::ScriptedInput& script() { return sandbox.script(); }

    SandboxHarness sandbox{1, false};
    float farthestRig = 0;
    float farthestZoom = 0;
};

TEST_F(SandboxPlayTest, TheRigFollowsTheTankPullsBackWithSpeedAndStopsAtItsRectangle) {
    Play(0.5f);
    const float rest = CameraDistance();
    ASSERT_GT(rest, 20);
    const glm::vec3 start = CameraControl::GetInstance()->transform()->position();
    EXPECT_NEAR(glm::distance(start, Tank()->transform()->position()), 0, 0.5f)
        << "on the tank from the start";

    script().PressKey(rs::KeyCode::D);
    script().PressKey(rs::KeyCode::LeftShift);
    Play(8);
    EXPECT_GT(Tank()->transform()->position().x, 20) << "the tank drove to the arena's edge";
    EXPECT_NEAR(CameraControl::GetInstance()->transform()->position().x, kRigReach, 0.05f);
    // Uses the maximum over all frames, so a rig that overshot its limit and came back would fail
    // here even though its final position is right.
    EXPECT_LE(farthestRig, kRigReach + 1e-3f);
    EXPECT_GT(farthestZoom, rest * 1.05f) << "the camera pulled back while the tank sped up";

    script().ReleaseKey(rs::KeyCode::D);
    script().ReleaseKey(rs::KeyCode::LeftShift);
    script().PressKey(rs::KeyCode::Space);
    Play(6);
    EXPECT_NEAR(CameraDistance(), rest, rest * 0.02f) << "back to rest once the tank stands";
}

TEST_F(SandboxPlayTest, HitsOnTheTankItsLossAndItsEngineAreHeard) {
    Play(0.5f);
    EXPECT_GT(Heard("Tank Idle"), 0);
    script().PressKey(rs::KeyCode::W);
    Play(1.5f);
    EXPECT_GT(Heard("Tank Move"), 0);
    script().ReleaseKey(rs::KeyCode::W);

    // Ends any immunity still running, so that the hit below counts.
    Tank()->immunityCounter = -1;
    Tank()->ApplyDamage(5);
    // No frame is run in between, so the cue has to be played within ApplyDamage itself.
    EXPECT_EQ(Heard("Weapon Hit fx"), 1);
    Play(2);  // past the window that shields the tank after a hit
    Tank()->ApplyDamage(1e6f);
    EXPECT_TRUE(Tank()->IsDestroyed());
    EXPECT_EQ(Heard("Robot Dead"), 1);
}

TEST_F(SandboxPlayTest, DigitKeysChooseTheAbilityAndTheRightButtonOrFire2LaunchesIt) {
    Play(0.5f);
    ASSERT_GE(AbilityManager::GetAbilityCount(), 4) << "the database abilities are held";
    // Full energy keeps the launches from failing for lack of it, and gives the level that the
    // first launch must drop below.
    Tank()->energy = Tank()->GetFullEnergy();
    const float full = Tank()->energy;

    script().TapKey(rs::KeyCode::Alpha4);
    Play(kFrame);
    // Digit keys count from one and select IDs from zero, so key 4 selects 3.
    ASSERT_EQ(AbilityManager::GetSelectID(), 3);
    const Corvex::Ability* chosen = AbilityManager::GetSelectedAbility();
    script().TapKey(rs::KeyCode::LeftAlt);  // "Fire2"
    Play(kFrame);
    EXPECT_GT(chosen->currentCD, 0);
    EXPECT_LT(Tank()->energy, full);
    EXPECT_EQ(Heard(chosen->launchSFX), 1);

    script().TapKey(rs::KeyCode::Alpha2);
    Play(kFrame);
    const Corvex::Ability* second = AbilityManager::GetSelectedAbility();
    // It has to be another ability, or the cooldown left by the first launch would satisfy the
    // check below.
    ASSERT_NE(second, chosen);
    script().PressMouse(1);
    Play(kFrame);
    script().ReleaseMouse(1);
    Play(kFrame);
    EXPECT_GT(second->currentCD, 0) << "the right button launches the selection";

    script().TapKey(rs::KeyCode::Alpha1);
    Play(kFrame);
    const Corvex::Ability* third = AbilityManager::GetSelectedAbility();
    // Button 1 above is the right one and 2 the middle one. This ability has not been launched in
    // the test, so a running cooldown could only come from this press.
    script().PressMouse(2);
    Play(kFrame);
    script().ReleaseMouse(2);
    Play(kFrame);
    EXPECT_LE(third->currentCD, 0) << "the middle button launches only where alternate fire is on";
}

}  // namespace
