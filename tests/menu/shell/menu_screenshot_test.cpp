/*
 * Opens the menu at two window sizes, captures it as a picture and judges the drawn pixels by
 * colour. Setup gives both tests the same returning profile, chapter and balances. The helpers
 * turn an element's place on screen into sample points in the picture, and the tests count how
 * many points match a colour, so some points may land on lettering or an edge. Object state, such
 * as the current card or an active panel, is checked beside the pixels. Each capture comes after a
 * wait of 0.8 seconds of menu time.
 */
#include <algorithm>
#include <cstdlib>

#include "core/services/ItemEnums.h"
#include "core/services/Wallet.h"
#include "items/inventory/InventoryTab.h"
#include "menu/MenuWindowFixture.h"
#include "menu/chapters/ButtonChapter.h"

namespace menu_test {
namespace {

class MenuScreenshotTest : public MenuWindowTest {
protected:
    void SetUp() override {
        MenuWindowTest::SetUp();
        // A skip raised in the base setup only returns from that function, so without this check
        // the rest of the setup would still run.
        if (IsSkipped()) {
            return;
        }
        ReturningProfile([](UserData& profile) {
            // Chapter 3 is both the last unlocked and the selected one, so the home tab starts on
            // an unlocked card and a single press of Next reaches a locked one.
            profile.LastUnlockChapter = 3;
            profile.CurrentSelectChapter = 3;
            profile.PlayerExp = 1600;
        });
        Wallet::SetCurrency("coins", 15500);
        Wallet::SetCurrency("gems", 320);
        // Past chapter 2 the rescue introduction shows once; seen already, it covers nothing here.
        rs::SaveStore::Default().SetBool(KeySave::IsQueenShow, true);
        OpenMenu();
        Seconds(0.8f);
    }
    // Compares red, green and blue one by one and ignores alpha. The limit itself is excluded: at
    // tolerance 40, a red of 90 matches 51 but 91 does not.
    static bool Near(const glm::ivec4& pixel, const glm::ivec3& colour, int tolerance = 40) {
        return std::abs(pixel.r - colour.r) < tolerance && std::abs(pixel.g - colour.g) < tolerance &&
               std::abs(pixel.b - colour.b) < tolerance;
    }
    // How many of a 5 x 5 grid of points over the middle of the element show the colour.
    static int Showing(const rs::Image& picture, const rs::Component& element, const glm::ivec3& colour,
                       float spread = 0.6f) {
        int shown = 0;
        for (int i = -2; i <= 2; ++i) {
            for (int j = -2; j <= 2; ++j) {
                // The indexes run from -2 to 2, so the outer points lie spread / 2 of the size
                // from the centre. At the default 0.6 that is 30 percent to each side, with
                // neighbours 15 percent apart, which keeps the samples off the element's border.
                const glm::vec2 point = Centre(element) + Size(element) * glm::vec2(i, j) * (spread / 4);
                shown += Near(PixelAt(picture, point), colour);
            }
        }
        return shown;
    }
    // The brightest colour on the card's frame, going down from its top edge.
    glm::ivec4 FrameColour(const rs::Image& picture, const ButtonChapter& card) const {
        const auto corners = card.GetComponent<rs::RectTransform>()->ScreenCorners();
        // The search depth grows with the card but never falls below 7 pixels: a card 1500 pixels
        // high is searched 10.5 pixels down, one 600 high still 7.
        const float scale = Size(card).y / 1000;
        glm::ivec4 best(0);
        for (float down = 0.5f; down <= 7.0f * std::max(scale, 1.0f); down += 0.5f) {
            const glm::ivec4 pixel =
                PixelAt(picture, {(corners[0].x + corners[2].x) / 2, corners[2].y - down});
            // Brightness is the plain sum of the three channels. The strict comparison keeps the
            // sample nearest the edge on a tie, and a column that is black throughout returns
            // zero.
            if (pixel.r + pixel.g + pixel.b > best.r + best.g + best.b) {
                best = pixel;
            }
        }
        return best;
    }
};

TEST_P(MenuScreenshotTest, TheHomeTabShowsTheBalancesTheHighlightTheCardAndPlay) {
    const rs::Image picture = Capture("menu_home");
    // The sample points are computed in window pixels, so they only fit a picture of exactly the
    // window's size.
    ASSERT_EQ(picture.width, GetParam().x);
    ASSERT_EQ(picture.height, GetParam().y);

    const rs::Component& coinIcon =
        *topBar->CoinText->transform()->parent()->Find("Icon")->gameObject()->GetComponent<rs::UiImage>();
    ASSERT_TRUE(Inside(coinIcon));
    // The coin's gold around its glyph.
    int gold = 0;
    // Eight directions in radians, roughly 45 degrees apart. Sampling on a ring a third of the
    // icon's size from its centre goes round the glyph, and six matches of eight are enough.
    for (const float angle : {0.0f, 1.57f, 3.14f, 4.71f, 0.78f, 2.35f, 3.92f, 5.5f}) {
        const glm::vec2 point =
            Centre(coinIcon) + Size(coinIcon) * 0.33f * glm::vec2(std::cos(angle), std::sin(angle));
        // Two shades of gold are accepted, and the "or" counts a point once even if it is near
        // both.
        gold += Near(PixelAt(picture, point), {242, 176, 30}, 50) ||
                Near(PixelAt(picture, point), {183, 119, 11}, 50);
    }
    EXPECT_GE(gold, 6) << "points of the coin icon showing its gold";
    EXPECT_EQ(topBar->CoinText->text, "15,50K");

    // The highlight stands behind tab 2 only: its sides show warm, tab 3's place shows the bar.
    const rs::RectTransform& highlight = *nav->ActiveNav;
    // The highlight ends at half its width from the centre, so 0.45 lands just inside its right
    // edge, clear of what is drawn in the middle of the tab. The same offset from tab 3 makes the
    // two samples comparable.
    const glm::vec2 side = Centre(highlight) + glm::vec2(Size(highlight).x * 0.45f, 0);
    const rs::Component& tab3 = *nav->ListButtonActive[3]->GetComponent<rs::RectTransform>();
    const glm::vec2 elsewhere = Centre(tab3) + glm::vec2(Size(highlight).x * 0.45f, 0);
    const glm::ivec3 warm(104, 88, 51);
    EXPECT_TRUE(Near(PixelAt(picture, side), warm, 30)) << "the highlight beside tab 2";
    EXPECT_FALSE(Near(PixelAt(picture, elsewhere), warm, 30)) << "no highlight beside tab 3";
    EXPECT_NEAR(Centre(highlight).x, Centre(*nav->ListButtonActive[2]->GetComponent<rs::RectTransform>()).x,
                2);

    // The unlocked card's gold frame.
    const glm::ivec4 unlocked = FrameColour(picture, *chapters->currentCard());
    // Gold has far more red than blue, while grey has nearly equal amounts. The locked card below
    // is judged by the same difference.
    EXPECT_GT(unlocked.r - unlocked.b, 80) << unlocked.r << "," << unlocked.g << "," << unlocked.b;

    const rs::Button& play = *chapters->PlayBtn;
    ASSERT_TRUE(Inside(play)) << "the Play button lies inside the window";
    // At least 18 of the 25 grid points must be green, which leaves up to seven for lettering.
    EXPECT_GE(Showing(picture, play, {51, 140, 77}), 18) << "the Play button's green";

    // Next shows chapter 4, locked: a grey frame and no Play.
    ClickOn(*chapters->NextBtn);
    Seconds(0.8f);
    ASSERT_EQ(chapters->currentCard()->CurrentChapter, 4);
    const rs::Image locked = Capture("menu_home_locked");
    const glm::ivec4 grey = FrameColour(locked, *chapters->currentCard());
    EXPECT_LT(std::abs(grey.r - grey.b), 40) << grey.r << "," << grey.g << "," << grey.b;
    EXPECT_GT(std::abs(unlocked.r - grey.r) + std::abs(unlocked.b - grey.b), 80) << "the two frames differ";
    // The same screen area is sampled again, whatever is drawn there now. Up to two chance matches
    // are allowed.
    EXPECT_LT(Showing(locked, play, {51, 140, 77}), 3) << "no Play on a locked chapter";
}

TEST_P(MenuScreenshotTest, TheEquipmentTabShowsTheInventoryAndTheTank) {
    ClickOn(*nav->ListButtonActive[1]);
    Seconds(0.8f);
    const rs::Image picture = Capture("menu_equipment");
    ASSERT_NE(InventoryTab::_instance.get(), nullptr);
    EXPECT_TRUE(InventoryTab::_instance->gameObject()->activeInHierarchy());
    EXPECT_TRUE(nav->Tank3DObj->activeInHierarchy());
    EXPECT_FALSE(chapters->gameObject()->activeInHierarchy());
    const glm::vec2 middle(GetParam().x / 2.0f, GetParam().y / 2.0f);
    EXPECT_FALSE(Near(PixelAt(picture, middle), {51, 140, 77})) << "the home tab's Play is gone";
    // The tank model shows between the two slot columns.
    const InventoryTab& tab = *InventoryTab::_instance;
    ASSERT_GE(tab.ListEquipItem.size(), 5u);
    const glm::vec2 left = Centre(*tab.ListEquipItem[static_cast<size_t>(EItemType::Core)]);
    const glm::vec2 right = Centre(*tab.ListEquipItem[static_cast<size_t>(EItemType::Energy)]);
    // A quarter of the distance between the columns sets the size of the scan. With slots 800
    // pixels apart, reach is 200 and a square of 400 by 400 is searched, level with the Core slot
    // and centred on the window.
    const float reach = (right.x - left.x) / 4;
    // The reference colour is taken three reaches away from the slot's row, outside the scanned
    // rows, which extend only one reach to either side.
    const glm::ivec4 background = PixelAt(picture, {left.x + reach, left.y + 3 * reach});
    int tank = 0;
    for (int y = static_cast<int>(left.y - reach); y < static_cast<int>(left.y + reach); ++y) {
        for (int x = static_cast<int>(middle.x - reach); x < static_cast<int>(middle.x + reach); ++x) {
            const glm::ivec4 pixel = picture.Pixel(x, y);
            // A pixel counts as the model when its three channel differences add up to more than
            // 40; differences of 20, 15 and 5 do not count.
            tank += std::abs(pixel.r - background.r) + std::abs(pixel.g - background.g) +
                        std::abs(pixel.b - background.b) >
                    40;
        }
    }
    EXPECT_GT(tank, 50) << "the tank model is drawn in the tab's window";
}

INSTANTIATE_TEST_SUITE_P(Windows, MenuScreenshotTest,
                         testing::Values(glm::ivec2(1080, 1920), glm::ivec2(1280, 720)),
                         [](const testing::TestParamInfo<glm::ivec2>& info) {
                             // Gives names such as 1080x1920. Test names may hold only letters,
                             // digits and underscores, so the sizes are joined with an x.
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
}  // namespace menu_test
