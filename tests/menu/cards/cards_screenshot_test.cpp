/*
 * Draws the shop's product cards in an offscreen window and checks colours at chosen points of the
 * captured picture. SetUp prepares a returning profile, opens the menu and clicks the shop tab;
 * each test then scrolls to its card, captures one picture and samples it. Points are given as
 * fractions of an element's size, which keeps them valid in both window sizes. Colours are judged
 * by loose channel differences rather than exact values.
 */
#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/services/KeySave.h"
#include "menu/MenuWindowFixture.h"
#include "menu/cards/CardsFixture.h"
#include "menu/shop/CashShopControl.h"
#include "platform/data/SaveStore.h"

namespace menu_test {
namespace {

// The shop's product cards drawn through the real renderer, the tab opened with the mouse and
// scrolled to each card.
class CardsScreenshotTest : public MenuWindowTest {
protected:
    void SetUp() override {
        MenuWindowTest::SetUp();
        // When the window's own setup skips the test, the menu must not be opened, so this setup
        // ends here too.
        if (IsSkipped()) {
            return;
        }
        // The screen size is set before the menu opens, so that the menu is laid out for the
        // tested window from the start.
        rs::Screen::SetSize(GetParam().x, GetParam().y);
        ReturningProfile([](UserData& profile) {
            profile.TutUi = true;
            profile.IsNewTutUi = true;
            profile.LastUnlockChapter = 3;
        });
        // The tutorial flag is kept in the store as well as in the profile, so both are set before
        // the menu opens.
        rs::SaveStore::Default().SetBool(KeySave::TutUi, true);
        rs::SaveStore::Default().SetBool(KeySave::IsQueenShow, true);
        OpenMenu();
        shop = CashShopControl::Instance.get();
        ASSERT_NE(shop, nullptr);
        ClickOn(*nav->ListButtonActive[0]);
        // Half a second for the tab to settle before a test scrolls it.
        Seconds(0.5f);
    }
    // The sum of the three channel distances, from 0 for equal colours to 765 between black and
    // white; alpha is left out.
    static int Difference(const glm::ivec4& a, const glm::ivec4& b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
    // Each test compares green or red with both other channels, so grey and white pass neither,
    // however bright they are.
    static bool Greenish(const glm::ivec4& pixel) { return pixel.g > pixel.r + 40 && pixel.g > pixel.b + 40; }
    static bool Reddish(const glm::ivec4& pixel) { return pixel.r > pixel.g + 80 && pixel.r > pixel.b + 80; }
    void Show(const rs::Component& element) {
        ASSERT_TRUE(ScrollShopTo(*nav, element, [this] { Frames(1); }));
    }

    // Set by SetUp once the menu is open; it stays null when the test is skipped.
    CashShopControl* shop = nullptr;
};

TEST_P(CardsScreenshotTest, TheChapterCardShowsItsPictureRewardsAndPaging) {
    ASSERT_TRUE(shop->ChapterCard);
    const ShopChapterItem& card = *shop->ChapterCard;
    Show(card);
    const rs::Image picture = Capture("shop_chapter_card");
    for (const rs::Component* button : {static_cast<const rs::Component*>(card.BuyBtn.get()),
                                        static_cast<const rs::Component*>(card.NextBtn.get()),
                                        static_cast<const rs::Component*>(card.BackBtn.get())}) {
        EXPECT_TRUE(Inside(*button));
    }
    // The edge lies half the height from the centre, so 0.47 is a point just inside the card's
    // border.
    const glm::ivec4 frame = PixelAt(picture, Centre(card) + glm::vec2(0, Size(card).y * 0.47f));
    // Somewhere on the chapter's picture (its bright sun) stands far from the card's dark frame.
    int farthest = 0;
    // 45 points in a grid that reaches 0.4 of the width and height to each side of the centre; one
    // that differs strongly is enough, so the exact place of the bright spot does not matter.
    for (int column = -4; column <= 4; ++column) {
        for (int row = -2; row <= 2; ++row) {
            const glm::vec2 at =
                Centre(*card.BgItem) + Size(*card.BgItem) * glm::vec2(column / 10.0f, row / 5.0f);
            farthest = std::max(farthest, Difference(PixelAt(picture, at), frame));
        }
    }
    EXPECT_GT(farthest, 250) << "the chapter's picture is drawn on the card";
    // Sampled near the button's right end, away from the price text in its middle.
    EXPECT_TRUE(
        Greenish(PixelAt(picture, Centre(*card.BuyBtn) + glm::vec2(Size(*card.BuyBtn).x * 0.45f, 0))));
    EXPECT_EQ(card.CurrentPrice->text,
              rs::Store::Catalogue().InCategory("category chapter").front()->FirstPriceText());
}

TEST_P(CardsScreenshotTest, TheGemCardsShowTheirTagsFromTheSecondCardOn) {
    ASSERT_EQ(shop->ListGemCard.size(), 6u);
    Show(*shop->ListGemCard[0]);
    // The picture is taken at the position found for the last card. The first call shows that card
    // 0 can be reached as well, and the Inside check below demands that all six fit into this one
    // picture.
    Show(*shop->ListGemCard[5]);
    const rs::Image picture = Capture("shop_gem_cards");
    for (size_t i = 0; i < shop->ListGemCard.size(); ++i) {
        const GemPurchaseItem& card = *shop->ListGemCard[i];
        ASSERT_TRUE(Inside(card)) << "card " << i;
        // Where the tag sits: red on a tagged card, the card's blue where there is none.
        const glm::ivec4 tagSpot = PixelAt(
            picture, Centre(*card.AddPercent->GetComponent<rs::RectTransform>()) +
                         glm::vec2(Size(*card.AddPercent->GetComponent<rs::RectTransform>()).x * 0.4f, 0));
        EXPECT_EQ(Reddish(tagSpot), i != 0)
            << "card " << i << " " << tagSpot.r << "," << tagSpot.g << "," << tagSpot.b;
    }
}

TEST_P(CardsScreenshotTest, TheFreeCoinCardShowsItsFreeLabelInsteadOfAPrice) {
    ASSERT_FALSE(shop->ListCoinCard.empty());
    const CoinPurchaseItem& free = *shop->ListCoinCard[0];
    const CoinPurchaseItem& priced = *shop->ListCoinCard[1];
    Show(free);
    const rs::Image picture = Capture("shop_coin_cards");
    EXPECT_TRUE(Inside(free));
    EXPECT_TRUE(Inside(priced));
    const rs::RectTransform& label = *free.FreeTxt->GetComponent<rs::RectTransform>();
    EXPECT_TRUE(Greenish(PixelAt(picture, Centre(label) + glm::vec2(Size(label).x * 0.45f, 0))));
    // The same spot of a priced card is no green label.
    const glm::vec2 offset = Centre(label) - Centre(free);
    EXPECT_FALSE(Greenish(PixelAt(picture, Centre(priced) + offset + glm::vec2(Size(label).x * 0.45f, 0))));
}

INSTANTIATE_TEST_SUITE_P(Windows, CardsScreenshotTest,
                         testing::Values(glm::ivec2(1080, 1920), glm::ivec2(1280, 720)),
                         rs_test::WindowSizeName);

}  // namespace
}  // namespace menu_test
