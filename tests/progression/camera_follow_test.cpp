/*
 * Drives the tank with a held D key in the running scene and measures positions after counted
 * frames. The first test checks that the camera users share one camera and that it trails the tank
 * and settles again; the second repeats the same drive at several frame rates and compares speed
 * and distance with the first rate. Both need EnterMainGame first, since it sets the run and tank
 * pointers that the helpers read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MainGameFixture.h"
#include "core/framework/CameraControl.h"
#include "platform/render/Camera.h"

namespace progression_test {
namespace {

// "Main Game" driven with the D key held, headless.
class CameraFollowTest : public MainGameRunTest {
protected:
    rs::Camera* MainCamera() const { return rs::Camera::main(); }
    glm::vec3 CameraPosition() const { return MainCamera()->transform()->position(); }
    glm::vec3 TankPosition() const { return tank->transform()->position(); }
};

TEST_F(CameraFollowTest, EveryoneFindsTheRigsCameraAndItFollowsTheTankAcrossTheArena) {
    EnterMainGame();
    rs::Camera* camera = MainCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->gameObject()->tag(), "MainCamera");
    EXPECT_EQ(Corvex::CameraControl::GetMainCamera(), camera) << "the ability aim's camera";
    EXPECT_EQ(run->Maincamera.get(), camera) << "the run's camera";
    EXPECT_EQ(tank->cam, camera) << "the tank steers and aims with it";
    EXPECT_NEAR(CameraPosition().y, 18, 0.1f) << "the run opens on the view it always had";
    EXPECT_NEAR(CameraPosition().z - TankPosition().z, -10, 0.1f);

    const glm::vec3 startCamera = CameraPosition();
    const glm::vec3 startTank = TankPosition();
    script.PressKey(rs::KeyCode::D);
    float lastCameraX = startCamera.x;
    for (int half = 1; half <= 4; ++half) {
        Frames(30);
        // Compared with the previous half second and not with the start, so a camera that moves
        // once and then stops fails.
        EXPECT_GT(CameraPosition().x, lastCameraX + 0.5f) << "still following after " << half * 0.5f << " s";
        EXPECT_LT(std::abs(CameraPosition().x - TankPosition().x), 3) << "and never far behind";
        lastCameraX = CameraPosition().x;
    }
    script.ReleaseKey(rs::KeyCode::D);
    // The camera trails while the tank drives, so its offset is compared with the opening one only
    // after this wait.
    Frames(180);
    const glm::vec3 drove = TankPosition() - startTank;
    EXPECT_GT(drove.x, 10) << "D drives to the camera's right";
    EXPECT_LT(std::abs(drove.z), 0.5f);
    EXPECT_NEAR(CameraPosition().x - TankPosition().x, startCamera.x - startTank.x, 0.3f)
        << "the rig settles over the tank again";
    EXPECT_GT(CameraPosition().y, 18) << "still pulled back a little while the tank rolls on";
}

// The speed and the distance after the same game time of a held key, at several frame rates.
TEST_F(CameraFollowTest, TheTankDrivesAlikeAtEveryFrameRate) {
    struct Sample {
        float speed;
        float distance;
    };
    const float times[] = {0.5f, 1, 2};
    const int rates[] = {144, 60, 30, 20, 10};  // the first is the reference
    std::vector<std::vector<Sample>> samples;
    for (const int rate : rates) {
        // Loads the scene again for each rate, which also refreshes the tank pointer; the start
        // position is read after it.
        EnterMainGame();
        const float start = TankPosition().x;
        script.PressKey(rs::KeyCode::D);
        std::vector<Sample> atRate;
        int framesDone = 0;
        for (const float time : times) {
            // Frame counts are totals since the key went down, so each step runs only the
            // difference. At 144 fps the totals are 72, 144 and 288, run as 72, 72 and 144 frames;
            // at 10 fps they are 5, 10 and 20.
            const int frames = static_cast<int>(std::lround(time * static_cast<float>(rate)));
            Frames(frames - framesDone, 1.0f / static_cast<float>(rate));
            framesDone = frames;
            atRate.push_back({tank->GetVelocity(), TankPosition().x - start});
        }
        script.ReleaseKey(rs::KeyCode::D);
        samples.push_back(atRate);
    }
    // Starts at 1 because entry 0 is the reference itself.
    for (size_t r = 1; r < samples.size(); ++r) {
        for (size_t t = 0; t < std::size(times); ++t) {
            const Sample& reference = samples[0][t];
            const Sample& sample = samples[r][t];
            // Stops the test before the division below if the reference tank is barely moving, as
            // the ratio would then mean nothing.
            ASSERT_GT(reference.speed, 0.5f);
            EXPECT_NEAR(sample.speed / reference.speed, 1, 0.01f)
                << rates[r] << " fps after " << times[t] << " s: " << sample.speed << " against "
                << reference.speed;
            EXPECT_NEAR(sample.distance / reference.distance, 1, 0.02f)
                << rates[r] << " fps after " << times[t] << " s: " << sample.distance << " against "
                << reference.distance;
        }
    }
}

}  // namespace
}  // namespace progression_test
