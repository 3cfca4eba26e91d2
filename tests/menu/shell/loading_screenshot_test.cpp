/*
 * Draws the loading picture of a new install in a portrait and a landscape window, samples pixels
 * where the settings button and the coins lie, and taps the button's place to show that the
 * picture both hides and blocks the menu.
 */
#include <cstdlib>

#include "menu/MenuWindowFixture.h"
#include "menu/settings/SettingControl.h"
#include "menu/topbar/MenuInfoManager.h"

namespace menu_test {
namespace {

constexpr glm::ivec3 kLoadingBackdrop{13, 15, 26};  // the loading picture's dark backdrop

// Each channel has to be within 11 of the backdrop, so a red of 24 passes and 25 does not; alpha
// is ignored.
bool NearBackdrop(const glm::ivec4& pixel) {
    return std::abs(pixel.r - kLoadingBackdrop.r) < 12 && std::abs(pixel.g - kLoadingBackdrop.g) < 12 &&
           std::abs(pixel.b - kLoadingBackdrop.b) < 12;
}

using LoadingScreenshotTest = MenuWindowTest;

// A new install waits its second on the loading picture: nothing of the menu, not even the
// settings button on its own canvas, shows through it or takes a tap.
TEST_P(LoadingScreenshotTest, TheLoadingPictureCoversTheSettingsButtonAndTheTopBar) {
    OpenMenu();
    Frames(2);
    ASSERT_TRUE(nav->LoadingScrene->activeInHierarchy());
    const auto* settings = rs::FindObjectOfType<SettingControl>();
    ASSERT_NE(settings, nullptr);
    // The button must be active, or the pixels would match merely because it was not drawn at all.
    ASSERT_TRUE(settings->SettingBtn->gameObject()->activeInHierarchy());
    const rs::Image picture = Capture("menu_loading");

    const auto corners = settings->SettingBtn->GetComponent<rs::RectTransform>()->ScreenCorners();
    // Nine points from 20 to 80 percent of each side, so that both the button's face and its
    // middle are tested.
    for (const float x : {0.2f, 0.5f, 0.8f}) {
        for (const float y : {0.2f, 0.5f, 0.8f}) {
            const glm::vec2 point = corners[0] + (corners[2] - corners[0]) * glm::vec2(x, y);
            const glm::ivec4 pixel = PixelAt(picture, point);
            EXPECT_TRUE(NearBackdrop(pixel)) << "over the settings button at " << x << ", " << y << ": "
                                             << pixel.r << "," << pixel.g << "," << pixel.b;
        }
    }
    // The middle of the coin text serves as the sample for the top bar.
    const glm::ivec4 coin = PixelAt(picture, Centre(*topBar->CoinText));
    EXPECT_TRUE(NearBackdrop(coin)) << "over the coins: " << coin.r << "," << coin.g << "," << coin.b;

    ClickOn(*settings->SettingBtn);
    EXPECT_FALSE(settings->SettingObjectPanel->activeInHierarchy()) << "the tap lands on the loading picture";
}

INSTANTIATE_TEST_SUITE_P(Windows, LoadingScreenshotTest,
                         testing::Values(glm::ivec2(1080, 1920), glm::ivec2(1280, 720)),
                         rs_test::WindowSizeName);

}  // namespace
}  // namespace menu_test
