#include <memory>
#include <string>
#include <vector>

#include "menu/settings/SettingsFixture.h"
#include "support/OffscreenWindow.h"

namespace menu_test {
namespace {

// The settings panel drawn through the real window and renderer (offscreen driver, hidden
// window) at a portrait and a landscape size, reached from the menu's settings button.
class SettingsScreenshotTest : public rs_test::SizedOffscreenWindow<SettingsTest> {
protected:
    // The colour at that fraction of the element's width, at its middle height.
    static glm::ivec4 Across(const rs::Image& picture, const rs::RectTransform& rect, float fraction) {
        const auto corners = rect.ScreenCorners();
        return picture.Pixel(static_cast<int>(corners[0].x + (corners[2].x - corners[0].x) * fraction),
                             static_cast<int>((corners[0].y + corners[2].y) * 0.5f));
    }
    // Clear of a label or a knob in the middle or on the other side.
    static glm::ivec4 LeftOf(const rs::Image& picture, const rs::RectTransform& rect) {
        return Across(picture, rect, 0.12f);
    }
    static glm::ivec4 RightOf(const rs::Image& picture, const rs::RectTransform& rect) {
        return Across(picture, rect, 0.88f);
    }
    static glm::ivec4 CentreOf(const rs::Image& picture, const rs::RectTransform& rect) {
        const auto corners = rect.ScreenCorners();
        return picture.Pixel(static_cast<int>((corners[0].x + corners[2].x) * 0.5f),
                             static_cast<int>((corners[0].y + corners[2].y) * 0.5f));
    }
    void ExpectInsideWindow(const rs::GameObject& object) const {
        const auto corners = object.GetComponent<rs::RectTransform>()->ScreenCorners();
        EXPECT_GE(corners[0].x, 0) << object.name();
        EXPECT_GE(corners[0].y, 0) << object.name();
        EXPECT_LE(corners[2].x, GetParam().x) << object.name();
        EXPECT_LE(corners[2].y, GetParam().y) << object.name();
    }
};

TEST_P(SettingsScreenshotTest, ThePanelOpensFromTheMenuWithBothVibrationLooksAndEveryButtonInside) {
    ReturningProfile();
    OpenMenuWithSettings();
    Frames(2);
    const rs::RectTransform& opener = *settings->SettingBtn->GetComponent<rs::RectTransform>();
    ExpectInsideWindow(*settings->SettingBtn->gameObject());
    const rs::Image menu = Capture("settings_button");
    // Near the left edge: the label spans all but a few pixels of the button at the landscape size.
    const glm::ivec4 button = Across(menu, opener, 0.04f);
    EXPECT_GT(button.b, 130) << "the settings button is drawn blue on the menu";
    EXPECT_LT(button.r, 90);

    ClickOn(*settings->SettingBtn);
    ASSERT_TRUE(settings->SettingObjectPanel->activeInHierarchy());
    Frames(2);
    const rs::Image on = Capture("settings_vibration_on");
    for (const rs::Button* shown : settings->SettingObjectPanel->GetComponentsInChildren<rs::Button>()) {
        ExpectInsideWindow(*shown->gameObject());
    }
    const rs::RectTransform& switchOn = *settings->BtnSwitchOn->GetComponent<rs::RectTransform>();
    const glm::ivec4 green = LeftOf(on, switchOn);
    EXPECT_GT(green.g, 140) << "the on look is green: " << green.r << "," << green.g << "," << green.b;
    EXPECT_LT(green.r, 90);
    const glm::ivec4 slider = LeftOf(on, *settings->_SliderAudio->GetComponent<rs::RectTransform>());
    EXPECT_GT(slider.b, 200) << "the volume slider is full at the first start";
    const glm::ivec4 window = CentreOf(on, *settings->VerTxt->GetComponent<rs::RectTransform>());
    EXPECT_LT(window.r + window.g + window.b, 3 * 200) << "the panel's window lies under the version";

    ClickOn(*settings->BtnSwitchOn);
    Frames(2);
    const rs::Image off = Capture("settings_vibration_off");
    const rs::RectTransform& switchOff = *settings->BtnSwitchOff->GetComponent<rs::RectTransform>();
    const glm::ivec4 grey = RightOf(off, switchOff);
    EXPECT_NEAR(grey.r, grey.g, 20) << "the off look is grey: " << grey.r << "," << grey.g << "," << grey.b;
    EXPECT_GT(grey.r, 90);
    EXPECT_LT(grey.g, 140);
    ExpectInsideWindow(*settings->BtnSwitchOff);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SettingsScreenshotTest,
                         ::testing::Values(glm::ivec2(1080, 1920), glm::ivec2(1280, 720)),
                         rs_test::WindowSizeName);

}  // namespace
}  // namespace menu_test
