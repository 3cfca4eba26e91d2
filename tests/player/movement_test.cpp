/*
 * Steps tanks through frames of a chosen length and checks where they end up, how fast they go and
 * where their turrets point. Stick and pointer input comes from a callback set with EachFrame, and
 * Frames then advances the game, so the expected values can be worked out by hand. Tests that loop
 * over cases switch off the old tank before the next one is made, and the hook as well where a
 * per-frame callback was set.
 */
#include "PlayerFixture.h"

namespace player_test {
namespace {

using Mode = UnitPlayer::_MovementMode;

class MovementTest : public PlayerTest {
protected:
    UnitPlayer* FreeFormTank() {
        return MakePlayer([](UnitPlayer& tank) {
            tank.movementMode = Mode::FreeForm;
            tank.acceleration = 3;
            tank.moveSpeed = 1;
            tank.faceTravelDirection = false;
        });
    }

    // The speed after holding the stick up for the given time at the given frame rate.
    float SpeedAfterHolding(float seconds, int framesPerSecond) {
        UnitPlayer* tank = FreeFormTank();
        EachFrame([tank] { tank->Move(0, 1, false); });
        Frames(static_cast<int>(seconds * static_cast<float>(framesPerSecond)),
               1.0f / static_cast<float>(framesPerSecond));
        const float speed = tank->GetVelocity();
        tank->gameObject()->SetActive(false);
        // The callback still holds this tank, so its hook goes off too; otherwise it would keep
        // steering the old tank during the next measurement.
        hook->gameObject()->SetActive(false);
        return speed;
    }
};

TEST_F(MovementTest, FreeFormSpeedRisesTowardItsAccelerationAlikeAtAnyFrameRate) {
    const float firstFrame = SpeedAfterHolding(1.0f / 60, 60);
    EXPECT_NEAR(firstFrame, 0.025f * 3, 0.001f) << "a 60 fps call closes 2.5 % of the gap";
    // With 2.5 % of the remaining gap closed in each frame, 30 frames give about 1.6 and 60 frames
    // about 2.3, both short of 3.
    const float half60 = SpeedAfterHolding(0.5f, 60);
    const float full60 = SpeedAfterHolding(1, 60);
    const float full300 = SpeedAfterHolding(1, 300);
    EXPECT_LT(half60, full60);
    EXPECT_LT(full60, 3);
    EXPECT_GT(full60, 1);
    // The share closed per call has to shrink with the frame time. A fixed 2.5 % would bring 300
    // frames almost to 3 and the ratio to about 1.28.
    EXPECT_NEAR(full300 / full60, 1, 0.02) << "60 fps " << full60 << ", 300 fps " << full300;
}

TEST_F(MovementTest, ReleasedTankDragsFasterWhenFastAndTwiceAsFastWithSpace) {
    struct Case {
        float speed;
        bool space;
    };
    std::vector<float> lostShare;
    std::vector<float> dragged;  // 1/v - 1/v0, which grows by the drag rate times the time
    for (const Case& c : {Case{3, false}, Case{1, false}, Case{3, true}}) {
        UnitPlayer* tank = FreeFormTank();
        // The velocity is set directly and Move is not called, so the tank coasts from its first
        // frame.
        tank->velocity = {c.speed, 0, 0};
        if (c.space) {
            script.PressKey(rs::KeyCode::Space);
        }
        Frames(1);
        lostShare.push_back(1 - tank->velocity.x / c.speed);
        // Drag that grows with the square of the speed raises 1/v by the same amount in equal
        // times, whatever the starting speed. From 3, 1/v goes from 0.3333 to 0.35, so v drops to
        // about 2.857 and 4.8 % is lost; from 1 it drops to about 0.984, a loss of 1.6 %.
        dragged.push_back(1 / tank->velocity.x - 1 / c.speed);
        // The release gets a frame of its own, so the next case does not start with Space held.
        script.ReleaseKey(rs::KeyCode::Space);
        Frames(1);
        tank->gameObject()->SetActive(false);
    }
    EXPECT_GT(lostShare[0], lostShare[1]) << "drag grows with the speed";
    EXPECT_NEAR(dragged[0], 1.0f / 60, 1e-4f) << "at decceleration 1 over one 60 fps frame";
    EXPECT_NEAR(dragged[2] / dragged[0], 2, 1e-3f) << "Space doubles it";
}

TEST_F(MovementTest, RigidMovesAtOnceAndBoostDrainsOnlyWhileEnergyLasts) {
    struct Case {
        float x;
        float y;
        bool boost;
        float energy;
        float expectedDistance;  // over one 0.1 s frame at moveSpeed 10
        float expectedEnergy;
    };
    // One frame covers 10 x 0.1 = 1, or 2 with the boost multiplier. The boosted frame costs 0.2,
    // so 0.05 ends at -0.15: any energy above zero pays for a full frame, and the result is not
    // clamped.
    const Case cases[] = {
        {0, 0, false, 10, 0, 10},        // zero input: stays, but still counts as moved
        {1, 0, true, 0, 1, 0},           // no energy: multiplier 1, nothing drained
        {1, 0, true, 0.05f, 2, -0.15f},  // a little energy: boosted, and below zero
    };
    for (const Case& c : cases) {
        UnitPlayer* tank = MakePlayer([](UnitPlayer& t) {
            t.movementMode = Mode::Rigid;
            t.moveSpeed = 10;
            t.energyFull = 10;
            // Without regeneration, a change in energy can come from the boost alone.
            t.energyRate = 0;
            t.boostEnergyRate = 0.2f;
            t.boostMultiplier = 2;
        });
        tank->energy = c.energy;
        bool movedInFrame = false;
        EachFrame([&] {
            tank->Move(c.x, c.y, c.boost);
            // Read inside the frame, because the flag is already cleared again once Frames
            // returns.
            movedInFrame = tank->moved;
        });
        Frames(1, 0.1f);
        EXPECT_NEAR(rs::Math::Magnitude(tank->transform()->position()), c.expectedDistance, 1e-4f);
        EXPECT_NEAR(tank->energy, c.expectedEnergy, 1e-5f);
        EXPECT_TRUE(movedInFrame);
        Frames(1, 0.1f);
        EXPECT_FALSE(tank->moved) << "cleared after the frame";
        tank->gameObject()->SetActive(false);
        // The callback refers to this pass's case, tank and flag, so it must not run on into the
        // next pass.
        hook->gameObject()->SetActive(false);
    }
}

TEST_F(MovementTest, ObstacleProbeStopsAtLayerZeroWallsOnlyAndInputFollowsTheCamera) {
    Wall({0, 0.5f, 2}, {4, 2, 0.5f}, 0);                        // ahead on the obstacle layer
    Wall({10, 0.5f, 2}, {4, 2, 0.5f}, Arx::GetLayerTrigger());  // ahead on another layer
    struct Case {
        float startX;
        float cameraYaw;
        float stickY;
        glm::vec3 expectedEnd;
    };
    // Unhindered, 8 frames of 0.1 s at speed 3 cover 2.4. The second case starts at z 1.2, about
    // where the first one stops, and so ends at 1.2 - 2.4 = -1.2.
    const Case cases[] = {
        {0, 0, 1, {0, 0, 1.2f}},    // stops where the probe first meets the wall
        {0, 0, -1, {0, 0, -1.2f}},  // backs away from it
        {10, 0, 1, {10, 0, 2.4f}},  // another layer does not stop it
        {0, 90, 1, {2.4f, 0, 0}},   // camera turned right: stick up drives along +x
    };
    for (const Case& c : cases) {
        rs::Camera* camera = TopCamera(c.cameraYaw);
        UnitPlayer* tank = MakePlayer([&](UnitPlayer& t) {
            t.movementMode = Mode::Rigid;
            t.moveSpeed = 3;
            // With the multiplier at 0 a blocked tank stands still instead of creeping on, so its
            // end position shows where the probe met the wall.
            t.obstacleStopMultiplier = 0;
            t.faceTravelDirection = false;
            t.transform()->SetPosition({c.startX, 0, c.stickY < 0 ? 1.2f : 0});
        });
        Frames(1);  // takes the camera on its first frame
        const glm::vec3 start = tank->transform()->position();
        EachFrame([&] { tank->Move(0, c.stickY, false); });
        Frames(8, 0.1f);
        const glm::vec3 end = tank->transform()->position();
        // The tolerance is just over one frame's step of 0.3, since the stop can only fall on a
        // frame boundary.
        EXPECT_NEAR(end.x, c.expectedEnd.x, 0.31f) << "from " << start.x << "," << start.z;
        EXPECT_NEAR(end.z, c.expectedEnd.z, 0.31f) << "from " << start.x << "," << start.z;
        tank->gameObject()->SetActive(false);
        hook->gameObject()->SetActive(false);
        // The next case makes its own camera, perhaps at another yaw, so this one has to go first.
        rs::Destroy(camera->gameObject());
        Frames(1);
    }
}

TEST_F(MovementTest, DashEndsExactlyOnTargetAndSuspendsTheUnitStep) {
    for (const int framesPerSecond : {30, 60, 300}) {
        UnitPlayer* tank = MakePlayer([](UnitPlayer& t) {
            t.energyFull = 10;
            t.energyRate = 5;
            t.startEnergyAtFull = false;
            t.energy = 0;
            t.transform()->SetPosition({1, 0, 2});
            t.transform()->SetEulerAngles({0, 90, 0});
        });
        const float dt = 1.0f / static_cast<float>(framesPerSecond);
        Frames(1, dt);
        // This first frame already regenerates energy, which is why the energy is set back to 0
        // before the dash.
        tank->energy = 0;
        // At yaw 90 the tank's forward is +x, so 5 ahead of (1, 0, 2) is (6, 0, 2). The point is
        // taken before the dash moves the tank.
        const glm::vec3 target = tank->transform()->TransformPoint({0, 0, 5});
        ASSERT_NEAR(rs::Math::Distance(target, {6, 0, 2}), 0, 1e-4f);
        tank->Dash(5, 0.5f);
        int frames = 0;
        // The cap ends the loop if a dash does not finish; at 300 fps about 150 frames are
        // expected.
        while (tank->IsDashing() && frames < 1000) {
            Frames(1, dt);
            ++frames;
            // This covers the frame in which the dash ends as well, so regeneration may start one
            // frame later at the earliest.
            EXPECT_EQ(tank->energy, 0) << "no regeneration while dashing";
        }
        // Compared exactly: 0.5 s need not be a whole number of frames once rounding comes in, and
        // the last step must neither overshoot nor fall short.
        EXPECT_EQ(tank->transform()->position(), target) << framesPerSecond << " fps";
        EXPECT_NEAR(static_cast<float>(frames) * dt, 0.5f, 1.5f * dt);
        Frames(1, dt);
        EXPECT_GT(tank->energy, 0) << "the unit step resumes after the dash";
        tank->gameObject()->SetActive(false);
    }
}

TEST_F(MovementTest, LimitsHoldTheTankEvenWhilePaused) {
    battle->gameState = Corvex::GameControl::_GameState::Paused;
    UnitPlayer* tank = MakePlayer([](UnitPlayer& t) {
        t.useLimit = true;
        t.minPosX = -5;
        t.maxPosX = 5;
        t.minPosZ = -2;
        t.maxPosZ = 2;
    });
    // x 9 is pulled back to 5 and z -7 to -2, while the height has no limit and stays 1.
    tank->transform()->SetPosition({9, 1, -7});
    Frames(1);
    EXPECT_EQ(tank->transform()->position(), glm::vec3(5, 1, -2));
}

TEST_F(MovementTest, DisabledAxisIgnoresSidewaysInput) {
    UnitPlayer* tank = MakePlayer([](UnitPlayer& t) {
        t.movementMode = Mode::Rigid;
        t.enabledMovementX = false;
    });
    EachFrame([tank] { tank->Move(1, 0, false); });
    Frames(5);
    // Exactly zero is expected: a disabled axis drops the input rather than weakening it.
    EXPECT_EQ(tank->transform()->position(), glm::vec3(0.0f));
}

class AimTest : public PlayerTest {
protected:
    UnitPlayer* TurretTank(Corvex::UnitPlayer::_TurretAimMode mode, bool autoAim) {
        return MakePlayer([&](UnitPlayer& t) {
            rs::GameObject* turret = rs::GameObject::Create("Turret", t.transform());
            t.turretObj = turret->transform();
            t.turretAimMode = mode;
            t.enableAutoAim = autoAim;
            t.smoothTurretRotation = true;
        });
    }
};

TEST_F(AimTest, SmoothAimTurnsGraduallyTowardTheScreenDirection) {
    rs::Camera* camera = TopCamera();
    UnitPlayer* tank = TurretTank(UnitPlayer::_TurretAimMode::ScreenSpace, false);
    Frames(1);
    const glm::vec3 centre = camera->WorldToScreenPoint(glm::vec3(0.0f));
    const glm::vec3 right = centre + glm::vec3(200, 0, 0);
    EachFrame([&] { tank->AimTurretMouse(right); });
    Frames(1);
    EXPECT_NEAR(SignedYaw(tank->turretObj.get()), 90 * 0.25f, 0.5f) << "dt x 15 of the way at 60 fps";
    // The remaining angle shrinks to three quarters with each frame: 67.5 degrees after the first,
    // and far below 0.1 after 61.
    Frames(60);
    EXPECT_NEAR(SignedYaw(tank->turretObj.get()), 90, 0.1f);
}

TEST_F(AimTest, AutoAimWithoutEnemiesAndRaysMissingTheTerrainLeaveTheTurret) {
    TopCamera();
    struct Case {
        UnitPlayer::_TurretAimMode mode;
        bool autoAim;
    };
    for (const Case& c : {Case{UnitPlayer::_TurretAimMode::ScreenSpace, true},
                          Case{UnitPlayer::_TurretAimMode::Raycast, false}}) {
        UnitPlayer* tank = TurretTank(c.mode, c.autoAim);
        // 33 is neither the rest angle nor a direction these cases aim at, so any turn or reset
        // would show.
        tank->turretObj->SetEulerAngles({0, 33, 0});
        Frames(1);
        EachFrame([tank] { tank->AimTurretMouse({10, 10, 0}); });
        Frames(3);
        EXPECT_NEAR(SignedYaw(tank->turretObj.get()), 33, 1e-3f);
        tank->gameObject()->SetActive(false);
        hook->gameObject()->SetActive(false);
    }
}

TEST_F(AimTest, AutoAimAndTerrainRayTurnTheTurretTowardTheirTargets) {
    rs::Camera* camera = TopCamera();
    Wall({0, -0.5f, 0}, {100, 1, 100}, Arx::GetLayerTerrain());
    UnitPlayer* rayTank = TurretTank(UnitPlayer::_TurretAimMode::Raycast, false);
    rayTank->smoothTurretRotation = false;
    Frames(1);
    const glm::vec3 behind = camera->WorldToScreenPoint({0, 0, -5});
    EachFrame([&] { rayTank->AimTurretMouse(behind); });
    Frames(1);
    // Straight back can come out as 180 or as -180, so the sign is dropped.
    EXPECT_NEAR(std::abs(SignedYaw(rayTank->turretObj.get())), 180, 0.5f);
    rayTank->gameObject()->SetActive(false);

    UnitPlayer* autoTank = TurretTank(UnitPlayer::_TurretAimMode::ScreenSpace, true);
    autoTank->smoothTurretRotation = false;
    Dummy({-4, 0, 0});
    Frames(1);
    // The pointer still lies behind the tank. A yaw near 180 would mean the turret followed it;
    // -90 means it turned to the dummy on the left.
    EachFrame([&] { autoTank->AimTurretMouse(behind); });
    Frames(1);
    EXPECT_NEAR(SignedYaw(autoTank->turretObj.get()), -90, 0.5f);
}

}  // namespace
}  // namespace player_test
