/*
 * Tests the shop's chests: which pool a draw uses, how the pity counter leads to an EPIC item,
 * what each chest costs and when it is refused. The pool and pity tests call CashShopControl's
 * static functions without a scene. The others open the menu through ShopTest, set balances and
 * counters, open chests and compare items, wallet, store and task progress. New items are found by
 * taking the item count first and reading the records added behind it. Where a draw is random, a
 * test either seeds the generator or checks only what must hold for any draw.
 */
#include <algorithm>
#include <string>

#include "core/services/KeySave.h"
#include "menu/shop/ShopFixture.h"
#include "menu/shop/ShopTables.h"
#include "platform/data/Localization.h"
#include "platform/runtime/Random.h"

namespace menu_test {
namespace {

constexpr int kEpic = static_cast<int>(EItemRarity::EPIC);

const std::vector<MyIten>& Catalogue() {
    return MyGameData::Load()->AllItemData;
}

// One draw and the pool it should give. With maxType 5, a draw of 400 gives tier 3, 401 to 750
// tier 4 and 751 tier 5. The name becomes part of the test's name, so it may hold only letters,
// digits and underscores.
struct PoolCase {
    const char* name;
    int maxType;
    int r;
    int tier;  // 0: empty
};

class ShopPoolTest : public testing::TestWithParam<PoolCase> {};

TEST_P(ShopPoolTest, TheDrawPicksThePoolOfItsBand) {
    const PoolCase& c = GetParam();
    const std::vector<MyIten> pool = CashShopControl::PoolFor(Catalogue(), c.maxType, c.r);
    std::vector<int> expected;
    for (const MyIten& entry : Catalogue()) {
        // A pool normally holds every type up to its tier. Tier 7 is the exception and leaves out
        // type 6: an entry of type 6 belongs to the tier 6 pool but not to tier 7, while one of
        // type 2 belongs to both.
        const bool in = c.tier == 7 ? entry.TypeUnique <= 7 && entry.TypeUnique != 6 : entry.TypeUnique <= c.tier;
        // Tier 0 stands for an empty pool, so nothing is added for it, not even an entry whose
        // type is 0.
        if (c.tier > 0 && in) {
            expected.push_back(entry.IdInMyGameData);
        }
    }
    std::vector<int> got;
    for (const MyIten& entry : pool) {
        got.push_back(entry.IdInMyGameData);
    }
    // Comparing the vectors whole also requires the pool to keep the catalogue's order and to hold
    // no entry twice.
    EXPECT_EQ(got, expected);
}

// Pairs such as 400 and 401, 750 and 751, 200 and 201 or 800 and 801 stand on the two sides of a
// band's limit. The last two cases use a maxType of 3 and 8, for which no pool exists.
INSTANTIATE_TEST_SUITE_P(
    Bands, ShopPoolTest,
    testing::Values(PoolCase{"gold400", 5, 400, 3}, PoolCase{"gold401", 5, 401, 4}, PoolCase{"gold750", 5, 750, 4},
                    PoolCase{"gold751", 5, 751, 5}, PoolCase{"gold0", 5, 0, 3}, PoolCase{"normal999", 4, 999, 4},
                    PoolCase{"ice200", 6, 200, 3}, PoolCase{"ice201", 6, 201, 4}, PoolCase{"ice801", 6, 801, 6},
                    PoolCase{"star801", 7, 801, 7}, PoolCase{"star800", 7, 800, 5}, PoolCase{"type3", 3, 100, 0},
                    PoolCase{"type8", 8, 900, 0}),
    [](const testing::TestParamInfo<PoolCase>& info) { return info.param.name; });

TEST(ShopPity, ACounterOfNineAlwaysGivesEpicAndClearsTheCounter) {
    rs::Random::Seed(5);
    // At a chance of about two percent, luck could not give EPIC 200 times in a row, so passing
    // shows that a counter of nine forces it.
    for (int i = 0; i < 200; ++i) {
        const CashShopControl::PityResult roll = CashShopControl::PityRoll(9, 0.5f);
        ASSERT_EQ(roll.rarity, kEpic);
        ASSERT_EQ(roll.counter, 0);
    }
}

TEST(ShopPity, TheRollAtCounterZeroGivesEpicTwoPercentOfTheTime) {
    rs::Random::Seed(11);
    int epic = 0;
    int good = 0;
    constexpr int kRolls = 10000;
    for (int i = 0; i < kRolls; ++i) {
        const CashShopControl::PityResult roll = CashShopControl::PityRoll(0, 0.5f);
        epic += roll.rarity == kEpic ? 1 : 0;
        good += roll.rarity == static_cast<int>(EItemRarity::GOOD) ? 1 : 0;
        // An EPIC item puts the counter back to 0, and any other result raises it by one, here
        // from 0 to 1.
        ASSERT_EQ(roll.counter, roll.rarity == kEpic ? 0 : 1);
    }
    // About 200 of the 10000 rolls should be EPIC, and the tolerance accepts roughly 150 to 250.
    // That is over three standard deviations, and the seed makes the result repeatable.
    EXPECT_NEAR(epic / static_cast<double>(kRolls), 0.02, 0.005);
    // The second argument of the roll is the share of GOOD among the rolls that are not EPIC, so
    // the EPIC ones are taken out of the divisor.
    EXPECT_NEAR(good / static_cast<double>(kRolls - epic), 0.5, 0.03);
}

TEST_F(ShopTest, AGoldFivePackFromSevenGivesEpicByTheThirdAndCarriesTheCounter) {
    OpenShopMenu();
    SetBalance(ETagMoney::keyvip, 5);
    // From 7, two chests without an EPIC item raise the counter to 8 and then 9, and a roll at 9
    // is certain. The first EPIC item therefore stands at index 2 at the latest.
    Store().SetInt(CashShopControl::KeyVipChestNum, 7);
    const size_t before = ItemCount();
    shop->OpenMultiNomalVipChest(true);
    const auto items = ItemsAfter(before);
    ASSERT_EQ(items.size(), 5u);
    const auto firstEpic = std::find_if(items.begin(), items.end(), [](const auto& item) { return item.second == kEpic; });
    ASSERT_NE(firstEpic, items.end());
    EXPECT_LE(firstEpic - items.begin(), 2) << "the third chest after seven is certain";
    const auto lastEpic = std::find_if(items.rbegin(), items.rend(), [](const auto& item) { return item.second == kEpic; });
    // Items are listed in opening order, so the number of chests after the last EPIC one is the
    // counter that should be stored. If that one is at index 2 of five, the counter is 2. The
    // default of -1 cannot pass for a real count.
    EXPECT_EQ(Store().GetInt(CashShopControl::KeyVipChestNum, -1), static_cast<int>(lastEpic - items.rbegin()));
    EXPECT_EQ(Balance(ETagMoney::keyvip), 0);
    // Task progress counts chests, not purchases, so the pack adds five.
    EXPECT_EQ(TaskExp(ETaskType::OpenChestTime), 5);
}

TEST_F(ShopTest, AStarFireTenMakesSetItemsEpicAndLeavesTheIceCounter) {
    OpenShopMenu();
    SetBalance(ETagMoney::gems, 2700);
    // The two set counters start at different values, so using one in place of the other would
    // show in the checks at the end.
    Store().SetInt(CashShopControl::KeyIceBlastChest, 4);
    Store().SetInt(CashShopControl::KeyEternerChest, 3);
    // Seeded after the menu has opened, so draws made while it was built cannot shift the ones
    // tested here.
    rs::Random::Seed(2);
    const size_t before = ItemCount();
    shop->OpenSpecialChestx10(CashShopControl::kEternerSet);
    const auto items = ItemsAfter(before);
    ASSERT_EQ(items.size(), 10u);
    // Records that the loop met a set item at all. Without it the rarity check could pass by never
    // running.
    bool setItem = false;
    for (const auto& [index, rarity] : items) {
        if (Entry(index).TypeUnique == 7) {
            setItem = true;
            EXPECT_EQ(rarity, kEpic) << Entry(index).Name;
        }
        EXPECT_NE(Entry(index).TypeUnique, 6) << "the star-fire pools hold no ice item";
    }
    EXPECT_TRUE(setItem) << "this seed draws a star-fire item";
    // From a counter of 3, six misses reach 9 and the seventh chest is certain, so ten chests must
    // hold an EPIC item. Set items are included in the search, because their EPIC rarity clears
    // the counter too.
    const auto lastEpic = std::find_if(items.rbegin(), items.rend(), [](const auto& item) { return item.second == kEpic; });
    ASSERT_NE(lastEpic, items.rend());
    EXPECT_EQ(Store().GetInt(CashShopControl::KeyEternerChest, -1), static_cast<int>(lastEpic - items.rbegin()));
    EXPECT_EQ(Store().GetInt(CashShopControl::KeyIceBlastChest, -1), 4);
    EXPECT_EQ(Balance(ETagMoney::gems), 0);
    EXPECT_EQ(TaskExp(ETaskType::OpenChestTime), 10);
}

struct PriceCase {
    const char* name;
    int keys, gems;
    bool opens;
    int keysAfter, gemsAfter;
};

// ShopTest is already a test fixture, so only the parameter interface is added. TestWithParam
// would bring in a second testing::Test base.
class ShopNomalPriceTest : public ShopTest, public testing::WithParamInterface<PriceCase> {};

TEST_P(ShopNomalPriceTest, TheNormalChestTakesAKeyElseEightyGems) {
    const PriceCase& c = GetParam();
    OpenShopMenu();
    SetBalance(ETagMoney::keynomal, c.keys);
    SetBalance(ETagMoney::gems, c.gems);
    const size_t before = ItemCount();
    shop->OpenNomalChest();
    EXPECT_EQ(ItemCount(), before + (c.opens ? 1 : 0));
    EXPECT_EQ(Balance(ETagMoney::keynomal), c.keysAfter);
    EXPECT_EQ(Balance(ETagMoney::gems), c.gemsAfter);
    // Compares two truths, so the message must appear when the chest is refused and must not
    // appear when it opens.
    EXPECT_EQ(Message() == rs::Localization::Get("Txt_InsufficientRes"), !c.opens);
    EXPECT_EQ(TaskExp(ETaskType::OpenChestTime), c.opens ? 1 : 0);
}

// 79 gems are one short of the price and 80 are exactly enough. With 2 keys and 500 gems, one key
// goes and the gems stay, which shows that keys are used first.
INSTANTIATE_TEST_SUITE_P(Prices, ShopNomalPriceTest,
                         testing::Values(PriceCase{"key", 1, 0, true, 0, 0}, PriceCase{"gemsShort", 0, 79, false, 0, 79},
                                         PriceCase{"gemsExact", 0, 80, true, 0, 0},
                                         PriceCase{"keyBeforeGems", 2, 500, true, 1, 500}),
                         [](const testing::TestParamInfo<PriceCase>& info) { return info.param.name; });

struct SpecialCase {
    const char* name;
    int count, gems;
    bool opens;
};

class ShopSpecialPriceTest : public ShopTest, public testing::WithParamInterface<SpecialCase> {};

TEST_P(ShopSpecialPriceTest, SpecialChestsCostThreeHundredForOneAndTwoThousandSevenHundredForTen) {
    const SpecialCase& c = GetParam();
    OpenShopMenu();
    SetBalance(ETagMoney::gems, c.gems);
    const size_t before = ItemCount();
    shop->OpenSpecialChest(c.count, CashShopControl::kIceSet);
    EXPECT_EQ(ItemCount(), before + (c.opens ? static_cast<size_t>(c.count) : 0));
    // A refused purchase must leave the balance as it was. Ten chests together cost 2700, less
    // than the 3000 of ten single ones.
    EXPECT_EQ(Balance(ETagMoney::gems), c.opens ? c.gems - (c.count == 1 ? 300 : 2700) : c.gems);
}

// Each price is tried with the exact amount and with one gem less.
INSTANTIATE_TEST_SUITE_P(Prices, ShopSpecialPriceTest,
                         testing::Values(SpecialCase{"one300", 1, 300, true}, SpecialCase{"one299", 1, 299, false},
                                         SpecialCase{"ten2699", 10, 2699, false}, SpecialCase{"ten2700", 10, 2700, true}),
                         [](const testing::TestParamInfo<SpecialCase>& info) { return info.param.name; });

TEST_F(ShopTest, TheFivePackSwitchWithFourKeysStaysSingleWithAMessageAndNoSound) {
    OpenShopMenu();
    SetBalance(ETagMoney::keynomal, 5);
    shop->SwitchNomalx1();
    EXPECT_FALSE(shop->IsNomalX1);
    EXPECT_TRUE(shop->View->NomalChestx5Btn->gameObject()->activeSelf());
    EXPECT_EQ(shop->View->NomalSwitchTxt->text, "x5");
    EXPECT_EQ(shop->View->NomalPicture->sprite->name, "chest_nomal_x5") << "the card shows the five-pack";
    // The balance drops to four while the five-pack is on show, so the next switch has to return
    // to the single chest and also report the shortage.
    SetBalance(ETagMoney::keynomal, 4);
    recorder().ClearLog();
    shop->SwitchNomalx1();
    EXPECT_TRUE(shop->IsNomalX1);
    EXPECT_TRUE(shop->View->NomalChestBtn->gameObject()->activeSelf());
    EXPECT_FALSE(shop->View->NomalChestx5Btn->gameObject()->activeSelf());
    EXPECT_EQ(shop->View->NomalSwitchTxt->text, "x1");
    EXPECT_EQ(shop->View->NomalPicture->sprite->name, "chest_nomal") << "back to the single chest";
    EXPECT_EQ(Message(), rs::Localization::Get("Txt_InsufficientRes"));
    // Lets a frame pass before counting, so a sound started by the switch has a chance to reach
    // the log.
    Frames(1);
    EXPECT_EQ(recorder().CountOf("MenuUi_Wrong"), 0);
}

TEST_F(ShopTest, TheGoldFivePackSwitchShowsTheFivePackPictureAndBack) {
    OpenShopMenu();
    EXPECT_EQ(shop->View->VipPicture->sprite->name, "chest_vip");
    // Five keys are the price of the pack, so this is the smallest balance that lets the switch go
    // through.
    SetBalance(ETagMoney::keyvip, 5);
    shop->SwitchVipx1();
    EXPECT_FALSE(shop->IsVipX1);
    EXPECT_EQ(shop->View->VipPicture->sprite->name, "chest_vip_x5");
    shop->SwitchVipx1();
    EXPECT_TRUE(shop->IsVipX1);
    EXPECT_EQ(shop->View->VipPicture->sprite->name, "chest_vip");
}

TEST_F(ShopTest, TheFirstThreeGoldChestsGiveTheTutorialItemsThenThePools) {
    OpenShopMenu();
    // The tutorial items are expected with this key in the store, so the profile made by the setup
    // must already have it.
    ASSERT_TRUE(Store().HasKey(KeySave::TutUi));
    SetBalance(ETagMoney::keyvip, 10);
    const ShopTables* tables = ShopTables::Load();
    ASSERT_NE(tables, nullptr);
    const std::vector<int>* lists[] = {&tables->ListTutItem1, &tables->ListTutItem2, &tables->ListTutItem3};
    for (int step = 0; step < 3; ++step) {
        const size_t before = ItemCount();
        shop->OpenVipChest();
        const auto items = ItemsAfter(before);
        ASSERT_EQ(items.size(), 1u) << "chest " << step + 1;
        // The lists hold unique item ids, not catalogue positions, so the index read from the
        // record is first turned into its entry's id.
        const int id = Entry(items[0].first).ItemUniqueID;
        EXPECT_NE(std::find(lists[step]->begin(), lists[step]->end(), id), lists[step]->end()) << "chest " << step + 1;
        EXPECT_EQ(Store().GetInt(KeySave::TutItem, -1), step + 1);
    }
    const size_t before = ItemCount();
    shop->OpenVipChest();
    const auto items = ItemsAfter(before);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_LE(Entry(items[0].first).TypeUnique, 5) << "a gold chest pool item";
    // The step counter stops at 3, so the fourth chest draws from the normal pools and leaves it
    // alone.
    EXPECT_EQ(Store().GetInt(KeySave::TutItem, -1), 3);
    // Four chests took four of the ten keys: the tutorial chests are paid for like any other.
    EXPECT_EQ(Balance(ETagMoney::keyvip), 6);
}

TEST_F(ShopTest, WithoutAGoldKeyTheExtraChestIsOpenedOnceThenRefused) {
    OpenShopMenu();
    SetBalance(ETagMoney::keyvip, 0);
    const size_t before = ItemCount();
    shop->OpenVipChest();
    EXPECT_EQ(ItemCount(), before + 1);
    // The first chest opens without a key by using up the extra one, which brings AdsvipNum to 0
    // and counts towards the ViewAds task. With both gone, the second call is refused and the item
    // count stays where it was.
    EXPECT_EQ(MyUserData::LoadUserData().AdsvipNum, 0);
    EXPECT_EQ(TaskExp(ETaskType::ViewAds), 1);
    EXPECT_EQ(shop->View->VipPriceTxt->text, "1/0");
    EXPECT_TRUE(shop->View->VipFreeChestTimerTxt->gameObject()->activeSelf());
    shop->OpenVipChest();
    EXPECT_EQ(ItemCount(), before + 1);
    EXPECT_EQ(Message(), rs::Localization::Get("Txt_InsufficientRes"));
}

struct NoServiceCase {
    const char* name;
    int kind;  // 0 normal, 1 gold, 2 gold five, 3 special ten
};

class ShopNoServiceTest : public ShopTest, public testing::WithParamInterface<NoServiceCase> {};

TEST_P(ShopNoServiceTest, WithoutTheItemServiceAChestTakesNothing) {
    OpenShopMenu();
    rs::Destroy(MyItemManager::_instance->gameObject());
    // Destruction takes effect by the end of a frame, so one must pass before the instance reads
    // as null.
    Frames(1);
    ASSERT_EQ(MyItemManager::_instance.get(), nullptr);
    // The balances cover every chest tried here, at most five keys or 2700 gems, so a chest that
    // stays shut cannot be explained by its price.
    SetBalance(ETagMoney::keynomal, 5);
    SetBalance(ETagMoney::keyvip, 5);
    SetBalance(ETagMoney::gems, 3000);
    // A stored counter of 4 shows whether a roll was made: a miss would leave 5 and an EPIC item
    // 0.
    Store().SetInt(CashShopControl::KeyVipChestNum, 4);
    switch (GetParam().kind) {
        case 0:
            shop->OpenNomalChest();
            break;
        case 1:
            shop->OpenVipChest();
            break;
        case 2:
            shop->OpenMultiNomalVipChest(true);
            break;
        default:
            shop->OpenSpecialChestx10(CashShopControl::kIceSet);
            break;
    }
    // All balances are compared whichever chest was tried, so a payment taken from another
    // currency would also show.
    EXPECT_EQ(Balance(ETagMoney::keynomal), 5);
    EXPECT_EQ(Balance(ETagMoney::keyvip), 5);
    EXPECT_EQ(Balance(ETagMoney::gems), 3000);
    EXPECT_EQ(Store().GetInt(CashShopControl::KeyVipChestNum, -1), 4);
    EXPECT_EQ(TaskExp(ETaskType::OpenChestTime), 0);
}

INSTANTIATE_TEST_SUITE_P(Chests, ShopNoServiceTest,
                         testing::Values(NoServiceCase{"normal", 0}, NoServiceCase{"gold", 1}, NoServiceCase{"goldFive", 2},
                                         NoServiceCase{"specialTen", 3}),
                         [](const testing::TestParamInfo<NoServiceCase>& info) { return info.param.name; });

}  // namespace
}  // namespace menu_test
