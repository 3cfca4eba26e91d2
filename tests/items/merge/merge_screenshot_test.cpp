#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "MergeFixture.h"
#include "support/OffscreenWindow.h"

namespace items_test {
namespace {

// The merge screen drawn through the real window and renderer (offscreen driver, hidden window)
// at the size of the test's parameter, with a base and one material chosen by mouse; the
// pictures are written next to the tests.
class MergeScreenshotTest : public rs_test::SizedOffscreenWindow<MergeTest> {
protected:
    // Whether most points around the element's centre show its colour.
    static bool ShowsColour(const rs::Image& picture, const rs::Component& element, const glm::vec3& colour) {
        const auto corners = element.GetComponent<rs::RectTransform>()->ScreenCorners();
        const glm::vec2 centre = (corners[0] + corners[2]) * 0.5f;
        const glm::vec2 size = corners[2] - corners[0];
        int near = 0;
        int samples = 0;
        for (float x = -0.4f; x <= 0.41f; x += 0.2f) {
            for (float y = -0.4f; y <= 0.41f; y += 0.2f) {
                const glm::vec2 point = centre + size * glm::vec2(x, y);
                const glm::ivec4 pixel = picture.Pixel(static_cast<int>(point.x), static_cast<int>(point.y));
                near += std::abs(pixel.r - colour.r) < 30 && std::abs(pixel.g - colour.g) < 30 &&
                        std::abs(pixel.b - colour.b) < 30;
                ++samples;
            }
        }
        return near * 2 >= samples;
    }

    // Pixels inside the element's rectangle that pass the test.
    template <class Test>
    static int CountIn(const rs::Image& picture, const rs::Component& element, Test test) {
        const auto corners = element.GetComponent<rs::RectTransform>()->ScreenCorners();
        const glm::vec2 low = glm::min(corners[0], corners[2]);
        const glm::vec2 high = glm::max(corners[0], corners[2]);
        int count = 0;
        for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
            for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
                count += test(picture.Pixel(x, y)) ? 1 : 0;
            }
        }
        return count;
    }
};

TEST_P(MergeScreenshotTest, ABaseAndAMaterialChosenShowTheSlotsAndTheButtonsInsideTheWindow) {
    SeedItems({{kWarpBooster, 0, 3},
               {kWarpBooster, 0},
               {kWarpBooster, 0},
               {kScrapShield, 2},
               {kAegisShield, 1},
               {kScrapCore, 0},
               {kScrapCore, 0},
               {kScrapCore, 0}});
    ASSERT_NE(OpenScreen(), nullptr);
    ASSERT_TRUE(Shown(screen->MergeAllBtnObject.get())) << "three free Scrap Cores can merge";
    for (const int orderId : {0, 1}) {
        const glm::vec2 centre = Centre(*ListTile(orderId));
        ASSERT_TRUE(Inside(centre)) << "tile " << orderId << " at " << centre.x << ", " << centre.y;
        ClickTile(orderId);
    }
    ASSERT_EQ(screen->SelectItem.size(), 2u);
    Frames(5);
    const rs::Image picture = Capture("merge_screen");
    ASSERT_EQ(picture.width, GetParam().x);
    ASSERT_EQ(picture.height, GetParam().y);

    for (const rs::Component* button :
         {static_cast<const rs::Component*>(screen->BtnCancel.get()),
          static_cast<const rs::Component*>(screen->BtnClose.get()),
          static_cast<const rs::Component*>(screen->MergeAllBtnObject->GetComponent<rs::Button>())}) {
        const glm::vec2 centre = Centre(*button);
        EXPECT_TRUE(Inside(centre)) << button->gameObject()->name() << " at " << centre.x << ", " << centre.y;
    }
    EXPECT_TRUE(ShowsColour(picture, *screen->BtnCancel, {115, 122, 140})) << "the cancel button is drawn";
    EXPECT_TRUE(ShowsColour(picture, *screen->BtnClose, {204, 64, 64})) << "the close button is drawn";
    // The frames: the base's and the taken material's NOMAL frames are drawn whole, the result
    // shows the GOOD frame, the material still missing is a faint placeholder.
    const auto bright = [](const glm::ivec4& p) { return p.r > 150 && p.g > 150 && p.b > 150; };
    const auto green = [](const glm::ivec4& p) { return p.g > p.r + 50 && p.g > p.b + 50; };
    const int material = CountIn(picture, *screen->ListMergeItem[2], bright);
    EXPECT_GT(CountIn(picture, *screen->ListMergeItem[0], bright), material / 2) << "the base's frame";
    EXPECT_LT(CountIn(picture, *screen->ListMergeItem[3], bright), material / 2)
        << "the placeholder is faint";
    EXPECT_GT(CountIn(picture, *screen->ListMergeItem[1], green), material / 2) << "the result's GOOD frame";
}

INSTANTIATE_TEST_SUITE_P(Windows, MergeScreenshotTest,
                         testing::Values(glm::ivec2(1280, 720), glm::ivec2(1080, 1920)),
                         rs_test::WindowSizeName);

}  // namespace
}  // namespace items_test
