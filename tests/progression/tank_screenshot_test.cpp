#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "MainGameWindowFixture.h"
#include "core/services/KeySave.h"
#include "platform/data/SaveStore.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Time.h"
#include "platform/window/Window.h"
#include "run/tank/TankModelControl.h"
#include "support/TestPaths.h"

namespace progression_test {
namespace {

// "Main Game" on a new profile drawn through the real window and renderer (offscreen driver, hidden
// window) at 1280x720, the pictures written next to the tests.
class TankScreenshotTest : public MainGameWindowTest {
protected:
    void SetUp() override {
        MainGameRunTest::SetUp();
        OpenWindow(1280, 720);
    }
};

int Difference(const glm::ivec4& a, const glm::ivec4& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST_F(TankScreenshotTest, ANewProfileSeesItsTankWhereTheTankStands) {
    ASSERT_FALSE(rs::SaveStore::Default().HasKey(KeySave::KeyMyListItem)) << "a profile without items";
    EnterMainGame();
    const TankModel* model = TankModelControl::_instant->ActiveTank.get();
    ASSERT_NE(model, nullptr);
    Frames(2);
    rs::Time::SetTimeScale(0);  // the arena holds still between the two pictures

    const rs::Camera* camera = rs::Camera::main();
    ASSERT_NE(camera, nullptr);
    const glm::vec3 body = model->TankBody->position();
    const glm::vec2 centre(camera->WorldToScreenPoint(body));
    ASSERT_GT(centre.x, 0);
    ASSERT_LT(centre.x, 1280);
    ASSERT_GT(centre.y, 0);
    ASSERT_LT(centre.y, 720);

    const rs::Image shown = Capture("run_tank_new_profile_1280x720.png");
    model->gameObject()->SetActive(false);
    const rs::Image bare = Capture("run_tank_new_profile_hidden_1280x720.png");
    ASSERT_EQ(shown.width, 1280);

    // The pixels the model covers: what changes when it is taken away, near where the tank stands.
    constexpr int kReach = 60;
    int covered = 0;
    glm::vec2 sum(0.0f);
    for (int y = static_cast<int>(centre.y) - kReach; y <= static_cast<int>(centre.y) + kReach; ++y) {
        for (int x = static_cast<int>(centre.x) - kReach; x <= static_cast<int>(centre.x) + kReach; ++x) {
            if (Difference(shown.Pixel(x, y), bare.Pixel(x, y)) > 40) {
                ++covered;
                sum += glm::vec2(x, y);
            }
        }
    }
    EXPECT_GT(covered, 400) << "the tank covers a visible patch of the screen";
    ASSERT_GT(covered, 0);
    EXPECT_LT(glm::distance(sum / static_cast<float>(covered), centre), 15) << "centred on the tank";

    // The hull is drawn in its own grey, not in the ground's colour.
    const glm::ivec4 hull = shown.Pixel(static_cast<int>(centre.x), static_cast<int>(centre.y));
    const glm::ivec4 ground = bare.Pixel(static_cast<int>(centre.x), static_cast<int>(centre.y));
    EXPECT_GT(Difference(hull, ground), 40);
    EXPECT_LT(std::max({hull.r, hull.g, hull.b}) - std::min({hull.r, hull.g, hull.b}), 40)
        << "the hull's grey: " << hull.r << " " << hull.g << " " << hull.b;
}

}  // namespace
}  // namespace progression_test
