/*
 * Draws the opened arena off screen and compares sampled pixels and projected positions with what
 * should be there, at one landscape and one portrait size. OpenFilledArena sets up fifteen records
 * with fixed powers, so the podium and the board order are known before the picture is taken.
 * Sample points are fractions of a widget's size measured from its centre, which lets the same
 * checks serve both window sizes.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "live/arena/ArenaFixture.h"
#include "platform/render/Camera.h"
#include "support/OffscreenWindow.h"

namespace live_test {
namespace {

constexpr int kArenaBackground = 0x1C2130;  // the arena panel's own dark
constexpr int kRowColour = 0x333D57;
constexpr int kDuelButton = 0x338C4D;
constexpr int kOwnRowMark = 0xD99926;

// Adds up the differences of red, green and blue and ignores alpha. Against kRowColour, which is
// 51, 61, 87, a pixel of 55, 61, 80 gives 4 + 0 + 7 = 11. The tests take less than 40 as a match
// and more than 60 as standing out.
int Distance(const glm::ivec4& pixel, int colour) {
    return std::abs(pixel.r - ((colour >> 16) & 255)) + std::abs(pixel.g - ((colour >> 8) & 255)) +
           std::abs(pixel.b - (colour & 255));
}

// The arena opened by the entry button and drawn through the real renderer at the test's size.
class ArenaScreenshotTest : public rs_test::SizedOffscreenWindow<ArenaTest> {
protected:
    void OpenFilledArena(const std::string& ownUid) {
        ArenaProfile();
        OpenMenuWithArena();
        // These three hold the highest powers and so fill the podium; their weapon tiers differ.
        std::vector<LeaderboarUserData> cache = {Record("a", 5, 9000, 2), Record("b", 5, 8000, 4),
                                                 Record("c", 5, 7000, 6)};
        std::vector<LeaderboarUserData> rest = Records(12, 5);
        for (size_t i = 0; i < rest.size(); ++i) {
            // Powers fall from 5000 to 4890, all below the 7000 of the third podium place.
            rest[i].PlayerPow = 5000 - 10 * static_cast<float>(i);
            cache.push_back(rest[i]);
        }
        // Index 3 is the strongest record below the podium, so the given id ends up fourth on the
        // board.
        cache[3].Uid = ownUid;
        FillCache(cache);
        ASSERT_TRUE(Inside(*arena->ShowDuelBtn));
        OpenArena();
        ASSERT_TRUE(arena->ArenaPopup->activeSelf());
    }
    // Pixels of a square around the point that stand out from the colour.
    static int PixelsAwayFrom(const rs::Image& picture, glm::vec2 point, int half, int colour) {
        int count = 0;
        for (int y = static_cast<int>(point.y) - half; y <= static_cast<int>(point.y) + half; ++y) {
            for (int x = static_cast<int>(point.x) - half; x <= static_cast<int>(point.x) + half; ++x) {
                // Points beyond the picture's edge are skipped and so count as not standing out.
                if (x >= 0 && y >= 0 && x < picture.width && y < picture.height) {
                    count += Distance(picture.Pixel(x, y), colour) > 60 ? 1 : 0;
                }
            }
        }
        return count;
    }
};

TEST_P(ArenaScreenshotTest, SixDuelRowsAndThreePodiumTanksOverThePanel) {
    OpenFilledArena("someone");
    Seconds(0.5f);
    const std::vector<DuelItem*> rows = DuelRows();
    ASSERT_EQ(rows.size(), 6u);
    const rs::Image picture = Capture("arena");
    for (const DuelItem* row : rows) {
        ASSERT_TRUE(Inside(*row->DuelBtn)) << "the duel button is inside the window";
        // The edge of the row lies at 0.5 of its size from the centre, so 0.42 is still inside it,
        // at a place where the plain row colour is expected.
        EXPECT_LT(Distance(PixelAt(picture, Centre(*row) + Size(*row) * glm::vec2(0.1f, 0.42f)), kRowColour),
                  40);
        EXPECT_LT(
            Distance(PixelAt(picture, Centre(*row->DuelBtn) + Size(*row->DuelBtn) * glm::vec2(0.42f, 0.4f)),
                     kDuelButton),
            40);
    }
    const rs::Camera* camera = arena->TankModelWarp->GetComponentInChildren<rs::Camera>();
    ASSERT_NE(camera, nullptr);
    int tanks = 0;
    for (rs::Transform* child : arena->warpTankModel->children()) {
        if (child->gameObject()->GetComponent<TankModel>() == nullptr) {
            continue;
        }
        ++tanks;
        // The point is raised by 0.4 so that it falls on the tank's body and not at its base.
        const glm::vec3 screen = camera->WorldToScreenPoint(child->position() + glm::vec3(0, 0.4f, 0));
        ASSERT_TRUE(Inside(glm::vec2(screen))) << "the podium tank stands inside the window";
        // Corner 0 serves as the lower left and corner 2 as the upper right in the comparison
        // below.
        const auto podium = arena->Top3InfoPrefab->GetComponent<rs::RectTransform>()->ScreenCorners();
        EXPECT_TRUE(screen.x > podium[0].x && screen.x < podium[2].x && screen.y > podium[0].y &&
                    screen.y < podium[2].y)
            << "the tank stands on the podium, above the duel list";
        // The square grows with the picture: a height of 720 gives half = 9 and 19 * 19 = 361
        // pixels, of which more than 120 must differ from the background. A height of 1920 gives
        // half = 24.
        const int half = std::max(4, picture.height / 80);
        const int square = (2 * half + 1) * (2 * half + 1);
        EXPECT_GT(PixelsAwayFrom(picture, glm::vec2(screen), half, kArenaBackground), square / 3)
            << "the tank model is drawn over the arena panel at " << screen.x << "," << screen.y;
    }
    EXPECT_EQ(tanks, 3);
}

TEST_P(ArenaScreenshotTest, TheLeaderboardMarksTheOwnRow) {
    OpenFilledArena("player-b");
    ClickOn(*arena->ShowLeaderboardBtn);
    Seconds(0.8f);
    ASSERT_TRUE(arena->Top50Popup->activeSelf());
    const std::vector<LeaderboardItem*> rows = BoardRows();
    ASSERT_GE(rows.size(), 6u);
    const rs::Image picture = Capture("arena_board");
    // Six rows are enough to include the own row at index 3 and unmarked ones on both sides of it.
    for (size_t i = 0; i < 6; ++i) {
        const LeaderboardItem& row = *rows[i];
        ASSERT_TRUE(Inside(row)) << i;
        const glm::ivec4 pixel = PixelAt(picture, Centre(row) + Size(row) * glm::vec2(0.15f, 0.42f));
        if (row.LbUserData.Uid == "player-b") {
            EXPECT_LT(Distance(pixel, kOwnRowMark), 40) << "the own row is marked";
        } else {
            EXPECT_LT(Distance(pixel, kRowColour), 40) << "row " << i << " is not marked";
        }
    }
    EXPECT_EQ(rows[3]->LbUserData.Uid, "player-b");
}

INSTANTIATE_TEST_SUITE_P(Sizes, ArenaScreenshotTest,
                         testing::Values(glm::ivec2(1280, 720), glm::ivec2(1080, 1920)),
                         rs_test::WindowSizeName);

}  // namespace
}  // namespace live_test
