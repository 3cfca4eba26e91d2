/*
 * Draws the login calendar popup in an offscreen window and reads single pixels of the picture to
 * check which tiles glow and which are ticked. The saved start date and collected flags are
 * written first, then the menu is opened, the popup is opened with a mouse click and the picture
 * is captured. Sample points come from the screen corners of the live UI elements, so the same
 * checks hold in a landscape and a portrait window.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "menu/calendar/CalendarFixture.h"
#include "support/OffscreenWindow.h"

namespace menu_test {
namespace {

// The calendar popup drawn through the real renderer on the offscreen driver, opened from the
// menu with the mouse; the pictures are written next to the tests.
class CalendarScreenshotTest : public rs_test::SizedOffscreenWindow<CalendarTest> {
protected:
    // A point in the band between the glow's top edge and the tile's: lit only while it glows.
    static glm::vec2 GlowBand(const DailyGiftItem& tile) {
        const auto glow = tile.ActiveImage->GetComponent<rs::RectTransform>()->ScreenCorners();
        const auto bg = tile.BgItem->GetComponent<rs::RectTransform>()->ScreenCorners();
        // Screen y grows upwards here, so the larger y of the two left corners is the top edge.
        const float glowTop = std::max(glow[0].y, glow[1].y);
        const float bgTop = std::max(bg[0].y, bg[1].y);
        return {Centre(*tile.BgItem->GetComponent<rs::RectTransform>()).x, (glowTop + bgTop) * 0.5f};
    }
    // A point inside the tick, a fifth of its size in from its upper-left corner.
    static glm::vec2 TickPoint(const DailyGiftItem& tile) {
        const auto tick = tile.checkObject->GetComponent<rs::RectTransform>()->ScreenCorners();
        return tick[1] + (tick[3] - tick[1]) * 0.2f;
    }
    // The glow needs red above 200 and the tick needs red below 120, so no pixel can count as
    // both.
    static bool Glowing(const glm::ivec4& pixel) { return pixel.r > 200 && pixel.g > 150 && pixel.b < 120; }
    static bool Ticked(const glm::ivec4& pixel) { return pixel.g > 150 && pixel.r < 120 && pixel.b < 150; }
};

TEST_P(CalendarScreenshotTest, DayThreeWithTileZeroCollectedGlowsOnTilesOneAndTwo) {
    rs::SaveStore& store = rs::SaveStore::Default();
    std::vector<bool> flags(14, false);
    flags[0] = true;
    store.SetBoolList(DailyRewardControl::KeyDay14, flags);
    // 49 hours back is cut to 2 whole days, which opens tiles 0 to 2. Both values must be stored
    // before the menu opens, because the calendar reads them while it is built.
    store.SetDateTime(DailyRewardControl::KeyDatePlay, now.AddDays(-2).AddHours(-1));
    OpenCalendarMenu();
    const rs::GameObject* button = calendar->DailyNotiObject->transform()->parent()->gameObject();
    const auto buttonCorners = button->GetComponent<rs::RectTransform>()->ScreenCorners();
    for (const glm::vec2& corner : buttonCorners) {
        EXPECT_TRUE(corner.x >= 0 && corner.y >= 0 && corner.x <= GetParam().x && corner.y <= GetParam().y)
            << "the calendar button lies inside the window";
    }
    ClickOn(*button);
    ASSERT_TRUE(calendar->gameObject()->activeInHierarchy());
    Frames(10);
    ASSERT_EQ(calendar->ListSpawnedItem.size(), 14u);

    const rs::Image picture = Capture("calendar_day3");
    ASSERT_EQ(picture.width, GetParam().x);

    const auto& tiles = calendar->ListSpawnedItem;
    for (int i : {1, 2}) {
        const glm::ivec4 pixel = PixelAt(picture, GlowBand(*tiles[i]));
        EXPECT_TRUE(Glowing(pixel)) << "tile " << i << " glows: " << pixel.r << "," << pixel.g << ","
                                    << pixel.b;
    }
    // The two ways to be without a glow: tile 0 is open but already collected, and tile 3 stays
    // closed until 72 hours have passed.
    for (int i : {0, 3}) {
        const glm::ivec4 pixel = PixelAt(picture, GlowBand(*tiles[i]));
        EXPECT_FALSE(Glowing(pixel)) << "tile " << i << " does not glow: " << pixel.r << "," << pixel.g << ","
                                     << pixel.b;
    }
    const glm::ivec4 tick = PixelAt(picture, TickPoint(*tiles[0]));
    EXPECT_TRUE(Ticked(tick)) << "tile 0 is ticked: " << tick.r << "," << tick.g << "," << tick.b;
    // The same relative point on an uncollected tile, so the check of tile 0 cannot pass on a
    // colour that both tiles share.
    const glm::ivec4 open = PixelAt(picture, TickPoint(*tiles[1]));
    EXPECT_FALSE(Ticked(open)) << "tile 1 is not ticked: " << open.r << "," << open.g << "," << open.b;
    const auto close = calendar->transform()
                           ->Find("Window/CloseBtn")
                           ->gameObject()
                           ->GetComponent<rs::RectTransform>()
                           ->ScreenCorners();
    for (const glm::vec2& corner : close) {
        EXPECT_TRUE(corner.x >= 0 && corner.y >= 0 && corner.x <= GetParam().x && corner.y <= GetParam().y)
            << "the close button lies inside the window";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, CalendarScreenshotTest,
                         testing::Values(glm::ivec2(1280, 720), glm::ivec2(1080, 1920)),
                         rs_test::WindowSizeName);

}  // namespace
}  // namespace menu_test
