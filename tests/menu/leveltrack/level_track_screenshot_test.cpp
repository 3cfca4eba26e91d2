/*
 * Opens the level track in a real window, captures the picture and compares pixel colours, so that
 * a player can tell reached rows from locked ones by sight. Button positions come from the live
 * layout, and the picture is taken only after the popup is open.
 */
#include <cstdlib>

#include "menu/MenuWindowFixture.h"
#include "menu/leveltrack/LevelTrackFixture.h"
#include "platform/render/Image.h"

namespace menu_test {
namespace {

using LevelTrackScreenshotTest = MenuWindowTest;

// Sums the differences of red, green and blue and ignores alpha: (200, 100, 50) against (190, 110,
// 50) gives 20.
int Distance(const glm::ivec4& a, const glm::ivec4& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST_P(LevelTrackScreenshotTest, PressableAndLockedRowsDiffer) {
    rs::Screen::SetSize(GetParam().x, GetParam().y);
    ReturningProfile([](UserData& profile) {
        // Level 5 reaches the rows at 3 and 5 and leaves the one at 10 locked.
        profile.PlayerLevel = 5;
        profile.ListProboostItem = TrackRows({3, 5, 10});
    });
    OpenMenu();
    auto* group = rs::FindObjectOfType<PopupLevelSelect>();
    ASSERT_NE(group, nullptr);
    ASSERT_TRUE(Inside(*group->BtnProBoost->GetComponent<rs::RectTransform>()));
    ClickOn(*group->BtnProBoost);
    PopupProBoost* track = LevelTrackOf(*group);
    ASSERT_TRUE(track->gameObject()->activeSelf());
    const rs::Image picture = Capture("level_track");
    ASSERT_EQ(track->ListRows.size(), 3u);
    for (const auto& row : track->ListRows) {
        EXPECT_TRUE(Inside(*row->FreeBtn)) << row->IDItem;
        EXPECT_TRUE(Inside(*row->x2Btn)) << row->IDItem;
    }
    // A point of the lane's plate beside its amount, away from the text.
    const auto plate = [&](const rs::Button& lane) {
        const glm::vec2 size = Size(lane);
        // For a lane 200 wide this samples 80 left of the centre, 20 inside the edge.
        return PixelAt(picture, Centre(lane) + glm::vec2(-size.x * 0.4f, 0));
    };
    const glm::ivec4 reached = plate(*track->ListRows[0]->FreeBtn);
    const glm::ivec4 reachedToo = plate(*track->ListRows[1]->x1Btn);
    const glm::ivec4 locked = plate(*track->ListRows[2]->FreeBtn);
    EXPECT_LT(Distance(reached, reachedToo), 30);
    EXPECT_GT(Distance(reached, locked), 90)
        << "reached " << reached.r << "," << reached.g << "," << reached.b << " locked " << locked.r << ","
        << locked.g << "," << locked.b;
    // The reached plate is the orange of a pressable lane.
    EXPECT_GT(reached.r, 180);
    EXPECT_LT(reached.b, 100);
}

// Runs once in landscape and once in portrait, as the layout has to fit both.
INSTANTIATE_TEST_SUITE_P(Sizes, LevelTrackScreenshotTest,
                         testing::Values(glm::ivec2(1280, 720), glm::ivec2(1080, 1920)));

}  // namespace
}  // namespace menu_test
