/*
 * Checks merge-all from the records up to the screen. The table test seeds a list, calls the merge
 * directly and compares every record in both the profile and the stored copy, plus the task
 * counters. The timed test goes through the button instead and samples the screen frame by frame
 * to see when each result appears. The remaining tests cover a merge-all with no group, an empty
 * profile list, and the counter rule on its own. Seeding has to come before OpenScreen, because
 * the screen lists the items it finds when it opens.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MergeFixture.h"
#include "items/merge/MergeRules.h"
#include "platform/runtime/Time.h"

namespace items_test {
namespace {

// What one record should look like after the merge. Catalogue index and equipped flag are missing
// here because a merge keeps them, so the test takes them from the seeded item.
struct Outcome {
    int orderId;
    int rarity;
    int level;
    bool deleted;
};

// One merge-all over a seeded list: every record afterwards, the results and the counters.
struct MergeAllCase {
    const char* name;
    std::vector<Item> items;
    std::vector<Outcome> after;  // records not listed here are unchanged
    // A raised record keeps the order id of the first record in its group, so these ids also say
    // which records survived.
    std::vector<int> results;    // order ids of the raised records, in order
    int itemMerge;
    int epicNum;
    // Expected both from IsMergeAllReady and from the visibility of the merge-all button.
    bool ready;
};

class MergeAllTableTest : public MergeTest, public testing::WithParamInterface<MergeAllCase> {};

TEST_P(MergeAllTableTest, EveryFreeGroupOfThreeMergesOnceInOneTap) {
    const MergeAllCase& c = GetParam();
    // The board must hold every task kind before the merge, since Counter returns -1 for a kind it
    // can't find and even an expected 0 would then fail. SeedList reloads the profile and replaces
    // only its item list, so the board survives.
    SeedTaskBoard();
    // Records hands out order ids from 0 in turn, so an order id is also the index into c.items
    // and expected.
    const std::vector<std::string> before = Records(c.items);
    SeedList(before);
    ASSERT_NE(OpenScreen(), nullptr);
    EXPECT_EQ(screen->IsMergeAllReady(), c.ready);
    EXPECT_EQ(Shown(screen->MergeAllBtnObject.get()), c.ready) << "the merge-all button follows the badge";

    const std::vector<std::string> results = screen->GetListMergeItem();
    // Starts from the seeded records and overwrites only the listed outcomes, so a change to any
    // other record makes the comparison fail.
    std::vector<std::string> expected = before;
    for (const Outcome& o : c.after) {
        const Item& item = c.items[static_cast<size_t>(o.orderId)];
        expected[static_cast<size_t>(o.orderId)] =
            Record(o.orderId, {item.catalogueIndex, o.rarity, o.level, item.equipped}, o.deleted);
    }
    EXPECT_EQ(ProfileList(), expected);
    EXPECT_EQ(StoredCopy(), expected) << "the copy matches the list afterwards";
    std::vector<int> raised;
    for (const std::string& record : results) {
        raised.push_back(GetItemValue::OrderID(record));
    }
    EXPECT_EQ(raised, c.results);
    EXPECT_EQ(Counter(ETaskType::ItemMerge), c.itemMerge);
    EXPECT_EQ(Counter(ETaskType::EpicNum), c.epicNum);
    EXPECT_EQ(Counter(ETaskType::GreatNum), 0) << "GOOD is not among the counted rarities";
}

constexpr int kBooster = kWarpBooster;
constexpr int kShield = kScrapShield;

// In the first case levels 6, 2 and 3 give one GOOD item at level 6, while the other two keep
// their rarity and level and are only marked deleted. In the no-cascade case records 1, 3 and 4
// become a GOOD item at 1. Together with 0 and 2 that makes three GOOD copies, yet they stay
// unmerged, and so do the three at rarity 2.
INSTANTIATE_TEST_SUITE_P(
    Groups, MergeAllTableTest,
    testing::Values(
        MergeAllCase{"ThreeNomalMakeOneGoodAtTheFirstsLevel",
                     {{kBooster, 0, 6}, {kBooster, 0, 2}, {kBooster, 0, 3}},
                     {{0, 1, 6, false}, {1, 0, 2, true}, {2, 0, 3, true}},
                     {0},
                     1,
                     0,
                     true},
        MergeAllCase{"TheFourthStays",
                     {{kBooster, 0}, {kBooster, 0}, {kBooster, 0}, {kBooster, 0}},
                     {{0, 1, 1, false}, {1, 0, 1, true}, {2, 0, 1, true}},
                     {0},
                     1,
                     0,
                     true},
        MergeAllCase{"SixGoodMakeTwoEpic",
                     {{kShield, 1}, {kShield, 1}, {kShield, 1}, {kShield, 1}, {kShield, 1}, {kShield, 1}},
                     {{0, 2, 1, false},
                      {1, 2, 1, false},
                      {2, 1, 1, true},
                      {3, 1, 1, true},
                      {4, 1, 1, true},
                      {5, 1, 1, true}},
                     {0, 1},
                     2,
                     2,
                     true},
        MergeAllCase{"AnEquippedCopyIsOutsideItsGroup",
                     {{kBooster, 0, 1, true}, {kBooster, 0}, {kBooster, 0}},
                     {},
                     {},
                     0,
                     0,
                     false},
        MergeAllCase{"NoCascadeAndRaritiesApart",
                     {{kBooster, 1},
                      {kBooster, 0},
                      {kBooster, 1},
                      {kBooster, 0},
                      {kBooster, 0},
                      {kBooster, 2},
                      {kBooster, 2},
                      {kBooster, 2}},
                     {{1, 1, 1, false}, {3, 0, 1, true}, {4, 0, 1, true}},
                     {1},
                     1,
                     0,
                     true},
        MergeAllCase{"GroupsInTheOrderOfTheirFirstRecord",
                     {{kShield, 0}, {kBooster, 0}, {kBooster, 0}, {kShield, 0}, {kBooster, 0}, {kShield, 0}},
                     {{0, 1, 1, false},
                      {3, 0, 1, true},
                      {5, 0, 1, true},
                      {1, 1, 1, false},
                      {2, 0, 1, true},
                      {4, 0, 1, true}},
                     {0, 1},
                     2,
                     0,
                     true}),
    [](const testing::TestParamInfo<MergeAllCase>& info) { return std::string(info.param.name); });

TEST_F(MergeTest, FiveResultsAppearEvery0_15sAndCollectAllAt0_9s) {
    std::vector<Item> items;
    // Three NOMAL copies of each of five catalogue entries make 15 records and exactly five
    // groups.
    for (const int index : {1, 2, 3, 4, 5}) {
        for (int copy = 0; copy < 3; ++copy) {
            items.push_back({index, 0});
        }
    }
    SeedItems(items);
    ASSERT_NE(OpenScreen(), nullptr);
    ASSERT_TRUE(Shown(screen->MergeAllBtnObject.get()));
    // Drops the sounds logged while the screen opened, so the count below belongs to the tap
    // alone.
    recorder().ClearLog();
    Click(*screen->MergeAllBtnObject->GetComponent<rs::Button>());
    const double tapAt = rs::Time::timeAsDouble();
    EXPECT_EQ(recorder().CountOf("MenuUi_ShowResult"), 1);
    EXPECT_FALSE(Shown(screen->MergeAllBtnObject.get()));
    ASSERT_EQ(screen->ListCloneMergeItem.size(), 5u);
    EXPECT_TRUE(Shown(screen->ListCloneMergeItem[0].get())) << "the first result shows with the tap";
    EXPECT_TRUE(Shown(screen->WarpListMergeAllItem.get()));

    const auto shownTiles = [this] {
        int shown = 0;
        for (const rs::Ref<SingerItem>& tile : screen->ListCloneMergeItem) {
            shown += Shown(tile.get());
        }
        return shown;
    };
    std::vector<double> appeared;
    // Stays at -1 if the collect button never appears, which fails the 0.9 s check below.
    double collectAt = -1;
    // Runs past 0.9 s so that a late collect button is still recorded and reported with its time.
    // The 0.01 s step keeps the sampling error inside the 0.02 s tolerance.
    while (rs::Time::timeAsDouble() - tapAt < 1.2) {
        const int before = shownTiles();
        const bool collectBefore = Shown(screen->BtnCollectAll.get());
        Frames(1, 0.01f);
        const double now = rs::Time::timeAsDouble() - tapAt;
        // Adds one entry for each tile that became visible in this frame, so two tiles arriving
        // together would both get the same time and fail the spacing check.
        for (int i = before; i < shownTiles(); ++i) {
            appeared.push_back(now);
        }
        if (!collectBefore && Shown(screen->BtnCollectAll.get())) {
            collectAt = now;
        }
    }
    // The first tile shows with the tap itself (the click's frames already passed).
    ASSERT_EQ(appeared.size(), 4u);
    // The four later tiles are due at 0.15, 0.30, 0.45 and 0.60 s after the tap.
    for (size_t i = 0; i < appeared.size(); ++i) {
        EXPECT_NEAR(appeared[i], 0.15 * static_cast<double>(i + 1), 0.02) << "tile " << i + 1;
    }
    EXPECT_NEAR(collectAt, 0.9, 0.02);
    for (const rs::Ref<SingerItem>& tile : screen->ListCloneMergeItem) {
        EXPECT_EQ(tile->Imageframe->sprite->name, "frame_GOOD");
    }

    Click(*screen->BtnCollectAll);
    EXPECT_TRUE(screen->ListCloneMergeItem.empty());
    EXPECT_FALSE(Shown(screen->WarpListMergeAllItem.get()));
    EXPECT_FALSE(Shown(screen->BackGroundMerge.get()));
    // Ten of the 15 seeded records were consumed as materials and no longer get a tile.
    EXPECT_EQ(screen->_listSingerItem.size(), 5u) << "the list shows the five raised items";
    EXPECT_FALSE(Shown(screen->MergeAllBtnObject.get()));
}

TEST_F(MergeTest, AMergeAllWithNothingToMergeLeavesTheScreenUsable) {
    SeedItems({{kWarpBooster, 0}, {kWarpBooster, 0}});
    ASSERT_NE(OpenScreen(), nullptr);
    ASSERT_FALSE(Shown(screen->MergeAllBtnObject.get()));
    // Called directly because the button is hidden when no group is complete.
    screen->MergeAllClick();
    Frames(2);
    EXPECT_FALSE(Shown(screen->WarpListMergeAllItem.get()));
    EXPECT_FALSE(Shown(screen->BackGroundMerge.get())) << "no backdrop without a collect button over it";
    ClickTile(0);
    EXPECT_EQ(screen->state(), MergeItemManager::MergeState::BaseChosen) << "the list still takes taps";
}

TEST_F(MergeTest, MergeAllReadsAnEmptyProfileListFromTheCopy) {
    const std::vector<std::string> copy = Records({{kWarpBooster, 0}, {kWarpBooster, 0}, {kWarpBooster, 0}});
    // Writes only the stored copy and leaves the profile's list alone, unlike SeedList, which
    // writes both.
    rs::SaveStore::Default().SetStringList(KeySave::KeyMyListItem, copy);
    ASSERT_NE(OpenScreen(), nullptr);
    // Emptied after the screen has opened, so the merge itself meets the empty list whatever
    // opening did to the profile.
    UserData emptied = MyUserData::LoadUserData();
    emptied.ListAllItem.clear();
    MyUserData::SaveUsetData(emptied);
    ASSERT_EQ(screen->GetListMergeItem().size(), 1u);
    const std::vector<std::string> expected{Record(0, {kWarpBooster, 1}), Record(1, {kWarpBooster, 0}, true),
                                            Record(2, {kWarpBooster, 0}, true)};
    // The merge writes its outcome to both places, so the profile's list is filled again from the
    // copy.
    EXPECT_EQ(ProfileList(), expected);
    EXPECT_EQ(StoredCopy(), expected);
}

TEST(MergeAllTaskTest, UpTaskItemCountsTheMergeAndTheRaisedRarity) {
    struct Case {
        // For rarity 1 the counted kind is ItemMerge itself, which means that a GOOD result has no
        // counter of its own.
        int rarity;
        ETaskType counted;
    };
    for (const Case& c :
         {Case{1, ETaskType::ItemMerge}, Case{2, ETaskType::EpicNum}, Case{3, ETaskType::LegendNum},
          Case{4, ETaskType::mythicNum}, Case{5, ETaskType::DivineNum}}) {
        UserData profile;
        for (const ETaskType kind : {ETaskType::ItemMerge, ETaskType::GreatNum, ETaskType::EpicNum,
                                     ETaskType::LegendNum, ETaskType::mythicNum, ETaskType::DivineNum}) {
            ::TaskItemData task;
            task._taskType = kind;
            profile.TaskItemData.push_back(task);
        }
        profile = MergeItemManager::UpTaskItem(profile, c.rarity);
        for (const ::TaskItemData& task : profile.TaskItemData) {
            // Rarity 2 raises ItemMerge and EpicNum to 1 and leaves the other four at 0. Rarity 1
            // raises ItemMerge only, so GreatNum has to stay at 0.
            const bool raised = task._taskType == ETaskType::ItemMerge || task._taskType == c.counted;
            EXPECT_EQ(task.CurrentTaskExp, raised ? 1 : 0)
                << "rarity " << c.rarity << ", kind " << static_cast<int>(task._taskType);
        }
    }
}

}  // namespace
}  // namespace items_test
