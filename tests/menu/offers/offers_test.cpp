/*
 * Checks what each offer grants, that it is granted once, and what the popups show on delivery.
 * Most tests record the gems or items, buy through the store and compare the difference, so they
 * do not depend on what the profile starts with. Replacing the store provider and reopening the
 * menu plays the part of a new start, where an undelivered purchase is paid out and a delivered
 * one must not be paid again.
 */
#include <string>
#include <vector>

#include "core/services/ItemEnums.h"
#include "menu/offers/OfferGrants.h"
#include "menu/offers/OfferPacks.h"
#include "menu/offers/OffersFixture.h"
#include "menu/offers/PopupSpecialPackControl.h"
#include "menu/offers/PopupValueSaver.h"
#include "menu/offers/SpecialPackUiEffect.h"
#include "platform/data/SaveStore.h"

namespace menu_test {
namespace {

using OffersGrantTest = OffersTest;

// Amounts are increases over the state before the purchase, not totals; purchases is the rise of
// the PurchaseTime task.
struct GrantCase {
    const char* productId;
    int gems;
    int coins;
    size_t items;
    int purchases;
};

// Every popup closed: the one delivery handler grants by id, exactly once.
class OfferGrantTable : public OffersTest, public testing::WithParamInterface<GrantCase> {};

TEST_P(OfferGrantTable, EachOfferGrantsItsTableRowOnceWithEveryPopupClosed) {
    const GrantCase& row = GetParam();
    OpenOffers();
    const int gems = Gems();
    const int coins = Coins();
    const size_t items = OwnedItems().size();
    const int purchases = TaskExp(ETaskType::PurchaseTime);
    EXPECT_EQ(rs::Store::Buy(row.productId), rs::StoreOutcome::Complete);
    EXPECT_EQ(Gems() - gems, row.gems);
    EXPECT_EQ(Coins() - coins, row.coins);
    EXPECT_EQ(OwnedItems().size() - items, row.items);
    EXPECT_EQ(TaskExp(ETaskType::PurchaseTime) - purchases, row.purchases);
    // Comparing the whole list checks the id and also that the store gave only one notice.
    EXPECT_EQ(notices, std::vector<std::string>{row.productId});
    // The next start replays nothing.
    StartStore(rs::StoreOutcome::Complete);
    // A purchase still held as undelivered would be granted again here, so the same differences
    // must hold after reopening.
    OpenMenu();
    EXPECT_EQ(Gems() - gems, row.gems);
    EXPECT_EQ(OwnedItems().size() - items, row.items);
}

// The three item packs leave the purchase task unchanged, unlike the other six. The value saver's
// 720 is its amount at zero runs.
INSTANTIATE_TEST_SUITE_P(
    NineOffers, OfferGrantTable,
    testing::Values(GrantCase{"sliver_month_card", 650, 0, 0, 1}, GrantCase{"gold_month_card", 1500, 0, 0, 1},
                    GrantCase{"pro_boost_one", 0, 0, 0, 1}, GrantCase{"pro_boost_two", 0, 0, 0, 1},
                    GrantCase{"special_pack1", 0, 0, 1, 0}, GrantCase{"special_pack2", 0, 0, 1, 0},
                    GrantCase{"limmited_pack", 0, 0, 1, 0}, GrantCase{"first_purchase", 500, 30000, 1, 1},
                    GrantCase{"value_saver", 720, 0, 0, 1}));

// Each run adds 72 gems to a base of 720, so 4 runs give 720 + 288 = 1008. Growth ends at 10 runs
// with 1440, which 25 runs also give.
TEST(ValueSaverGems, GrowWithTheRunsStartedUpToTen) {
    const std::pair<int, int> cases[] = {{0, 720}, {1, 792}, {4, 1008}, {7, 1224}, {10, 1440}, {25, 1440}};
    for (const auto& [playTime, gems] : cases) {
        EXPECT_EQ(OfferGrants::ValueSaverGems(playTime), gems) << playTime << " runs";
    }
}

// Runs started and the gems the value saver shows and pays.
class ValueSaverPopupTest : public OffersTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(ValueSaverPopupTest, BoughtFromItsPopupItPaysTheGemsItShowed) {
    const auto [playTime, gems] = GetParam();
    // The capture makes a named copy because a structured binding cannot be captured directly
    // before C++20.
    OpenOffers([playTime = playTime](UserData& profile) { profile.PlayTime = playTime; });
    group->OpenValueSaver();
    Frames(1);
    auto* popup = group->popupValueSaver->GetComponent<PopupValueSaver>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ShownGems, gems);
    EXPECT_NE(popup->CurrentValue->text.find(std::to_string(gems)), std::string::npos);
    const int before = Gems();
    ClickOn(*popup->BuyBtn);
    EXPECT_EQ(Gems() - before, gems);
    EXPECT_FALSE(group->popupValueSaver->activeSelf());
    ASSERT_EQ(messages.size(), 1u);
    // The announcement must begin with the very amount that was shown and paid.
    EXPECT_EQ(messages[0].rfind(std::to_string(gems) + " Gems ", 0), 0u) << messages[0];
}

// One case below the ten-run limit and one beyond it.
INSTANTIATE_TEST_SUITE_P(Runs, ValueSaverPopupTest, testing::Values(std::pair{4, 1008}, std::pair{25, 1440}));

TEST_F(OffersGrantTest, TheLimitedPackAddsAnEpicItemAlreadyAtLevelTwenty) {
    OpenOffers();
    const size_t before = OwnedItems().size();
    rs::Store::Buy("limmited_pack");
    const std::vector<OwnedItem> items = OwnedItems();
    ASSERT_EQ(items.size(), before + 1);
    // An owned item holds a catalogue index while the pack names a unique id, so the index is
    // translated before comparing.
    EXPECT_EQ(UniqueIdAt(items.back().catalogueIndex), OfferPacks::Load().PurchaseItem);
    EXPECT_EQ(items.back().level, 20);
    EXPECT_EQ(items.back().rarity, static_cast<int>(EItemRarity::EPIC));
}

TEST_F(OffersGrantTest, TheSecondSpecialPackAlwaysGrantsTheFirstListedItem) {
    OpenOffers();
    // Repeated so that a pick that varies between purchases has a chance to show.
    for (int i = 0; i < 3; ++i) {
        rs::Store::Buy("special_pack2");
        const OwnedItem item = OwnedItems().back();
        EXPECT_EQ(UniqueIdAt(item.catalogueIndex), OfferPacks::Load().ListChooseMyitem.front());
        EXPECT_EQ(item.rarity, static_cast<int>(EItemRarity::EPIC));
    }
}

TEST_F(OffersGrantTest, TheFirstSpecialPackRevealsAfterTwoSecondsThenAtOnceOnTheSamePopup) {
    OpenOffers();
    group->OpenSpecialPack();
    Frames(1);
    auto* popup = group->PopupSpecialPack->GetComponent<PopupSpecialPackControl>();
    ASSERT_NE(popup, nullptr);
    rs::Store::Buy("special_pack1");
    // The item is already owned at delivery; the popup only delays showing it, so the expected id
    // can be read before the reveal.
    const int granted = UniqueIdAt(OwnedItems().back().catalogueIndex);
    EXPECT_TRUE(popup->PopupCompletePack1->activeSelf());
    // At 1.8 seconds the name is still masked; the further 0.3 makes 2.1 and passes the two-second
    // mark.
    Seconds(1.8f);
    EXPECT_EQ(popup->NameItem->text, "???");
    EXPECT_FALSE(popup->CollectBtn1->gameObject()->activeSelf());
    Seconds(0.3f);
    EXPECT_EQ(popup->RevealedItem, granted);
    EXPECT_NE(popup->NameItem->text, "???");
    EXPECT_TRUE(popup->CollectBtn1->gameObject()->activeSelf());
    // The popup stays open for this second purchase. The name is masked again at first, but a
    // single frame is now enough to reveal it.
    rs::Store::Buy("special_pack1");
    const int second = UniqueIdAt(OwnedItems().back().catalogueIndex);
    EXPECT_EQ(popup->NameItem->text, "???");
    Frames(1, 0.1f);
    EXPECT_EQ(popup->RevealedItem, second);
    EXPECT_NE(popup->NameItem->text, "???");
}

TEST(SpecialPackUiEffect, ChangeBoxAlternatesTheTwoPicturesStartingWithTheFirst) {
    SpecialPackUiEffect effect;
    effect.Box1 = "a";
    effect.Box2 = "b";
    std::vector<int> boxes;
    for (int i = 0; i < 4; ++i) {
        // Read before the change, so the first entry is the starting picture.
        boxes.push_back(effect.CurrentBox);
        effect.ChangeBox();
    }
    EXPECT_EQ(boxes, (std::vector<int>{1, 2, 1, 2}));
}

TEST_F(OffersGrantTest, ADeliveryWhileNoMenuListensIsGrantedOnceAtTheNextStart) {
    OpenOffers();
    const int before = Gems();
    // Removes the menu's objects, leaving nothing to take the delivery. The purchase then
    // completes without changing the gems until the menu opens again.
    engine.world().DestroyAll();
    StartStore(rs::StoreOutcome::Complete);
    rs::Store::Buy("gold_month_card");
    EXPECT_EQ(Gems(), before);
    OpenMenu();
    EXPECT_EQ(Gems() - before, 1500);
    // The opening before this one used up the waiting delivery, so this one must add nothing.
    OpenMenu();
    EXPECT_EQ(Gems() - before, 1500);
}

TEST_F(OffersGrantTest, APendingPurchaseIsDeliveredOnceAtTheNextStart) {
    OpenOffers();
    const int before = Gems();
    StartStore(rs::StoreOutcome::Pending);
    EXPECT_EQ(rs::Store::Buy("value_saver"), rs::StoreOutcome::Pending);
    EXPECT_EQ(Gems(), before);
    // The pending purchase has to outlive the provider that took it: the completing provider
    // delivers it once the menu opens, and a further restart adds nothing.
    StartStore(rs::StoreOutcome::Complete);
    OpenMenu();
    EXPECT_EQ(Gems() - before, 720);
    StartStore(rs::StoreOutcome::Complete);
    OpenMenu();
    EXPECT_EQ(Gems() - before, 720);
}

TEST_F(OffersGrantTest, AFailedOrCancelledPurchaseGrantsNothing) {
    OpenOffers();
    const int before = Gems();
    for (const rs::StoreOutcome outcome : {rs::StoreOutcome::Fail, rs::StoreOutcome::Cancel}) {
        StartStore(outcome);
        EXPECT_EQ(rs::Store::Buy("gem_pack_1"), outcome);
    }
    // Compared after both outcomes against the one starting amount, so neither may have paid.
    EXPECT_EQ(Gems(), before);
    EXPECT_TRUE(notices.empty());
}

TEST_F(OffersGrantTest, AGemProductPaysItsRewardListOnceWithOneNotice) {
    OpenOffers();
    const int before = Gems();
    rs::Store::Buy("gem_pack_2");
    // The expected amount is read from the catalogue, so a changed price list does not break the
    // test.
    EXPECT_EQ(Gems() - before, rs::Store::Catalogue().Find("gem_pack_2")->Rewards.front().Amount);
    EXPECT_EQ(notices, std::vector<std::string>{"gem_pack_2"});
}

TEST_F(OffersGrantTest, TheOfferButtonsStartHiddenButTheLevelTrackAndABoughtOneStaysHidden) {
    OpenOffers();
    for (const rs::Ref<rs::GameObject>* hidden :
         {&group->BtnSpecialPack, &group->BtnLimmitedPack, &group->BtnfirstPurchase, &group->BtnValueSaver}) {
        EXPECT_FALSE((*hidden)->activeSelf());
    }
    EXPECT_TRUE(group->BtnProBoost->activeSelf());
    EXPECT_TRUE(group->BtnMonthCard->activeSelf());
    // The button starts hidden, so it is shown by force first; otherwise the last check would pass
    // even if the purchase did nothing.
    group->BtnValueSaver->SetActive(true);
    rs::Store::Buy("value_saver");
    EXPECT_FALSE(group->BtnValueSaver->activeSelf());
}

}  // namespace
}  // namespace menu_test
