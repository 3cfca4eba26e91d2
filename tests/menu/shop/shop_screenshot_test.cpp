/*
 * Draws the shop tab at two window sizes and checks both the state of its widgets and the pixels
 * of one captured picture. SetUp() stores the deals, the profile and the balances before it opens
 * the menu, because the tab is built from them, and then switches to the shop. The colour checks
 * compare samples or use wide limits in place of exact values, so small differences in rendering
 * do not fail them.
 */
#include <cstdlib>
#include <string>

#include "core/services/KeySave.h"
#include "core/services/Wallet.h"
#include "menu/MenuWindowFixture.h"
#include "menu/shop/CashShopControl.h"
#include "platform/data/SaveStore.h"

namespace menu_test {
namespace {

// The shop tab drawn through the real renderer, opened from the bottom bar with the mouse.
class ShopScreenshotTest : public MenuWindowTest {
protected:
    void SetUp() override {
        MenuWindowTest::SetUp();
        // A skip in the base SetUp() only returns from that function, so this one has to stop by
        // itself before it touches the menu.
        if (IsSkipped()) {
            return;
        }
        rs::Screen::SetSize(GetParam().x, GetParam().y);
        std::vector<DailyItemSave> deals(6);
        for (int slot = 0; slot < 6; ++slot) {
            DailyItemSave& deal = deals[static_cast<size_t>(slot)];
            deal.itemOrder = slot;
            // Slot 0 is the gem slot, even slots are resource bundles and odd slots are items.
            // Slots 3 and 5 are therefore of the same kind, one sold and one not, which the
            // brightness check relies on.
            deal.ItemType = slot == 0 ? 0 : slot % 2 == 0 ? 1 : 2;
            deal.value = slot == 0 ? 30 : deal.ItemType == 1 ? 5 : 1;
            deal.PriceNum = slot == 0 ? 0 : deal.ItemType == 1 ? 5000 : 85;
            deal.TypeRes = slot % 6;
            deal.DataItemOrder = slot;
            deal.IsSold = slot == 3;
        }
        rs::SaveStore::Default().SetString(CashShopControl::KeyListDealItem, CashShopControl::DealsJson(deals));
        // The menu tutorial done: its shop step would scroll the tab down to the gold chest.
        ReturningProfile([](UserData& profile) {
            profile.TutUi = true;
            profile.IsNewTutUi = true;
        });
        rs::SaveStore::Default().SetBool(KeySave::TutUi, true);
        // No normal key makes that card show its gem price, while three gold keys make the other
        // show a key price.
        Wallet::SetCurrency("keynomal", 0);
        Wallet::SetCurrency("keyvip", 3);
        Wallet::SetCurrency("gems", 500);
        OpenMenu();
        // Read after OpenMenu(), since the shop comes up with the menu.
        shop = CashShopControl::Instance.get();
        ASSERT_NE(shop, nullptr);
        ClickOn(*nav->ListButtonActive[0]);
        Seconds(0.5f);
    }
    // Adds up the three colour channels and leaves out alpha, which is enough to compare dark with
    // bright.
    static int Brightness(const glm::ivec4& pixel) { return pixel.r + pixel.g + pixel.b; }

