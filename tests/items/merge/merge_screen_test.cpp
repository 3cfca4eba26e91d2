/*
 * Drives a manual merge from the first tap to the collected result, mostly by mouse clicks on real
 * tiles and buttons. The first tile tapped becomes the base, later taps add materials or are
 * refused, and a complete set enables the merge button. The merge then plays its animation, and
 * the records change only when the result is collected. Other tests cover closing midway, input
 * that must be ignored, and the order and height of the list.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MergeFixture.h"
#include "core/services/MyEventManager.h"
#include "items/merge/MergeRules.h"
#include "platform/runtime/Time.h"

namespace items_test {
namespace {

using State = MergeItemManager::MergeState;

// One tap on a candidate material after a base was tapped: the line shown and whether it joined.
struct MaterialCase {
    // Becomes the suffix of the test name, so it has to be unique and may hold only letters,
    // digits and underscores.
    const char* name;
    Item base;
    Item candidate;
    const char* message;
    bool accepted;
};

class MergeMaterialTest : public MergeTest, public testing::WithParamInterface<MaterialCase> {};

TEST_P(MergeMaterialTest, ATappedMaterialIsTakenOrRefusedByTheBasesRule) {
    const MaterialCase& c = GetParam();
    // The base gets order id 0 and the candidate 1, which are the ids tapped below.
    SeedItems({c.base, c.candidate});
    ASSERT_NE(OpenScreen(), nullptr);
    ClickTile(0);
    ASSERT_EQ(screen->state(), State::BaseChosen);
    // Only the candidate's tap may count towards the refusal sound.
    recorder().ClearLog();
    ClickTile(1);
    EXPECT_EQ(Message(), c.message);
    EXPECT_EQ(recorder().CountOf("MenuUi_Wrong"), c.accepted ? 0 : 1);
    // SelectItem holds the base as well, so an accepted material makes two entries.
    EXPECT_EQ(screen->SelectItem.size(), c.accepted ? 2u : 1u);
    EXPECT_EQ(Shown(ListTile(1)), !c.accepted) << "a taken material leaves the list";
}

// A NOMAL base takes only the same item at the same rarity. An EPIC base also takes another item
// of its type, such as the Aegis Shield for the Scrap Shield, but neither a core nor a shield of
// rarity 3. An equipped copy is refused with its own message even where item and rarity match.
INSTANTIATE_TEST_SUITE_P(
    Rules, MergeMaterialTest,
    testing::Values(
        MaterialCase{
            "GoodCopyOfANomalBase", {kWarpBooster, 0}, {kWarpBooster, 1}, "Item Not Correct !", false},
        MaterialCase{"NomalCopyOfANomalBase", {kWarpBooster, 0}, {kWarpBooster, 0}, "Item Correct - 2", true},
        MaterialCase{
            "OtherNomalItemOfTheSameType", {kScrapCore, 0}, {kFusionCore, 0}, "Item Not Correct !", false},
        MaterialCase{"OtherEpicShield", {kScrapShield, 2}, {kAegisShield, 2}, "Item Correct - 2", true},
        MaterialCase{
            "EpicCoreForAnEpicShield", {kScrapShield, 2}, {kFusionCore, 2}, "Item Not Correct !", false},
        MaterialCase{"LegendaryShieldForAnEpicShield",
                     {kScrapShield, 2},
                     {kAegisShield, 3},
                     "Item Not Correct !",
                     false},
        MaterialCase{"EquippedCopy",
                     {kWarpBooster, 0},
                     {kWarpBooster, 0, 1, true},
                     "Item is currently in use !",
                     false}),
    [](const testing::TestParamInfo<MaterialCase>& info) { return std::string(info.param.name); });

TEST_F(MergeTest, TwoNomalCopiesCompleteANomalSetAndAThirdChangesNothing) {
    SeedItems(
        {{kWarpBooster, 0}, {kWarpBooster, 1}, {kWarpBooster, 0}, {kWarpBooster, 0}, {kWarpBooster, 0}});
    ASSERT_NE(OpenScreen(), nullptr);
    ClickTile(0);
    ClickTile(1);
    EXPECT_EQ(Message(), "Item Not Correct !");
    ClickTile(2);
    EXPECT_EQ(Message(), "Item Correct - 2");
    // Two of three are chosen at this point, and the button waits for the full set.
    EXPECT_FALSE(Shown(screen->BtnMerge.get()));
    ClickTile(3);
    EXPECT_EQ(Message(), "Item Correct - 3");
    EXPECT_TRUE(Shown(screen->BtnMerge.get()));
    EXPECT_TRUE(screen->MergeReady);

    recorder().ClearLog();
    ClickTile(4);
    EXPECT_EQ(recorder().CountOf("MenuUi_selectTik"), 1) << "the tap is heard";
    EXPECT_EQ(recorder().CountOf("MenuUi_Wrong"), 0);
    // The base comes first and the materials follow in the order they were tapped. The refused
    // record 1 left no entry.
    EXPECT_EQ(screen->SelectItem, (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(Message(), "Item Correct - 3");
    EXPECT_TRUE(Shown(ListTile(4)));
}

TEST_F(MergeTest, ThreeEpicShieldsCompleteAnEpicSet) {
    SeedItems({{kScrapShield, 2}, {kAegisShield, 2}, {kScrapShield, 2}, {kAegisShield, 2}});
    ASSERT_NE(OpenScreen(), nullptr);
    ClickTile(0);
    // Counts the materials without the base, whereas the number in the message includes it, so the
    // full set reads 4.
    EXPECT_EQ(screen->maxMergeItem, 3);
    for (const int material : {1, 2, 3}) {
        // Checked before each tap, so the set is proved incomplete with zero, one and two
        // materials.
        EXPECT_FALSE(screen->MergeReady);
        ClickTile(material);
    }
    EXPECT_EQ(Message(), "Item Correct - 4");
    EXPECT_TRUE(screen->MergeReady);
    EXPECT_TRUE(Shown(screen->BtnMerge.get()));
}

TEST_F(MergeTest, ABaseDimsEveryTileThatIsNoMaterialForIt) {
    SeedItems({{kWarpBooster, 0},
               {kWarpBooster, 0},
               {kWarpBooster, 1},
               {kScrapCore, 0},
               {kWarpBooster, 0, 3, true}});
    ASSERT_NE(OpenScreen(), nullptr);
    ClickTile(0);
    EXPECT_FALSE(Shown(ListTile(0))) << "the base leaves the list";
    EXPECT_FLOAT_EQ(ListTile(1)->ImageThump->color.a, 1.0f);
    EXPECT_FLOAT_EQ(ListTile(1)->Imageframe->color.a, 1.0f);
    // Tile 2 has the wrong rarity and tile 3 is a different item, and either is enough to dim a
    // tile.
    for (const int other : {2, 3}) {
        EXPECT_FLOAT_EQ(ListTile(other)->ImageThump->color.a, 0.1f) << other;
        EXPECT_FLOAT_EQ(ListTile(other)->Imageframe->color.a, 0.1f) << other;
    }
    EXPECT_FLOAT_EQ(ListTile(4)->ImageThump->color.a, 1.0f) << "an equipped copy is dimmed by the rule only";
    EXPECT_TRUE(Shown(screen->NavBotBtn.get()));
    // A NOMAL base needs two materials, so the first two blank frames show and the third stays
    // hidden.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(Shown(screen->blankFrame[static_cast<size_t>(frame)].get()), frame < 2) << frame;
    }

    Click(*screen->BtnCancel);
    EXPECT_EQ(screen->state(), State::Idle);
    EXPECT_TRUE(screen->SelectItem.empty());
    // Cancelling brings the base's tile back and restores full opacity on the dimmed ones.
    for (int orderId = 0; orderId < 5; ++orderId) {
        EXPECT_TRUE(Shown(ListTile(orderId))) << orderId;
        EXPECT_FLOAT_EQ(ListTile(orderId)->ImageThump->color.a, 1.0f) << orderId;
    }
    EXPECT_FALSE(Shown(screen->NavBotBtn.get()));
}

// Chooses base 0 and materials 1 and 2 by mouse and taps merge.
class MergeAnimationTest : public MergeTest {
protected:
    // A failed ASSERT in here returns from this helper only, and the calling test goes on. The
    // seeded list needs a base at 0 whose set is completed by 1 and 2.
    void ChooseAndMerge() {
        ASSERT_NE(OpenScreen(), nullptr);
        for (const int orderId : {0, 1, 2}) {
            ClickTile(orderId);
        }
        ASSERT_TRUE(screen->MergeReady);
        recorder().ClearLog();
        Click(*screen->BtnMerge);  // the tap lands on the click's last frame
        tapAt = rs::Time::timeAsDouble();
    }
    // Steps small frames until the given seconds after the tap.
    void RunUntil(double seconds) {
        // The time counts from the tap and not from this call, so successive calls take rising
        // values. It can overshoot by up to one frame, about 0.017 s.
        while (rs::Time::timeAsDouble() - tapAt < seconds) {
            Frames(1, kFrame);
        }
    }
    static constexpr float kFrame = 1.0f / 60.0f;
    double tapAt = 0;
};

TEST_F(MergeAnimationTest, TheResultArrivesAt2_2sAndTheCollectButtonAt3_2s) {
    SeedItems({{kWarpBooster, 0, 4}, {kWarpBooster, 0}, {kWarpBooster, 0}});
    ChooseAndMerge();
    EXPECT_EQ(recorder().CountOf("MenuUi_Merge"), 1);
    EXPECT_EQ(screen->state(), State::Animating);
    EXPECT_FALSE(Shown(screen->BtnMerge.get()));
    // Called directly because the button is already hidden. The call has to be ignored while the
    // animation runs.
    screen->MergeBtnClick();
    EXPECT_EQ(recorder().CountOf("MenuUi_Merge"), 1) << "a second tap starts no second merge";
    // Guards the fixed indices below: 1 is the result, 3 a material's copy, and 4 is used only by
    // a merge with three materials.
    ASSERT_GE(screen->ListCloneItem.size(), 5u);
    EXPECT_EQ(screen->ListCloneItem[0]->gameObject()->name(), "ItemClone0");
    EXPECT_FALSE(Shown(screen->ListCloneItem[1].get())) << "the result waits";
    EXPECT_FALSE(Shown(screen->ListCloneItem[4].get())) << "a two-material merge has no fourth copy";
    // The checks at 2.15 and 2.25 s bracket the 2.2 s mark with a margin of about three frames on
    // each side. The collect button is bracketed around 3.2 s in the same way.
    RunUntil(2.15);
    EXPECT_EQ(recorder().CountOf("MenuUi_effcet_up"), 0);
    EXPECT_TRUE(Shown(screen->ListCloneItem[3].get()));
    RunUntil(2.25);
    EXPECT_EQ(recorder().CountOf("MenuUi_effcet_up"), 1);
    EXPECT_FALSE(Shown(screen->ListCloneItem[3].get()));
    EXPECT_TRUE(Shown(screen->ListCloneItem[1].get()));
    RunUntil(3.15);
    EXPECT_FALSE(Shown(screen->BtnCollect.get()));
    RunUntil(3.25);
    EXPECT_TRUE(Shown(screen->BtnCollect.get()));
    EXPECT_EQ(ProfileList(), Records({{kWarpBooster, 0, 4}, {kWarpBooster, 0}, {kWarpBooster, 0}}))
        << "nothing changes before collect";
}

TEST_F(MergeAnimationTest, CollectRaisesTheBaseAtItsLevelAndConsumesTheMaterials) {
    SeedTaskBoard();
    SeedItems({{kWarpBooster, 0, 4, true}, {kWarpBooster, 0}, {kWarpBooster, 0}, {kScrapCore, 0}});
    ChooseAndMerge();
    RunUntil(3.3);
    Click(*screen->BtnCollect);
    // The base goes from rarity 0 to 1 and keeps level 4. The materials keep their own values and
    // are marked deleted, and the unrelated core is untouched.
    const std::vector<std::string> expected{Record(0, {kWarpBooster, 1, 4, true}),
                                            Record(1, {kWarpBooster, 0}, true),
                                            Record(2, {kWarpBooster, 0}, true), Record(3, {kScrapCore, 0})};
    EXPECT_EQ(ProfileList(), expected) << "the equipped base stays equipped, one rarity higher";
    EXPECT_EQ(StoredCopy(), expected);
    EXPECT_EQ(Counter(ETaskType::ItemMerge), 0) << "a manual merge raises no task counter";
    EXPECT_EQ(Counter(ETaskType::GreatNum), 0);
    EXPECT_EQ(screen->state(), State::Idle);
    EXPECT_FALSE(Shown(screen->BtnCollect.get()));
    EXPECT_FALSE(Shown(screen->BackGroundMerge.get()));
    EXPECT_TRUE(screen->ListCloneItem.empty());
    // The raised booster and the core are left.
    EXPECT_EQ(screen->_listSingerItem.size(), 2u) << "the list is rebuilt without the materials";
    ASSERT_NE(ListTile(0), nullptr);
    EXPECT_EQ(ListTile(0)->Imageframe->sprite->name, "frame_GOOD");
}

TEST_F(MergeAnimationTest, AMythicBaseBecomesDivineAndLeavesTheList) {
    SeedItems({{kScrapShield, 4, 9}, {kAegisShield, 4}, {kScrapShield, 4}, {kAegisShield, 4}});
    ASSERT_NE(OpenScreen(), nullptr);
    // A base of rarity 4 needs three materials, so all four tiles are tapped here instead of using
    // ChooseAndMerge, which stops at two materials.
    for (const int orderId : {0, 1, 2, 3}) {
        ClickTile(orderId);
    }
    ASSERT_TRUE(screen->MergeReady);
    Click(*screen->BtnMerge);
    // Passes the 3.2 s mark at which the collect button appears.
    Seconds(3.5f);
    Click(*screen->BtnCollect);
    EXPECT_EQ(ProfileList()[0], Record(0, {kScrapShield, 5, 9}));
    // The base is now rarity 5 and the other three records were consumed, so nothing is left to
    // list.
    EXPECT_TRUE(screen->_listSingerItem.empty()) << "a DIVINE item is never offered";
}

TEST_F(MergeTest, ClosingBeforeCollectLeavesTheRecordsAsTheyWere) {
    const std::vector<std::string> records =
        Records({{kWarpBooster, 0}, {kWarpBooster, 0}, {kWarpBooster, 0}});
    SeedList(records);
    ASSERT_NE(OpenScreen(), nullptr);
    for (const int orderId : {0, 1, 2}) {
        ClickTile(orderId);
    }
    Click(*screen->BtnMerge);
    // Stops partway through the animation, before the result arrives at 2.2 s.
    Seconds(1.0f);
    script.TapKey(rs::KeyCode::Escape);  // the merge's backdrop covers the close button
    Frames(1);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    // Runs beyond both the 2.2 and the 3.2 s marks, so a step of the abandoned merge that was
    // still pending would have had time to change the records.
    Seconds(3.0f);
    EXPECT_EQ(ProfileList(), records);
    EXPECT_EQ(StoredCopy(), records);

    // Reopening must start from a clean state: no base, no leftover copies, and all three records
    // listed again.
    screen->EnableMerge();
    Frames(1);
    EXPECT_EQ(screen->state(), State::Idle);
    EXPECT_FALSE(Shown(screen->GroupCloneItem.get())) << "no copy of the abandoned merge stays";
    EXPECT_EQ(screen->_listSingerItem.size(), 3u);
}

TEST_F(MergeTest, EscapeClosesTheScreen) {
    SeedItems({{kWarpBooster, 0}});
    ASSERT_NE(OpenScreen(), nullptr);
    script.TapKey(rs::KeyCode::Escape);
    Frames(2);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    // Closing also clears the tiles, and EnableMerge builds them again on the next opening.
    EXPECT_TRUE(screen->_listSingerItem.empty());
}

TEST_F(MergeTest, TheMergeButtonIsIgnoredUntilTheSetIsComplete) {
    SeedItems({{kWarpBooster, 0}, {kWarpBooster, 0}});
    ASSERT_NE(OpenScreen(), nullptr);
    ClickTile(0);
    ClickTile(1);
    recorder().ClearLog();
    // Called directly because the button isn't shown yet: a NOMAL base needs two materials and
    // only one is chosen.
    screen->MergeBtnClick();
    EXPECT_EQ(recorder().CountOf("MenuUi_Merge"), 0);
    EXPECT_EQ(screen->state(), State::BaseChosen);
}

TEST_F(MergeTest, TheBaseCannotBeItsOwnMaterial) {
    SeedItems({{kWarpBooster, 0}, {kWarpBooster, 0}});
    ASSERT_NE(OpenScreen(), nullptr);
    ClickTile(0);
    // The base's tile is hidden and can't be clicked, so its selection event is sent by hand.
    // Twice matters: if the base were accepted as a material, 0, 0, 0 would look like a complete
    // NOMAL set.
    MyEventManager::OnClickSelectMerge(0);
    MyEventManager::OnClickSelectMerge(0);
    EXPECT_EQ(screen->SelectItem, std::vector<int>{0});
    EXPECT_FALSE(screen->MergeReady);
}

TEST_F(MergeTest, NothingIsListedWithoutTheStoredCopy) {
    UserData profile = MyUserData::LoadUserData();
    // Fills only the profile's list. The tiles are built from the stored copy, which stays empty
    // here.
    profile.ListAllItem = Records({{kWarpBooster, 0}});
    MyUserData::SaveUsetData(profile);
    ASSERT_NE(OpenScreen(), nullptr);
    EXPECT_TRUE(screen->_listSingerItem.empty());
    // Selecting an id that has no tile must not choose a base.
    MyEventManager::OnClickSelectMerge(0);
    EXPECT_EQ(screen->state(), State::Idle);
}

// How many records of each kind to seed, and the content height expected for them. Only the listed
// ones get a tile.
struct HeightCase {
    int listed;
    int deleted;
    int divine;
    int height;
};

class MergeHeightTest : public MergeTest, public testing::WithParamInterface<HeightCase> {};

TEST_P(MergeHeightTest, TheListGrowsByARowOfFive) {
    const HeightCase& c = GetParam();
    std::vector<std::string> records;
    for (int i = 0; i < c.listed + c.deleted + c.divine; ++i) {
        // Records come in three blocks. For 20, 3 and 4 these are 0 to 19 listed, 20 to 22
        // deleted, and 23 to 26 at rarity 5.
        const bool deleted = i >= c.listed && i < c.listed + c.deleted;
        records.push_back(Record(i, {kWarpBooster, i >= c.listed + c.deleted ? 5 : 0}, deleted));
    }
    EXPECT_EQ(MergeRules::ContentHeight(records), c.height);
    SeedList(records);
    ASSERT_NE(OpenScreen(), nullptr);
    // The screen must apply the same height that the rule computes from the raw records.
    EXPECT_FLOAT_EQ(screen->ItemContainer->sizeDelta.y, static_cast<float>(c.height));
    EXPECT_EQ(static_cast<int>(screen->_listSingerItem.size()), c.listed);
}

// Going from 20 to 40 listed items adds four rows and 3185 - 2205 = 980, which is 245 a row. Lists
// of 5 and 10 items share the height 2200.
INSTANTIATE_TEST_SUITE_P(Heights, MergeHeightTest,
                         testing::Values(HeightCase{40, 0, 0, 3185}, HeightCase{5, 0, 0, 2200},
                                         HeightCase{10, 5, 5, 2200}, HeightCase{20, 3, 4, 2205}));

// All four items are free, so rarity decides first: record 1 at rarity 3 leads. Records 0 and 2
// tie at rarity 2, and catalogue index 30 goes before 12.
TEST(MergeOrderTest, EquippedFirstThenRarityAndCatalogueDescending) {
    const std::vector<std::string> list{
        GetItemValue::NewItemString(0, 12, 1, 2, false, false).value(),
        GetItemValue::NewItemString(1, 3, 1, 3, false, false).value(),
        GetItemValue::NewItemString(2, 30, 1, 2, false, false).value(),
        GetItemValue::NewItemString(3, 9, 1, 5, false, false).value(),
    };
    const std::vector<std::string> ordered = MergeRules::MergeOrder(list);
    ASSERT_EQ(ordered.size(), 3u) << "DIVINE drops out";
    EXPECT_EQ(GetItemValue::OrderID(ordered[0]), 1);
    EXPECT_EQ(GetItemValue::OrderID(ordered[1]), 2);
    EXPECT_EQ(GetItemValue::OrderID(ordered[2]), 0);
}

}  // namespace
}  // namespace items_test
