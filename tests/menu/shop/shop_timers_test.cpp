/*
 * Checks the three refresh windows of the shop: 3 hours for the deals, 12 for the gold chest and 2
 * for the coins. Each window is kept as a start date in the save store, and the fixture's now acts
 * as the clock. Tests either store an older date before the menu opens, to check how a window is
 * restored, or move now while the shop is open, to check the countdown. Seconds() runs the game
 * but leaves now alone, so dates can be compared as exact text.
 */
#include <string>

#include "menu/shop/ShopFixture.h"
#include "platform/data/DateTime.h"

namespace menu_test {
namespace {

TEST_F(ShopTest, FirstStartWritesThreeDatesNowSixDealsAndThreeCountersAtZero) {
    OpenShopMenu();
    for (const char* key : {CashShopControl::KeyDailyDate, CashShopControl::KeyVipDate, CashShopControl::KeyCoinDate}) {
        EXPECT_EQ(Store().GetString(key), now.ToText()) << key;
    }
    EXPECT_EQ(MyUserData::LoadUserData().DailyDateTime, now);
    EXPECT_EQ(StoredDeals().size(), 6u);
    EXPECT_EQ(shop->ListDailyTile.size(), 6u);
    for (const char* key :
         {CashShopControl::KeyVipChestNum, CashShopControl::KeyIceBlastChest, CashShopControl::KeyEternerChest}) {
        // Tells a stored zero from a missing key, as does the default of -1 in the next check.
        ASSERT_TRUE(Store().HasKey(key)) << key;
        EXPECT_EQ(Store().GetInt(key, -1), 0) << key;
    }
}

TEST_F(ShopTest, TheTimersAreRestoredWhenTheMenuComesUpWithTheShopTabClosed) {
    OpenShopMenu();
    // The shop tab is not the current one, yet its timers must already be set.
    EXPECT_NE(nav->CurrentSceneNum, 0);
    EXPECT_TRUE(shop->DailyTimeSet);
    EXPECT_TRUE(shop->VipTimeSet);
    EXPECT_TRUE(shop->CoinTimeSet);
}

TEST_F(ShopTest, AShopStartedThreeHoursAfterTheDealWindowDrawsNewDealsAndStartsTheWindowNow) {
    std::vector<DailyItemSave> old = FixedDeals();
    // The used free take and the sold bundle mark the old list; neither may survive the new draw.
    old[0].FreeNumber = 0;
    old[1].IsSold = true;
    StoreDeals(old);
    // Exactly 3 hours ago leaves nothing of the window, so the boundary itself counts as ended.
    Store().SetString(CashShopControl::KeyDailyDate, now.AddHours(-3).ToText());
    OpenShopMenu();
    EXPECT_EQ(Store().GetString(CashShopControl::KeyDailyDate), now.ToText());
    const std::vector<DailyItemSave> deals = StoredDeals();
    ASSERT_EQ(deals.size(), 6u);
    EXPECT_EQ(deals[0].FreeNumber, 1);
    for (const DailyItemSave& deal : deals) {
        EXPECT_FALSE(deal.IsSold);
    }
}

TEST_F(ShopTest, AnOpenShopsCountdownReachingZeroResetsWithinASecondAndCountsTheFullIntervalAgain) {
    OpenShopMenu();
    nav->MenuClick(0);
    std::vector<DailyItemSave> deals = StoredDeals();
    deals[0].FreeNumber = 0;
    StoreDeals(deals);
    const rs::DateTime start = now;
    now = start.AddSeconds(1);
    // A little over a second, so that the once-a-second update of the countdown is sure to run.
    Seconds(1.1f);
    EXPECT_EQ(shop->View->DailyTimerTxt->text, "Refresh in: 02:59:59") << "one second of the window has gone";
    // Half a second is left, and anything below one second counts as over, so the reset comes now
    // and not at the exact end.
    now = start.AddHours(3).AddSeconds(-0.5);
    Seconds(1.1f);
    EXPECT_EQ(Store().GetString(CashShopControl::KeyDailyDate), now.ToText()) << "reset within a second";
    EXPECT_EQ(StoredDeals()[0].FreeNumber, 1);
    Seconds(1.1f);
    // The new window began at now, which has not moved since, so the full 3 hours are shown.
    EXPECT_EQ(shop->View->DailyTimerTxt->text, "Refresh in: 03:00:00");
}

// The age of one window and the profile counts expected afterwards.
struct WindowCase {
    const char* name;
    const char* key;
    double hoursBefore;
    int adsVip, adsCoin, freeCoin;  // profile counts after the shop starts
};

class ShopWindowTest : public ShopTest, public testing::WithParamInterface<WindowCase> {};

TEST_P(ShopWindowTest, AnEndedWindowResetsItsCountsAndStartsAgainNow) {
    const WindowCase& c = GetParam();
    ReturningProfile([](UserData& profile) {
        // All counts start used up, so a value above zero can only come from a reset.
        profile.AdsvipNum = 0;
        profile.AdsCoinNum = 0;
        profile.FreeCoinNum = 0;
    });
    for (const char* key : {CashShopControl::KeyDailyDate, CashShopControl::KeyVipDate, CashShopControl::KeyCoinDate}) {
        Store().SetString(key, now.ToText());
    }
    // Ages just the window under test; the other two were dated now and must leave their counts at
    // 0.
    Store().SetString(c.key, now.AddHours(-c.hoursBefore).ToText());
    OpenMenu();
    shop = CashShopControl::Instance.get();
    ASSERT_NE(shop, nullptr);
    const UserData profile = MyUserData::LoadUserData();
    EXPECT_EQ(profile.AdsvipNum, c.adsVip);
    EXPECT_EQ(profile.AdsCoinNum, c.adsCoin);
    EXPECT_EQ(profile.FreeCoinNum, c.freeCoin);
    // The gold window lasts 12 hours and the coin window 2. At 11.9 hours the stored date must
    // stay as it was; at 12 it becomes now.
    const bool over = c.hoursBefore >= (c.key == std::string(CashShopControl::KeyVipDate) ? 12 : 2);
    EXPECT_EQ(Store().GetString(c.key), over ? now.ToText() : now.AddHours(-c.hoursBefore).ToText());
}

INSTANTIATE_TEST_SUITE_P(Windows, ShopWindowTest,
                         testing::Values(WindowCase{"goldOver", CashShopControl::KeyVipDate, 12, 1, 0, 0},
                                         WindowCase{"goldOpen", CashShopControl::KeyVipDate, 11.9, 0, 0, 0},
                                         WindowCase{"coinOver", CashShopControl::KeyCoinDate, 2, 0, 2, 1},
                                         WindowCase{"coinOpen", CashShopControl::KeyCoinDate, 1.9, 0, 0, 0}),
                         [](const testing::TestParamInfo<WindowCase>& info) { return info.param.name; });

struct UnreadableCase {
    const char* name;
    const char* stored;
};

class ShopUnreadableDateTest : public ShopTest, public testing::WithParamInterface<UnreadableCase> {};

TEST_P(ShopUnreadableDateTest, AStoredDateThatCannotBeReadStartsANewWindowNow) {
    std::vector<DailyItemSave> old = FixedDeals();
    // Marks the stored deals: a new draw would put this back to 1.
    old[0].FreeNumber = 0;
    StoreDeals(old);
    Store().SetString(CashShopControl::KeyDailyDate, GetParam().stored);
    OpenShopMenu();
    EXPECT_EQ(Store().GetString(CashShopControl::KeyDailyDate), now.ToText());
    // The date held in memory must agree with the one just written, as the countdown would
    // otherwise differ from the store.
    EXPECT_EQ(shop->DailylastUpdateTime, now);
    EXPECT_EQ(StoredDeals()[0].FreeNumber, 0) << "a new window from now; the stored deals stay for it";
}

// Besides plain garbage and an empty text, this covers a real date in another layout and one in
// the day/month/year layout with an impossible day and month.
INSTANTIATE_TEST_SUITE_P(Dates, ShopUnreadableDateTest,
                         testing::Values(UnreadableCase{"garbage", "not a date"}, UnreadableCase{"empty", ""},
                                         UnreadableCase{"iso", "2026-03-01T09:00:00"},
                                         UnreadableCase{"badDay", "32/13/2026 10:00:00"}),
                         [](const testing::TestParamInfo<UnreadableCase>& info) { return info.param.name; });

struct FormatCase {
    int64_t milliseconds;
    const char* text;
    bool over;
};

class ShopFormatTest : public testing::TestWithParam<FormatCase> {};

// The text drops the milliseconds, so 999 ms already reads 00:00:00 and is over. A negative time
// shows its size without a sign: -5000 ms reads 00:00:05 but is over, so whether a window has
// ended must be asked of IsOver() and not read from the text.
TEST_P(ShopFormatTest, RemainingTimeReadsHoursMinutesSecondsAndIsOverBelowOneSecond) {
    const rs::TimeSpan remaining(GetParam().milliseconds);
    EXPECT_EQ(CashShopControl::FormatRemaining(remaining), GetParam().text);
    EXPECT_EQ(CashShopControl::IsOver(remaining), GetParam().over);
}

INSTANTIATE_TEST_SUITE_P(Format, ShopFormatTest,
                         testing::Values(FormatCase{3 * 3600 * 1000LL, "03:00:00", false},
                                         FormatCase{(2 * 3600 + 59 * 60 + 59) * 1000LL, "02:59:59", false},
                                         FormatCase{1000, "00:00:01", false}, FormatCase{999, "00:00:00", true},
                                         FormatCase{0, "00:00:00", true}, FormatCase{-5000, "00:00:05", true}));

}  // namespace
}  // namespace menu_test
