#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "MainGameWindowFixture.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Window.h"
#include "run/results/PanelVicLose.h"
#include "run/results/VictoryPopupControl.h"
#include "support/TestPaths.h"

namespace progression_test {
namespace {

// "Main Game" drawn through the real window and renderer (offscreen driver, hidden window) at the
// size of the test's parameter, the pictures written next to the tests.
using ResultsScreenshotTest = rs_test::SizedOffscreenWindow<MainGameRunTest>;

TEST_P(ResultsScreenshotTest, GivingUpFromThePauseShowsTheCollectButtonInsideTheWindow) {
    EnterMainGame();
    run->PauseReady = true;  // the run is under way, as after its first card
    script.TapKey(rs::KeyCode::Escape);
    Frames(20);
    ASSERT_TRUE(PauseShown());
    const glm::vec2 menu = Centre(*Corvex_UI::UIPauseMenu::instance->menuButton);
    ASSERT_TRUE(Inside(menu)) << "the pause panel's Menu button at " << menu.x << ", " << menu.y;
    ClickAt(menu);
    Frames(5);

    const auto* results = rs::FindObjectOfType<VictoryPopupControl>();
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(results->LosePanel->gameObject()->activeInHierarchy()) << "the run is lost";
    const rs::Image picture = Capture("run_results_lost");
    ASSERT_EQ(picture.width, GetParam().x);
    ASSERT_EQ(picture.height, GetParam().y);

    const rs::Button& collect = *results->LosePanel->CollectBtn;
    const glm::vec2 centre = Centre(collect);
    ASSERT_TRUE(Inside(centre)) << "the Collect button's centre at " << centre.x << ", " << centre.y;
    // The button's green around its centre, plain or under the keys' highlight tint; its label
    // covers only part of it.
    const auto corners = collect.GetComponent<rs::RectTransform>()->ScreenCorners();
    const glm::vec2 size = corners[2] - corners[0];
    const glm::vec3 green(51, 140, 77);
    const glm::vec3 tint(collect.colors.highlightedColor);
    const auto near = [](const glm::ivec4& pixel, const glm::vec3& colour) {
        return std::abs(pixel.r - colour.r) < 30 && std::abs(pixel.g - colour.g) < 30 &&
               std::abs(pixel.b - colour.b) < 30;
    };
    int shown = 0;
    int samples = 0;
    for (float x = -0.3f; x <= 0.31f; x += 0.15f) {
        for (float y = -0.3f; y <= 0.31f; y += 0.15f) {
            const glm::vec2 point = centre + size * glm::vec2(x, y);
            const glm::ivec4 pixel = picture.Pixel(static_cast<int>(point.x), static_cast<int>(point.y));
            shown += near(pixel, green) || near(pixel, green * tint);
            ++samples;
        }
    }
    EXPECT_GE(shown * 4, samples * 3) << shown << " of " << samples << " points show the button's colour";
}

INSTANTIATE_TEST_SUITE_P(Windows, ResultsScreenshotTest,
                         testing::Values(glm::ivec2(1280, 720), glm::ivec2(1080, 1920)),
                         [](const testing::TestParamInfo<glm::ivec2>& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
}  // namespace progression_test
