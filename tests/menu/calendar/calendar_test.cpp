/*
 * Checks the rules of the 14-day login calendar: which tiles a given clock opens, what a collected
 * tile pays, what is saved and what the tiles show. The tests move the fixture's clock, call
 * DailyRewardInit so that the calendar works out its tiles again, and then click tiles either
 * through the calendar or through the tile itself. Results are read back from the tile statuses,
 * the wallet, the item list, the recorded messages and the two places that keep the progress, the
 * save store and the user profile. Those two must agree after a change, so several tests compare
 * both.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/services/CurrencyTags.h"
#include "core/services/GetItemValue.h"
#include "core/services/ItemEnums.h"
#include "core/services/MyGameData.h"
#include "core/services/Wallet.h"
#include "items/service/MyItemManager.h"
#include "menu/calendar/CalendarFixture.h"
#include "platform/data/Localization.h"
#include "platform/ui/SpriteAtlas.h"

namespace menu_test {
namespace {

using rs::DateTime;
using rs::TimeSpan;

// With nothing stored, building the calendar itself writes the start date, 14 cleared flags and a
// day count of 0, before the player ever opens the popup. Day 0 already opens one tile, which is
// why the dot shows at once.
TEST_F(CalendarTest, FirstBuildStartsTheCycleNowWithTileZeroOpenAndTheDotShown) {
    OpenCalendarMenu();
    rs::SaveStore& store = rs::SaveStore::Default();
    ASSERT_TRUE(store.HasKey(DailyRewardControl::KeyDatePlay));
    EXPECT_EQ(store.GetDateTime(DailyRewardControl::KeyDatePlay), now);
    EXPECT_EQ(MyUserData::LoadUserData().DailyStartDay, now);
    EXPECT_EQ(store.GetBoolList(DailyRewardControl::KeyDay14), std::vector<bool>(14, false));
    EXPECT_EQ(MyUserData::LoadUserData().ListDailyDay14, std::vector<bool>(14, false));
    EXPECT_EQ(store.GetInt(DailyRewardControl::KeyDayCount, -1), 0);
    EXPECT_EQ(Statuses(), OpenUpTo(1));
    EXPECT_TRUE(DotShown()) << "the dot shows while the popup is still closed";
    EXPECT_FALSE(calendar->gameObject()->activeSelf());
}

struct ClockCase {
    const char* name;
    // Negative values set the clock back to before the stored start.
    double hoursAfterStart;
    int open;  // tiles 0 .. open - 1 are collectable
};

class CalendarClockTest : public CalendarTest, public testing::WithParamInterface<ClockCase> {};

// The cycle starts when the menu opens, so the clock may only be moved after that; DailyRewardInit
// then counts the days again from the stored start.
TEST_P(CalendarClockTest, WholeDaysSinceTheStartOpenTheTiles) {
    OpenCalendarMenu();
    now = now.AddHours(GetParam().hoursAfterStart);
    calendar->DailyRewardInit();
    EXPECT_EQ(Statuses(), OpenUpTo(GetParam().open));
    EXPECT_EQ(DotShown(), GetParam().open > 0);
}

// The number of open tiles is the whole days plus one, held between 0 and 14. 23 hours give 0 days
// and 1 tile, 24 hours give 1 day and 2 tiles. 23 hours back is cut toward zero to day 0 and keeps
// tile 0 open, while 24 hours back is day -1 and closes it. 20 days would give 21 and stop at 14.
INSTANTIATE_TEST_SUITE_P(Clock, CalendarClockTest,
                         testing::Values(ClockCase{"hours23", 23, 1}, ClockCase{"hours24", 24, 2},
                                         ClockCase{"dayBack", -24, 0}, ClockCase{"hours23Back", -23, 1},
                                         ClockCase{"days20", 20 * 24, 14}),
                         [](const testing::TestParamInfo<ClockCase>& info) { return info.param.name; });

TEST_F(CalendarTest, MissedDaysStayCollectableAndTheLastCollectStartsANewCycle) {
    OpenCalendarMenu();
    now = now.AddDays(20);
    calendar->DailyRewardInit();
    // Tile 13 is left out, since collecting the last open tile would reset the list before it
    // could be compared.
    for (int tile = 0; tile < 13; ++tile) {
        calendar->ItemClick(tile, calendar->ListSpawnedItem[tile]->BtnStatusID);
    }
    std::vector<int> expected(14, DailyGiftItem::kCollected);
    expected[13] = DailyGiftItem::kCollectable;
    EXPECT_EQ(Statuses(), expected);
    EXPECT_TRUE(DotShown());

    // The five extra hours tell the moment of the last collect apart from the earlier
    // DailyRewardInit, so the new start date must come from the collect itself.
    now = now.AddHours(5);
    calendar->ItemClick(13, calendar->ListSpawnedItem[13]->BtnStatusID);
    EXPECT_EQ(Statuses(), OpenUpTo(1)) << "a new cycle, its tile 0 collectable at once";
    EXPECT_EQ(rs::SaveStore::Default().GetDateTime(DailyRewardControl::KeyDatePlay), now);
    EXPECT_EQ(MyUserData::LoadUserData().DailyStartDay, now);
    EXPECT_EQ(rs::SaveStore::Default().GetBoolList(DailyRewardControl::KeyDay14),
              std::vector<bool>(14, false));
}

struct GrantCase {
    const char* name;
    int tile;
    // The expected gain for each currency id; an id that is missing here must not change at all.
    std::map<std::string, int> added;
};

class CalendarGrantTest : public CalendarTest, public testing::WithParamInterface<GrantCase> {};

TEST_P(CalendarGrantTest, ATilePaysItsRewardIntoTheWalletOnce) {
    OpenCalendarMenu();
    // 14 days on, all tiles are open, so each case can collect its tile without the ones before
    // it.
    now = now.AddDays(14);
    calendar->DailyRewardInit();
    const std::vector<std::string> ids = {"coins",   "gems",    "keynomal",  "keyvip",    "resgun",
                                          "rescore", "resgear", "resshield", "resenergy", "resaccelerator"};
    std::map<std::string, int> before;
    for (const std::string& id : ids) {
        before[id] = Wallet::GetCurrency(id);
    }
    calendar->ItemClick(GetParam().tile, calendar->ListSpawnedItem[GetParam().tile]->BtnStatusID);
    // The status is read again for the second click and is kCollected by then, so this click must
    // pay nothing.
    calendar->ItemClick(GetParam().tile, calendar->ListSpawnedItem[GetParam().tile]->BtnStatusID);
    for (const std::string& id : ids) {
        // All ten balances are compared, not just the paid ones, so a reward that lands in the
        // wrong currency fails too. For tile 3, coins must grow by 30000 and the other nine by 0.
        const auto added = GetParam().added.find(id);
        EXPECT_EQ(Wallet::GetCurrency(id) - before[id], added == GetParam().added.end() ? 0 : added->second)
            << id;
    }
    EXPECT_EQ(calendar->ListSpawnedItem[GetParam().tile]->BtnStatusID, DailyGiftItem::kCollected);
    EXPECT_EQ(MyUserData::LoadUserData().gems, Wallet::GetCurrency("gems"))
        << "the top bar copied the wallet";
}

INSTANTIATE_TEST_SUITE_P(Grants, CalendarGrantTest,
                         testing::Values(GrantCase{"tile0Gems", 0, {{"gems", 100}}},
                                         GrantCase{"tile1Gems", 1, {{"gems", 400}}},
                                         GrantCase{"tile2AllResources",
                                                   2,
                                                   {{"resgun", 10},
                                                    {"rescore", 10},
                                                    {"resgear", 10},
                                                    {"resshield", 10},
                                                    {"resenergy", 10},
                                                    {"resaccelerator", 10}}},
                                         GrantCase{"tile3Coins", 3, {{"coins", 30000}}},
                                         GrantCase{"tile4NormalKeys", 4, {{"keynomal", 3}}},
                                         GrantCase{"tile5GoldKeys", 5, {{"keyvip", 2}}},
                                         GrantCase{"tile10Coins", 10, {{"coins", 50000}}},
                                         GrantCase{"tile12GoldKeys", 12, {{"keyvip", 3}}}),
                         [](const testing::TestParamInfo<GrantCase>& info) { return info.param.name; });

struct ItemCase {
    const char* name;
    int tile;
    // The item's index in MyGameData's AllItemData, which is also the id stored in the item
    // string.
    int catalogue;
};

class CalendarItemTest : public CalendarTest, public testing::WithParamInterface<ItemCase> {};

TEST_P(CalendarItemTest, TheItemTilesAddAnEpicItemAtLevelOne) {
    OpenCalendarMenu();
    now = now.AddDays(14);
    calendar->DailyRewardInit();
    ASSERT_NE(MyItemManager::_instance.get(), nullptr);
    // Counted just before the click, because the profile may already own items; the new one is
    // expected at the end of the list.
    const size_t owned = MyItemManager::_instance->LoadListItemString().size();
    calendar->ItemClick(GetParam().tile, DailyGiftItem::kCollectable);
    const std::vector<std::string> items = MyItemManager::_instance->LoadListItemString();
    ASSERT_EQ(items.size(), owned + 1);
    EXPECT_EQ(GetItemValue::ItemDataID(items.back()), GetParam().catalogue);
    EXPECT_EQ(GetItemValue::RarityID(items.back()), static_cast<int>(EItemRarity::EPIC));
    EXPECT_EQ(GetItemValue::ItemLevel(items.back()), 1);
    // The calendar keeps one record for each item tile, and the message must carry the name from
    // the record of the tile that was clicked.
    const MyIten& record = GetParam().tile == 13 ? calendar->Day14Item : calendar->Day7Item;
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), record.Name + "\n" + rs::Localization::Get("Txt_added"));
}

INSTANTIATE_TEST_SUITE_P(Items, CalendarItemTest,
                         testing::Values(ItemCase{"tile6", 6, 37}, ItemCase{"tile13", 13, 39}),
                         [](const testing::TestParamInfo<ItemCase>& info) { return info.param.name; });

// Goes through the tile's own ItemClick, which takes no status from the caller, so the tile must
// decide by its own state. The collect in the middle pays 100 gems without a message, which is why
// the count goes from 1 to 2 only at the click after it.
TEST_F(CalendarTest, ClosedAndCollectedTilesOnlyShowTheirMessage) {
    OpenCalendarMenu();
    const int gems = Wallet::GetCurrency("gems");
    calendar->ListSpawnedItem[1]->ItemClick();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], rs::Localization::Get("Txt_tomorowItem"));
    EXPECT_EQ(Wallet::GetCurrency("gems"), gems);
    calendar->ListSpawnedItem[0]->ItemClick();
    EXPECT_EQ(Wallet::GetCurrency("gems"), gems + 100);
    calendar->ListSpawnedItem[0]->ItemClick();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], rs::Localization::Get("Txt_collectedItem"));
    EXPECT_EQ(Wallet::GetCurrency("gems"), gems + 100);
    // The comparisons above look up the same term on both sides and would also hold if the lookup
    // just returned the key; this line rules that out.
    EXPECT_NE(messages[0], "Txt_tomorowItem") << "the terms are translated";
}

// A saved list of 12 flags is filled up to 14 while the calendar is built, keeping the flags it
// has. Here tile 0 stays collected and the added tiles 12 and 13 read as uncollected, so 20 days
// after the start they are collectable.
TEST_F(CalendarTest, AStoredListShorterThanTheTableIsExtendedBeforeAnyTileReadsIt) {
    rs::SaveStore& store = rs::SaveStore::Default();
    std::vector<bool> twelve(12, false);
    twelve[0] = true;
    store.SetBoolList(DailyRewardControl::KeyDay14, twelve);
    store.SetDateTime(DailyRewardControl::KeyDatePlay, now.AddDays(-20));
    OpenCalendarMenu();
    ASSERT_EQ(calendar->ListCollected.size(), 14u);
    std::vector<int> expected = OpenUpTo(14);
    expected[0] = DailyGiftItem::kCollected;
    EXPECT_EQ(Statuses(), expected);
    // Writes one of the added entries, which shows that the extended list is what gets saved, in
    // the store as well as in the profile.
    calendar->ItemClick(13, DailyGiftItem::kCollectable);
    const std::vector<bool> stored = store.GetBoolList(DailyRewardControl::KeyDay14);
    ASSERT_EQ(stored.size(), 14u);
    EXPECT_TRUE(stored[0]);
    EXPECT_TRUE(stored[13]);
    EXPECT_EQ(MyUserData::LoadUserData().ListDailyDay14, stored);
}

TEST_F(CalendarTest, TheRedTilesAndTheTwoItemPictures) {
    OpenCalendarMenu();
    for (int tile = 0; tile < 14; ++tile) {
        const DailyGiftItem& item = *calendar->ListSpawnedItem[tile];
        // Tile indexes start at 0 and the labels at 1, so these are the tiles labelled Day 6, 7,
        // 13 and 14.
        const bool red = tile == 5 || tile == 6 || tile == 12 || tile == 13;
        // On the first day only tile 0 is open and takes the active sprite; the others are closed
        // and show their resting background.
        const std::string& bg = tile == 0 ? item.ActiveSprite : red ? item.RedSprite : item.NomalSprite;
        EXPECT_EQ(item.BgItem->sprite, rs::SpriteAtlas::Find(bg)) << "tile " << tile;
        EXPECT_EQ(item.BigThumpItem->gameObject()->activeSelf(), tile == 6 || tile == 13) << "tile " << tile;
        EXPECT_EQ(item.DayTxt->text, "Day " + std::to_string(tile + 1));
        EXPECT_EQ(item.ValueTxt->text, "x" + std::to_string(calendar->ListItem[tile].RewardValue));
    }
    // The big pictures are compared with the calendar's item records, and the records in turn with
    // catalogue entries 37 and 39, the same ids that the item tiles add to the inventory.
    EXPECT_EQ(calendar->ListSpawnedItem[6]->BigThumpItem->sprite,
              rs::SpriteAtlas::Find(DailyRewardControl::ItemPicture(calendar->Day7Item)));
    EXPECT_EQ(calendar->ListSpawnedItem[13]->BigThumpItem->sprite,
              rs::SpriteAtlas::Find(DailyRewardControl::ItemPicture(calendar->Day14Item)));
    EXPECT_EQ(calendar->Day7Item.Name, MyGameData::Load()->AllItemData[37].Name);
    EXPECT_EQ(calendar->Day14Item.Name, MyGameData::Load()->AllItemData[39].Name);
    EXPECT_EQ(calendar->ListSpawnedItem[2]->imageThumpItem->sprite,
              rs::SpriteAtlas::Find(calendar->ResSprite));
    EXPECT_EQ(calendar->ListSpawnedItem[3]->imageThumpItem->sprite,
              rs::SpriteAtlas::Find(calendar->CoinSprite));
}

TEST_F(CalendarTest, TheMenuButtonOpensThePopupWhereTheOpenTileGlowsAndPulses) {
    OpenCalendarMenu();
    const rs::GameObject* button = calendar->DailyNotiObject->transform()->parent()->gameObject();
    ClickOn(*button);
    ASSERT_TRUE(calendar->gameObject()->activeInHierarchy());
    const DailyGiftItem& first = *calendar->ListSpawnedItem[0];
    ASSERT_TRUE(first.ActiveImage->activeInHierarchy());
    EXPECT_FALSE(calendar->ListSpawnedItem[1]->ActiveImage->activeSelf());
    // The pulse is followed over 30 frames and only its peak is kept, so the check does not depend
    // on the frame in which the peak falls.
    float largest = 1;
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        largest = std::max(largest, first.ActiveImage->transform()->localScale().x);
    }
    // Frames sample the pulse at intervals and may miss the exact peak, hence the small tolerance.
    EXPECT_NEAR(largest, 1 + DailyRewardControl::kPulseGrowth, 0.005f);
    ClickOn(*calendar->ListSpawnedItem[0]);
    EXPECT_EQ(calendar->ListSpawnedItem[0]->BtnStatusID, DailyGiftItem::kCollected);
    EXPECT_FALSE(DotShown());
    EXPECT_TRUE(calendar->ListSpawnedItem[0]->checkObject->activeSelf());
}

// Cutting toward zero differs from rounding down only before the start: -47.9 hours are -1 day,
// not -2, and -23.9 hours are still day 0.
TEST(CalendarDays, CountsWholeDaysCutTowardZero) {
    const DateTime start(2026, 3, 1, 12, 0, 0);
    EXPECT_EQ(DailyRewardControl::CountDaysBetweenDates(start, start.AddHours(47.9)), 1);
    EXPECT_EQ(DailyRewardControl::CountDaysBetweenDates(start, start.AddHours(-47.9)), -1);
    EXPECT_EQ(DailyRewardControl::CountDaysBetweenDates(start, start.AddHours(-23.9)), 0);
    // An empty list counts as fully collected, since it holds no flag that is still false.
    EXPECT_TRUE(DailyRewardControl::IsAllCollect({}));
    EXPECT_FALSE(DailyRewardControl::IsAllCollect({true, false}));
}

}  // namespace
}  // namespace menu_test
