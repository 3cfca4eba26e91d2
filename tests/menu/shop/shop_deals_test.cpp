/*
 * Covers the daily deals of the shop, from the stored JSON list through the tiles to the
 * purchases. A test either lets the shop draw its own deals on opening, or stores FixedDeals()
 * before OpenShopMenu(), because the list is read while the menu comes up. Purchases are then made
 * by tapping a tile or by calling the shop directly. Results are read back from the saved list,
 * the balances and the tiles, so a deal that changes in one place but not in another makes a test
 * fail.
 */
#include <string>

#include "menu/shop/ShopFixture.h"
#include "menu/topbar/TogleMessageControl.h"
#include "platform/data/Localization.h"

namespace menu_test {
namespace {

// Compared as text, so the field order, the lower-case false and the lack of spaces are all part
// of the expected format.
constexpr const char* kSampleFirstDeal =
    R"({"itemOrder":0,"FreeNumber":1,"AdsNumber":2,"ItemType":0,"_rarity":0,"DataItemOrder":0,"TypeRes":0,"value":30,"PriceNum":0,"IsSold":false})";

TEST_F(ShopTest, TheFirstStoredDealReadsAsTheGemSlotsRecord) {
    OpenShopMenu();
    const std::string stored = Store().GetString(CashShopControl::KeyListDealItem);
    // The length is one for the opening bracket, the record itself, and one for the comma, which
    // shows that a further record follows.
    EXPECT_EQ(stored.substr(0, 1 + std::string(kSampleFirstDeal).size() + 1), std::string("[") + kSampleFirstDeal + ",");
}

TEST_F(ShopTest, GeneratedDealsAreBundlesOrPoolItemsAtTheirPrices) {
    OpenShopMenu();
    const std::vector<DailyItemSave> deals = StoredDeals();
    const size_t pool = CashShopControl::DealPool(MyGameData::Load()->AllItemData).size();
    // Starts at slot 1 because slot 0 is the gem slot, whose ItemType is 0 and whose price is
    // zero.
    for (size_t slot = 1; slot < deals.size(); ++slot) {
        const DailyItemSave& deal = deals[slot];
        if (deal.ItemType == 1) {
            EXPECT_EQ(deal.PriceNum, 5000);
            EXPECT_EQ(deal.value, 5);
            EXPECT_LT(deal.TypeRes, 6);
        } else {
            ASSERT_EQ(deal.ItemType, 2);
            // The cast turns a negative order into a huge number, so this one comparison checks
            // both ends of the range.
            EXPECT_LT(static_cast<size_t>(deal.DataItemOrder), pool);
            EXPECT_EQ(deal.PriceNum, deal._rarity == EItemRarity::GOOD ? 155 : 85);
        }
    }
}

// The gem slot starts with FreeNumber 1 and AdsNumber 2. The free take gives 30 gems and leaves
// the label at 2, the two ad takes raise the balance to 60 and 90, and the fourth tap changes
// nothing.
TEST_F(ShopTest, TheGemSlotTappedFourTimesGivesFreeThenTwoExtraTakesThenOutOfAds) {
    OpenShopMenu();
    nav->MenuClick(0);
    Frames(1);
    SetBalance(ETagMoney::gems, 0);
    const std::vector<int> gems{30, 60, 90, 90};
    const std::vector<std::string> labels{"Watch Ad (2)", "Watch Ad (1)", "Watch Ad (0)", "Watch Ad (0)"};
    for (size_t tap = 0; tap < 4; ++tap) {
        ASSERT_EQ(shop->ListDailyTile.size(), 6u);
        ItemDaily* tile = shop->ListDailyTile[0].get();
        ASSERT_NE(tile, nullptr);
        // Clears any message left by the previous tap, so that it cannot get in the way of this
        // one.
        CloseMessage();
        ClickOn(*tile);
        EXPECT_EQ(Balance(ETagMoney::gems), gems[tap]) << "tap " << tap;
        // Looked up again instead of reusing the earlier pointer, so the label is read from
        // whichever tile the slot holds after the tap.
        ItemDaily* rebuilt = shop->ListDailyTile[0].get();
        ASSERT_NE(rebuilt, nullptr);
        EXPECT_TRUE(rebuilt->AdsTxtObj->gameObject()->activeSelf());
        EXPECT_EQ(rebuilt->AdsTxtObj->text, labels[tap]) << "tap " << tap;
    }
    // Four taps count as two ad views: neither the free take nor the refused tap adds to the task.
    EXPECT_EQ(TaskExp(ETaskType::ViewAds), 2);
    const TogleMessageControl* toasts = TogleMessageControl::_instance.get();
    ASSERT_NE(toasts, nullptr);
}

// The boundary case of a purchase: 5000 coins against a price of 5000 must succeed and leave 0,
// not be refused.
TEST_F(ShopTest, ABundleBoughtWithExactlyItsPriceLeavesNoCoinsAndIsSold) {
    StoreDeals(FixedDeals());
    OpenShopMenu();
    SetBalance(ETagMoney::coins, 5000);
    const int resource = Wallet::GetCurrency(CurrencyId(EtagResource::resgun));
    // This only opens the popup. The coins are taken when its buy button is clicked.
    shop->BuyDailyItem(1);
    ASSERT_TRUE(shop->PopupDailyItem->gameObject()->activeSelf());
    Frames(1);
    ClickOn(*shop->PopupDailyItem->btnBuy);
    EXPECT_EQ(Balance(ETagMoney::coins), 0);
    EXPECT_EQ(Wallet::GetCurrency(CurrencyId(EtagResource::resgun)), resource + 5);
    EXPECT_TRUE(StoredDeals()[1].IsSold);
    EXPECT_FALSE(shop->PopupDailyItem->gameObject()->activeSelf());
    EXPECT_TRUE(shop->ListDailyTile[1]->SoldObj->activeSelf());
}

TEST_F(ShopTest, AnItemOneGemShortIsRefusedWithTheInsufficientTerm) {
    StoreDeals(FixedDeals());
    OpenShopMenu();
    SetBalance(ETagMoney::gems, 84);
    const size_t items = ItemCount();
    shop->BuyDailyItem(4);
    // Goes straight to the payment step, so the refusal comes from the balance check there: 84
    // gems against a price of 85.
    shop->FinalBuyDailyItem(4);
    EXPECT_EQ(Message(), rs::Localization::Get("Txt_InsufficientRes"));
    EXPECT_EQ(Balance(ETagMoney::gems), 84);
    EXPECT_FALSE(StoredDeals()[4].IsSold);
    EXPECT_EQ(ItemCount(), items);
    SetBalance(ETagMoney::gems, 85);
    // One more gem makes the same call succeed. The refused attempt left the deal unsold, so it
    // can be bought without reopening the popup.
    shop->FinalBuyDailyItem(4);
    EXPECT_EQ(Balance(ETagMoney::gems), 0);
    EXPECT_EQ(Message(), rs::Localization::Get("Txt_AddedEquipment"));
    ASSERT_EQ(ItemCount(), items + 1);
    // The fixed deal in slot 4 has DataItemOrder 0, so the item granted must be the first one of
    // the pool.
    const MyIten poolEntry = CashShopControl::DealPool(MyGameData::Load()->AllItemData)[0];
    EXPECT_EQ(ItemsAfter(items)[0], std::make_pair(poolEntry.IdInMyGameData, 0));
}

TEST_F(ShopTest, ASoldDealsTileOpensNoPopup) {
    std::vector<DailyItemSave> deals = FixedDeals();
    deals[2].IsSold = true;
    StoreDeals(deals);
    OpenShopMenu();
    nav->MenuClick(0);
    Frames(1);
    EXPECT_TRUE(shop->ListDailyTile[2]->SoldObj->activeSelf());
    EXPECT_FALSE(shop->ListDailyTile[0]->SoldObj->activeSelf());
    ClickOn(*shop->ListDailyTile[2]);
    EXPECT_FALSE(shop->PopupDailyItem->gameObject()->activeSelf());
    // The control case: an unsold tile does open the popup, so the missing popup above is due to
    // the sold deal and not to a click that missed.
    ClickOn(*shop->ListDailyTile[3]);
    EXPECT_TRUE(shop->PopupDailyItem->gameObject()->activeSelf());
}

// One stored list and whether the shop should keep it. The fixed deals are cut to the given number
// of records.
struct StoredListCase {
    const char* name;
    size_t records;
    int dataItemOrder;  // of slot 4's item
    bool kept;
};

class ShopStoredListTest : public ShopTest, public testing::WithParamInterface<StoredListCase> {};

TEST_P(ShopStoredListTest, AStoredListIsShownOnlyWhenItFillsSixSlotsOfTheCurrentPool) {
    std::vector<DailyItemSave> deals = FixedDeals();
    // Marks the stored list. A freshly drawn one has FreeNumber 1 in slot 0, so a 0 after opening
    // means the stored list was kept.
    deals[0].FreeNumber = 0;
    // Set before the resize, because slot 4 no longer exists when the list is cut to none.
    deals[4].DataItemOrder = GetParam().dataItemOrder;
    deals.resize(GetParam().records);
    StoreDeals(deals);
    // Dates the deals now, so their window is still open and only the list itself can cause a new
    // draw.
    Store().SetString(CashShopControl::KeyDailyDate, now.ToText());
    OpenShopMenu();
    const std::vector<DailyItemSave> shown = StoredDeals();
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[0].FreeNumber, GetParam().kept ? 0 : 1);
    EXPECT_EQ(shop->ListDailyTile.size(), 6u);
}

INSTANTIATE_TEST_SUITE_P(Lists, ShopStoredListTest,
                         testing::Values(StoredListCase{"six", 6, 0, true}, StoredListCase{"five", 5, 0, false},
                                         StoredListCase{"none", 0, 0, false},
                                         StoredListCase{"pastPool", 6, 500, false},
                                         StoredListCase{"negative", 6, -1, false}),
                         [](const testing::TestParamInfo<StoredListCase>& info) { return info.param.name; });

TEST_F(ShopTest, AnItemDealWithoutTheItemServiceIsRefusedBeforeTheGemsAreTaken) {
    StoreDeals(FixedDeals());
    OpenShopMenu();
    ASSERT_NE(MyItemManager::_instance.get(), nullptr);
    rs::Destroy(MyItemManager::_instance->gameObject());
    // Lets a frame pass so that the destruction has taken effect and the instance reads as null.
    Frames(1);
    ASSERT_EQ(MyItemManager::_instance.get(), nullptr);
    // Far more than the price of 85, so a refusal cannot come from a lack of gems.
    SetBalance(ETagMoney::gems, 500);
    CloseMessage();
    shop->FinalBuyDailyItem(4);
    EXPECT_EQ(Balance(ETagMoney::gems), 500);
    EXPECT_FALSE(StoredDeals()[4].IsSold);
    EXPECT_FALSE(MessageShown()) << "no 'added' message for an item nobody grants";
}

// Two digits are a minimum width, not a limit: 7 is padded to 07 while 123 is kept whole.
TEST(ShopNumberString, TwoDigitsBelowTenPlainFromTen) {
    EXPECT_EQ(CashShopControl::GetNumberstring(0), "00");
    EXPECT_EQ(CashShopControl::GetNumberstring(7), "07");
    EXPECT_EQ(CashShopControl::GetNumberstring(10), "10");
    EXPECT_EQ(CashShopControl::GetNumberstring(123), "123");
}

}  // namespace
}  // namespace menu_test
