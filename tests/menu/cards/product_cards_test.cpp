/*
 * Tests the chapter, gem and coin cards of the shop: what they show, how the chapter card pages,
 * and what a purchase or a free take pays. A test that needs its own products replaces a category
 * of the shared catalogue before the shop opens, because the cards are built from it; the override
 * puts the shipped products back when the test ends. Purchases run through a local store provider
 * with a chosen outcome. Their effect is measured as the change in balances together with the
 * number of purchase notices, so a double payment is noticed as well as a missing one.
 */
#include <string>
#include <vector>

#include "core/framework/hooks/HookSlot.h"
#include "core/services/ETaskType.h"
#include "items/service/CloudAutoSave.h"
#include "menu/cards/CardsFixture.h"
#include "platform/data/DateTime.h"
#include "platform/data/TimeSpan.h"
#include "platform/ui/Button.h"

namespace menu_test {
namespace {

constexpr const char* kChapter = "category chapter";

// The chapter card after the first build and each paging step ('n' next, 'b' back).
struct ChapterCase {
    const char* name;
    // How many packs the player may see, counted from the first; more than the catalogue holds is
    // allowed.
    int lastUnlock;
    // One entry for each pack in the catalogue: 0 can be bought, any other type reads as sold.
    std::vector<int> packTypes;
    std::string steps;
    std::vector<std::string> shown;  // the pack on the card at the first build and after each step
    // Whether the next and back buttons are shown, which takes more than one visible pack.
    bool paging;
};

class ChapterPackCardTest : public CardsTest, public testing::WithParamInterface<ChapterCase> {};

TEST_P(ChapterPackCardTest, PagesThroughTheUnlockedPacks) {
    const ChapterCase& c = GetParam();
    // Must outlive the shop's use of the replaced products, so it is held for the whole test.
    CatalogueOverride catalogue;
    std::vector<rs::StoreProduct> packs;
    for (size_t i = 0; i < c.packTypes.size(); ++i) {
        // The amounts are 100 gems, 200 coins and 3 gold keys. Pack i gets the picture chapter_i,
        // so the sprite's name tells later which pack is drawn.
        packs.push_back(Product(kChapter, "pack_" + std::to_string(i + 1), c.packTypes[i], {100, 200, 3}));
        packs.back().Icon = "chapter_" + std::to_string(i);
    }
    // Must come before the shop opens, as the first card is built then.
    catalogue.Replace(kChapter, packs);
    OpenShopWithChapter(c.lastUnlock);
    ASSERT_TRUE(shop->ChapterCard);
    ShowInShop(*shop->ChapterCard);
    std::vector<std::string> shown{shop->ChapterCard->ProductID};
    for (const char step : c.steps) {
        // The card is fetched again for each step, because the shop may put a new one in its place
        // after a click.
        ShopChapterItem* card = shop->ChapterCard.get();
        ASSERT_TRUE(card->NextBtn->gameObject()->activeInHierarchy());
        ClickOn(step == 'n' ? *card->NextBtn : *card->BackBtn);
        ASSERT_TRUE(shop->ChapterCard);
        shown.push_back(shop->ChapterCard->ProductID);
    }
    EXPECT_EQ(shown, c.shown);
    const ShopChapterItem& card = *shop->ChapterCard;
    ASSERT_NE(card.BgItem->sprite, nullptr);
    EXPECT_EQ(card.BgItem->sprite->name, "chapter_" + std::to_string(shop->CurrentChapterSelect))
        << "the shown pack's own picture, also once the tab has been opened";
    // activeSelf reads the button's own switch, so the result does not depend on whether the tab
    // around it is active.
    EXPECT_EQ(card.NextBtn->gameObject()->activeSelf(), c.paging);
    EXPECT_EQ(card.BackBtn->gameObject()->activeSelf(), c.paging);
    EXPECT_EQ(card.ChapterPackName->text,
              "Chapter " + std::to_string(shop->CurrentChapterSelect + 1) + " Pack");
    // The expected price follows the pack that is shown last, not the one the test began with.
    const int shownType = c.packTypes[static_cast<size_t>(shop->CurrentChapterSelect)];
    EXPECT_EQ(card.CurrentPrice->text, shownType == 0 ? "$1.99" : "[SOLD]");
    EXPECT_EQ(card.BuyBtn->IsInteractable(), shownType == 0);
}

// In the first case 3 of 5 packs are unlocked: three steps forward go 1, 2, 3 and wrap to 1, and
// one step back wraps to 3. With 5 unlocked but only 2 packs, the paging wraps after the second.
// In the types 1, 0, 0 the first pack is sold, so the card opens on pack_2, yet going back still
// reaches pack_1 and shows it as sold.
INSTANTIATE_TEST_SUITE_P(
    Cards, ChapterPackCardTest,
    testing::Values(
        ChapterCase{"ThreeOfFiveWrapBothWays",
                    3,
                    {0, 0, 0, 0, 0},
                    "nnnb",
                    {"pack_1", "pack_2", "pack_3", "pack_1", "pack_3"},
                    true},
        ChapterCase{"BackOnTheFirstShowsTheThird", 3, {0, 0, 0, 0, 0}, "b", {"pack_1", "pack_3"}, true},
        ChapterCase{"ChapterOneHasNoPaging", 1, {0, 0, 0}, "", {"pack_1"}, false},
        ChapterCase{"UnlockPastThePacksShowsThemAll", 5, {0, 0}, "nn", {"pack_1", "pack_2", "pack_1"}, true},
        ChapterCase{"FirstBuildOnTheFirstOpenPack", 3, {1, 0, 0}, "", {"pack_2"}, true},
        ChapterCase{"AnOtherTypeReadsSold", 3, {1, 0, 0}, "b", {"pack_2", "pack_1"}, true}),
    [](const testing::TestParamInfo<ChapterCase>& info) { return std::string(info.param.name); });

TEST_F(CardsTest, APackWithThreeRewardsListsTheLastTwo) {
    CatalogueOverride catalogue;
    // The rewards are 350 gems, 10000 coins and 2 gold keys, in that order; the card's list is to
    // leave out the first, the gems.
    catalogue.Replace(kChapter, {Product(kChapter, "pack_1", 0, {350, 10000, 2})});
    OpenShopWithChapter(1);
    ASSERT_TRUE(shop->ChapterCard);
    const ShopChapterItem& card = *shop->ChapterCard;
    std::vector<std::pair<std::string, std::string>> rows;
    for (const rs::Transform* row : card.ItemListParrent->transform()->children()) {
        // Only rows that are switched on count as listed. Child 0 of a row holds the icon and
        // child 1 the amount.
        if (row->gameObject()->activeSelf()) {
            rows.emplace_back(row->GetChild(0)->gameObject()->GetComponent<rs::UiImage>()->sprite->name,
                              row->GetChild(1)->gameObject()->GetComponent<rs::Text>()->text);
        }
    }
    const std::vector<std::pair<std::string, std::string>> expected{{"coins", "10000"}, {"keyvip", "2"}};
    EXPECT_EQ(rows, expected);
}

TEST_F(CardsTest, NoUnlockedPackBuildsNoCard) {
    CatalogueOverride catalogue;
    // Three chapters are unlocked but the category is empty, so there is nothing to page through;
    // the shop must leave its card reference empty and the card's holder without children.
    catalogue.Replace(kChapter, {});
    OpenShopWithChapter(3);
    EXPECT_FALSE(shop->ChapterCard);
    EXPECT_EQ(shop->View->ChapterCardWarp->transform()->childCount(), 0);
}

// Names, tags and badges are tied to a card's position, and there are six sets of them. A seventh
// product must still get a working card with its own id, amount and price, just without a name or
// tag.
TEST_F(CardsTest, SevenGemProductsLeaveTheSeventhUnnamedAndUntagged) {
    CatalogueOverride catalogue;
    std::vector<rs::StoreProduct> gems;
    for (int i = 0; i < 7; ++i) {
        // Amounts run from 100 to 700 and prices from $0 to $6, so each card can be told apart by
        // its own values.
        gems.push_back(
            Product("Category Gem", "gem_" + std::to_string(i), 0, {100 * (i + 1)}, "$" + std::to_string(i)));
    }
    catalogue.Replace("Category Gem", gems);
    OpenShopWithChapter(1);
    struct Shown {
        std::string name;
        std::string tag;  // empty: the tag hidden
        bool bestLike;
        bool bestValue;
        bool operator==(const Shown&) const = default;
    };
    const std::vector<Shown> expected{{"Small Pack", "", false, false},
                                      {"Big Pack", "+10%", false, false},
                                      {"XL Pack", "+60%", false, false},
                                      {"Mega Pack", "+100%", false, false},
                                      {"Huge Pack", "+150%", true, false},
                                      {"Ultra Pack", "+250%", false, true},
                                      {"", "", false, false}};
    ASSERT_EQ(shop->ListGemCard.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        const GemPurchaseItem& card = *shop->ListGemCard[i];
        // A hidden tag is read as empty text, so whatever its label still holds does not matter.
        const Shown shown{card.ItemName->text, card.AddPercent->activeSelf() ? card.addValue->text : "",
                          card.BestLike->activeSelf(), card.BestValue->activeSelf()};
        EXPECT_TRUE(shown == expected[i])
            << "card " << i << ": \"" << shown.name << "\" \"" << shown.tag << "\"";
        EXPECT_EQ(card.ItemID, "gem_" + std::to_string(i));
        EXPECT_EQ(card.ItemValue->text, "x" + std::to_string(100 * (i + 1)));
        EXPECT_EQ(card.ItemPrice->text, "$" + std::to_string(i));
    }
}

// What the first coin card reads as: its label, the price and its kind.
std::string CoinCardState(const CoinPurchaseItem& card) {
    // The kind flags and the visible parts must agree. A card flagged free that still shows its
    // price matches none of the three states and comes out as mixed, which no test expects.
    if (card.IsFreeItem && card.FreeTxt->activeSelf() && !card.ItemPrice->gameObject()->activeSelf()) {
        return "free";
    }
    if (card.IsAdsItem && card.WatchAdsTxt->activeSelf() && !card.ItemPrice->gameObject()->activeSelf()) {
        return "watch-ad";
    }
    if (!card.IsFreeItem && !card.IsAdsItem && card.ItemPrice->gameObject()->activeSelf() &&
        card.PriceIcon->gameObject()->activeSelf()) {
        return "priced " + card.ItemPrice->text;
    }
    return "mixed";
}

TEST_F(CardsTest, TheFirstCoinCardIsFreeThenTwiceWatchAdThenPricedUntilTheNextWindow) {
    OpenShopWithChapter(1);
    const int refill = rs::Store::Catalogue().InCategory("Category Coin").front()->Rewards.front().Amount;
    const int start = Balance(ETagMoney::coins);
    // The states before each take: one free take, two for watched ads, then the normal price of
    // 50.
    const std::vector<std::string> expected{"free", "watch-ad", "watch-ad", "priced 50"};
    ASSERT_FALSE(shop->ListCoinCard.empty());
    for (size_t take = 0; take < expected.size(); ++take) {
        // The front card is read again on each pass, since a take can replace it.
        const CoinPurchaseItem& card = *shop->ListCoinCard.front();
        ASSERT_EQ(CoinCardState(card), expected[take]) << "before take " << take;
        // Each earlier take paid one refill, so before take 2 the balance has grown by exactly
        // twice the refill.
        EXPECT_EQ(Balance(ETagMoney::coins) - start, refill * static_cast<int>(take));
        // The last state is only looked at; clicking it would buy the coins at their price.
        if (take + 1 < expected.size()) {
            ShowInShop(card);
            ClickOn(card);
            EXPECT_EQ(Message(), std::to_string(refill) + " Coins added to your items");
            CloseMessage();
        }
    }
    EXPECT_EQ(TaskExp(ETaskType::ViewAds), 2) << "the two extra takes count as watched ads";
    // The free and watch-ad takes belong to the first card alone; the others show their catalogue
    // price throughout.
    for (size_t i = 1; i < shop->ListCoinCard.size(); ++i) {
        EXPECT_EQ(
            CoinCardState(*shop->ListCoinCard[i]),
            "priced " +
                std::to_string(rs::Store::Catalogue().InCategory("Category Coin")[i]->Prices.front().Amount));
        EXPECT_EQ(shop->ListCoinCard[i]->ImageBg->sprite->name, "reward_frame_3");
    }
    // The next coin window: the stored window start two hours back, the shop's timer runs out.
    Store().SetString(CashShopControl::KeyCoinDate, (rs::DateTime::Now() - rs::TimeSpan(2, 0, 1)).ToText());
    // Called after the store is written, so that the shop takes up the moved start. One second
    // past the two hours puts the time clearly beyond the window's end.
    shop->CoinTimeControl();
    // Gives the shop's running timer time to notice the end of the window and build the cards
    // again.
    Seconds(1.1f);
    ASSERT_FALSE(shop->ListCoinCard.empty());
    EXPECT_EQ(CoinCardState(*shop->ListCoinCard.front()), "free");
}

TEST_F(CardsTest, AFreeCardKeptAfterItsTakePaysNothingMore) {
    OpenShopWithChapter(1);
    const int start = Balance(ETagMoney::coins);
    // Holds on to the card itself rather than reading the list again, so the second click reaches
    // the card whose take is already used. No frame runs between the two clicks.
    CoinPurchaseItem* stale = shop->ListCoinCard.front().get();
    stale->ClickBuyBtn();
    stale->ClickBuyBtn();
    const int refill = rs::Store::Catalogue().InCategory("Category Coin").front()->Rewards.front().Amount;
    EXPECT_EQ(Balance(ETagMoney::coins) - start, refill);
    // The second click may neither push the free count below 0 nor use up one of the two watch-ad
    // takes.
    EXPECT_EQ(MyUserData::LoadUserData().FreeCoinNum, 0);
    EXPECT_EQ(MyUserData::LoadUserData().AdsCoinNum, 2);
}

// A balance; random resources count with the six resources the top bar spreads them over.
int Held(const std::string& currency) {
    if (currency != "resrandom") {
        return Wallet::GetCurrency(currency);
    }
    // The sum stays the same whether random resources are still held as such or already spread: 5
    // of them add 5 either way.
    int held = Wallet::GetCurrency(currency);
    for (const char* resource :
         {"resgun", "rescore", "resgear", "resshield", "resenergy", "resaccelerator"}) {
        held += Wallet::GetCurrency(resource);
    }
    return held;
}

// Takes the place of the real auto save in its hook slot and only counts how often a check is
// asked for.
class CountingAutoSave : public CloudAutoSave {
public:
    void AutoSaveCheck() override { ++checks; }
    int checks = 0;
};

TEST_F(CardsTest, ABoughtGemCardPaysItsGemsOnceWithOneNoticeAndAnAutoSaveCheck) {
    OpenShopWithChapter(1);
    CountingAutoSave cloud;
    // Installed after the menu is open, so that checks made while opening are not counted.
    Corvex::HookSlot<CloudAutoSave>::Install(&cloud);
    const int start = Balance(ETagMoney::gems);
    const GemPurchaseItem& card = *shop->ListGemCard[1];
    ShowInShop(card);
    ClickOn(card);
    // Two more frames, so that a late second payment, notice or check would show up in the counts.
    Frames(2);
    // The slot is freed while the local object still exists; otherwise it would be left pointing
    // at a destroyed object.
    Corvex::HookSlot<CloudAutoSave>::Uninstall(&cloud);
    EXPECT_EQ(Balance(ETagMoney::gems) - start,
              rs::Store::Catalogue().Find(card.ItemID)->Rewards.front().Amount);
    EXPECT_EQ(notices, std::vector<std::string>{card.ItemID});
    EXPECT_EQ(cloud.checks, 1);
}

TEST_F(CardsTest, ABoughtChapterPackPaysEveryRewardAndRebuildsTheCard) {
    OpenShopWithChapter(2);
    const rs::StoreProduct& pack = *rs::Store::Catalogue().InCategory(kChapter).front();
    // Used for the click while the card is alive; after the purchase only the address is compared.
    const ShopChapterItem* before = shop->ChapterCard.get();
    std::vector<int> balances;
    for (const rs::StoreReward& reward : pack.Rewards) {
        // The balances are kept in the order of the rewards, so index r below means the same
        // reward in both lists.
        balances.push_back(Held(reward.CurrencyID));
    }
    ShowInShop(*before->BuyBtn);
    ClickOn(*before->BuyBtn);
    for (size_t r = 0; r < pack.Rewards.size(); ++r) {
        EXPECT_EQ(Held(pack.Rewards[r].CurrencyID) - balances[r], pack.Rewards[r].Amount)
            << pack.Rewards[r].CurrencyID;
    }
    EXPECT_EQ(notices, std::vector<std::string>{pack.ProductID});
    ASSERT_TRUE(shop->ChapterCard);
    EXPECT_NE(shop->ChapterCard.get(), before) << "the chapter card is built again";
}

TEST_F(CardsTest, AFailedOrCancelledCardPurchasePaysNothing) {
    OpenShopWithChapter(1);
    const int start = Balance(ETagMoney::gems);
    const GemPurchaseItem& card = *shop->ListGemCard[0];
    ShowInShop(card);
    // One visit covers both outcomes: the provider is replaced under the open shop, and the same
    // card is clicked again.
    for (const rs::StoreOutcome outcome : {rs::StoreOutcome::Fail, rs::StoreOutcome::Cancel}) {
        StartStore(outcome);
        ClickOn(card);
    }
    EXPECT_EQ(Balance(ETagMoney::gems), start);
    EXPECT_TRUE(notices.empty());
}

TEST_F(CardsTest, APendingCardPurchaseIsDeliveredOnceAtTheNextStart) {
    OpenShopWithChapter(1);
    const int start = Balance(ETagMoney::gems);
    // With this outcome the purchase is accepted but not finished, so the click must neither pay
    // nor send a notice yet.
    StartStore(rs::StoreOutcome::Pending);
    const GemPurchaseItem& card = *shop->ListGemCard[2];
    // Copied, because the card belongs to the menu that is replaced when OpenMenu runs again
    // below.
    const std::string id = card.ItemID;
    ShowInShop(card);
    ClickOn(card);
    EXPECT_EQ(Balance(ETagMoney::gems), start);
    const int amount = rs::Store::Catalogue().Find(id)->Rewards.front().Amount;
    // A new provider and a newly opened menu make up one start. The first must deliver the pending
    // purchase, and the second must leave the balance where it is.
    for (int visit = 0; visit < 2; ++visit) {
        StartStore(rs::StoreOutcome::Complete);
        OpenMenu();
        EXPECT_EQ(Balance(ETagMoney::gems) - start, amount) << "start " << visit + 1;
    }
    // Counted over both starts, so a repeated delivery would leave a second entry here.
    EXPECT_EQ(notices, std::vector<std::string>{id});
}

}  // namespace
}  // namespace menu_test
