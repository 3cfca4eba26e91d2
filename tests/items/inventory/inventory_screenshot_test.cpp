#include <array>
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "InventoryTabFixture.h"
#include "support/OffscreenWindow.h"

namespace items_test {
namespace {

constexpr int kBackground = 0x1B2030;  // the preview camera's clear colour, the tab's own dark
constexpr std::array<int, 6> kRarityColours = {0x9E9E9E, 0x43A047, 0x1E88E5, 0x8E24AA, 0xFB8C00, 0xE53935};
constexpr int kBadge = 0xE53935;        // the merge button's badge
constexpr int kMergeButton = 0x8E24AA;  // the merge button itself
constexpr int kWarpBooster = 17;        // a catalogue entry outside the starter set

int Distance(const glm::ivec4& pixel, int colour) {
    return std::abs(pixel.r - ((colour >> 16) & 255)) + std::abs(pixel.g - ((colour >> 8) & 255)) +
           std::abs(pixel.b - (colour & 255));
}

// The equipment tab drawn through the real window and renderer at the size of the test's parameter.
class InventoryScreenshotTest : public rs_test::SizedOffscreenWindow<InventoryTabTest> {
protected:
    // How many pixels of the element's rectangle are near the colour.
    static int PixelsNear(const rs::Image& picture, const rs::Component& element, int colour) {
        int count = 0;
        const auto corners = element.GetComponent<rs::RectTransform>()->ScreenCorners();
        for (int y = static_cast<int>(corners[0].y) + 1; y < static_cast<int>(corners[2].y); ++y) {
            for (int x = static_cast<int>(corners[0].x) + 1; x < static_cast<int>(corners[2].x); ++x) {
                count += Distance(picture.Pixel(x, y), colour) < 40 ? 1 : 0;
            }
        }
        return count;
    }
    // How many pixels of the element's rectangle are near each rarity's frame colour.
    static std::array<int, 6> RarityPixels(const rs::Image& picture, const rs::Component& element) {
        std::array<int, 6> counts{};
        const auto corners = element.GetComponent<rs::RectTransform>()->ScreenCorners();
        for (int y = static_cast<int>(corners[0].y) + 1; y < static_cast<int>(corners[2].y); ++y) {
            for (int x = static_cast<int>(corners[0].x) + 1; x < static_cast<int>(corners[2].x); ++x) {
                const glm::ivec4 pixel = picture.Pixel(x, y);
                for (size_t rarity = 0; rarity < counts.size(); ++rarity) {
                    counts[rarity] += Distance(pixel, kRarityColours[rarity]) < 40 ? 1 : 0;
                }
            }
        }
        return counts;
    }
    static size_t Strongest(const std::array<int, 6>& counts) {
        return static_cast<size_t>(std::max_element(counts.begin(), counts.end()) - counts.begin());
    }
};

TEST_P(InventoryScreenshotTest, TheTabShowsTheTilesInSortOrderTheSlotsAndTheTank) {
    // One free item of each rarity, out of order.
    SeedList(StarterPlus({{14, 0}, {9, 3}, {7, 1}, {11, 5}, {13, 2}, {10, 4}}));
    OpenTab();
    Seconds(1.5f);  // the tank has scaled in
    EXPECT_FLOAT_EQ(tab->Totals->TankInfoWarp->localScale().x, 1) << "the totals' pulse is over";
    const rs::Image picture = Capture("inventory_tab");
    ASSERT_EQ(picture.width, GetParam().x);

    const std::vector<SingerItem*> tiles = Tiles();
    ASSERT_EQ(tiles.size(), 6u);
    for (size_t place = 0; place < 5; ++place) {  // the first row
        ASSERT_TRUE(Inside(Centre(*tiles[place]))) << "tile " << place;
        const std::array<int, 6> counts = RarityPixels(picture, *tiles[place]);
        const size_t rarity = 5 - place;  // DIVINE first, then one rarity lower each
        EXPECT_EQ(Strongest(counts), rarity) << "tile " << place << " shows the frame of rarity " << rarity;
        EXPECT_GT(counts[rarity], 20) << "tile " << place;
    }
    for (int type = 0; type < 6; ++type) {
        const EquipItem& slot = Slot(static_cast<EItemType>(type));
        ASSERT_TRUE(Inside(Centre(slot))) << "slot " << type;
        const std::array<int, 6> counts = RarityPixels(picture, slot);
        EXPECT_EQ(Strongest(counts), 0u) << "slot " << type << " shows its starter item's frame";
        EXPECT_GT(counts[0], 20) << "slot " << type;
    }
    // The tank shows through the window between the two slot columns.
    const glm::vec2 left = Centre(Slot(EItemType::Core));
    const glm::vec2 right = Centre(Slot(EItemType::Energy));
    const float reach = (right.x - left.x) / 4;
    int tank = 0;
    for (int y = static_cast<int>(left.y - reach); y < static_cast<int>(left.y + reach); ++y) {
        for (int x = static_cast<int>((left.x + right.x) / 2 - reach);
             x < static_cast<int>((left.x + right.x) / 2 + reach); ++x) {
            tank += Distance(picture.Pixel(x, y), kBackground) > 40 ? 1 : 0;
        }
    }
    EXPECT_GT(tank, 100) << "the tank model is drawn in the window";
}

// The badge on the merge button is drawn when a merge-all would merge: three free NOMAL copies.
TEST_P(InventoryScreenshotTest, TheMergeBadgeIsDrawnWhenAMergeAllIsReady) {
    SeedList(StarterPlus({{kWarpBooster, 0}, {kWarpBooster, 0}, {kWarpBooster, 0}}));
    OpenTab();
    Seconds(1.5f);
    ASSERT_TRUE(tab->MergeButton && tab->MergeNotiObj);
    ASSERT_TRUE(Shown(tab->MergeNotiObj.get())) << "the merge screen answers that a merge-all is ready";
    const rs::Image picture = Capture("inventory_tab_badge");
    ASSERT_EQ(picture.width, GetParam().x);

    const rs::Component& badge = *tab->MergeNotiObj->GetComponent<rs::RectTransform>();
    ASSERT_TRUE(Inside(Centre(badge)));
    ASSERT_TRUE(Inside(Centre(*tab->MergeButton)));
    const auto corners = badge.GetComponent<rs::RectTransform>()->ScreenCorners();
    const int inside = (static_cast<int>(corners[2].x) - static_cast<int>(corners[0].x) - 1) *
                       (static_cast<int>(corners[2].y) - static_cast<int>(corners[0].y) - 1);
    EXPECT_GT(PixelsNear(picture, badge, kBadge), inside / 2) << "the badge is drawn over the button";
    EXPECT_GT(PixelsNear(picture, *tab->MergeButton, kMergeButton), 20) << "on the merge button";
}

INSTANTIATE_TEST_SUITE_P(Sizes, InventoryScreenshotTest,
                         testing::Values(glm::ivec2(1280, 720), glm::ivec2(1080, 1920)),
                         rs_test::WindowSizeName);

}  // namespace
}  // namespace items_test