    CashShopControl* shop = nullptr;
};

TEST_P(ShopScreenshotTest, TheShopTabShowsSixDealsOneSoldAndTheChestPricesByBalance) {
    ASSERT_EQ(nav->CurrentSceneNum, 0);
    ASSERT_EQ(shop->ListDailyTile.size(), 6u);
    const rs::Image picture = Capture("shop_tab");
    ASSERT_EQ(picture.width, GetParam().x);
    for (size_t slot = 0; slot < 6; ++slot) {
        const ItemDaily& tile = *shop->ListDailyTile[slot];
        EXPECT_TRUE(Inside(tile)) << "tile " << slot;
        EXPECT_EQ(tile.SoldObj->activeSelf(), slot == 3) << "tile " << slot;
    }
    // The sold marker darkens its tile's picture; an unsold tile of the same kind shows it bright.
    const ItemDaily& sold = *shop->ListDailyTile[3];
    const ItemDaily& open = *shop->ListDailyTile[5];
    // Both samples sit at the same relative point, 30 percent of the picture's height away from
    // its centre, so that like is compared with like.
    const glm::ivec4 soldPixel = PixelAt(picture, Centre(*sold.ItemThump) + glm::vec2(0, Size(*sold.ItemThump).y * 0.3f));
    const glm::ivec4 openPixel = PixelAt(picture, Centre(*open.ItemThump) + glm::vec2(0, Size(*open.ItemThump).y * 0.3f));
    // The sold tile must be less than half as bright: with an open sum of 600, anything below 300
    // passes.
    EXPECT_LT(Brightness(soldPixel) * 2, Brightness(openPixel)) << "sold " << soldPixel.r << "," << soldPixel.g << ","
                                                                << soldPixel.b;

    const CashShopView& view = *shop->View;
    ASSERT_TRUE(Inside(*view.NomalPriceIcon));
    ASSERT_TRUE(Inside(*view.VipPriceIcon));
    EXPECT_EQ(view.NomalPriceIcon->sprite->name, "gems") << "no normal key: the gem price";
    EXPECT_EQ(view.NomalPriceTxt->text, "80");
    EXPECT_EQ(view.VipPriceIcon->sprite->name, "keyvip");
    // One key is needed and three are held.
    EXPECT_EQ(view.VipPriceTxt->text, "1/3");
    // Each icon draws its own picture over the green of its button.
    const glm::ivec4 button = PixelAt(picture, Centre(*view.NomalChestBtn) + glm::vec2(Size(*view.NomalChestBtn).x * 0.4f, 0));
    for (const rs::UiImage* icon : {view.NomalPriceIcon.get(), view.VipPriceIcon.get()}) {
        const glm::ivec4 pixel = PixelAt(picture, Centre(*icon));
        // The differences of the three channels are added. Being off by 20 in each gives 60, which
        // is not yet enough.
        EXPECT_GT(std::abs(pixel.r - button.r) + std::abs(pixel.g - button.g) + std::abs(pixel.b - button.b), 60);
    }
    const glm::ivec4 gem = PixelAt(picture, Centre(*view.NomalPriceIcon));
    const glm::ivec4 key = PixelAt(picture, Centre(*view.VipPriceIcon));
    EXPECT_NE(gem, key) << "the gem and the gold key are different pictures";

    // The chest cards show their chests: a wooden front and a gold front, left of the lock.
    ASSERT_TRUE(Inside(*view.NomalPicture));
    ASSERT_TRUE(Inside(*view.VipPicture));
    EXPECT_EQ(view.NomalPicture->sprite->name, "chest_nomal");
    EXPECT_EQ(view.VipPicture->sprite->name, "chest_vip");
    const auto front = [&](const rs::UiImage& chest) {
        return PixelAt(picture, Centre(chest) - glm::vec2(Size(chest).x * 0.17f, 0));
    };
    const glm::ivec4 wood = front(*view.NomalPicture);
    // Wood must fall from red to green to blue by more than 25 each time and stay below 200 in
    // red. Gold must exceed 200 in red, so no single colour can pass both checks.
    EXPECT_TRUE(wood.r > wood.g + 25 && wood.g > wood.b + 25 && wood.r < 200)
        << "wood " << wood.r << "," << wood.g << "," << wood.b;
    const glm::ivec4 gold = front(*view.VipPicture);
    EXPECT_TRUE(gold.r > 200 && gold.g > 140 && gold.b < 90) << "gold " << gold.r << "," << gold.g << "," << gold.b;
    // Seven tenths of the width from the centre lies outside the chest picture, which ends at five
    // tenths, so this reads the card behind it.
    const glm::ivec4 card = PixelAt(picture, Centre(*view.NomalPicture) - glm::vec2(Size(*view.NomalPicture).x * 0.7f, 0));
    EXPECT_GT(std::abs(wood.r - card.r) + std::abs(wood.g - card.g) + std::abs(wood.b - card.b), 80)
        << "the chest stands out from its card";
}

// One tall and one wide window, so the Inside() checks cover both layouts.
INSTANTIATE_TEST_SUITE_P(Windows, ShopScreenshotTest, testing::Values(glm::ivec2(1080, 1920), glm::ivec2(1280, 720)),
                         [](const testing::TestParamInfo<glm::ivec2>& info) {
                             // Test names may hold only letters, digits and underscores, hence an
                             // x between the sizes, as in 1080x1920.
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
}  // namespace menu_test
