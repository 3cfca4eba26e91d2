/*
 * Checks how items enter the player's list through MyItemManager: the starter set on its first
 * frame, single and batched adds, refused grants, task counters, the refill from the stored copy
 * and the record format. A typical test seeds the list, starts a service, grants something and
 * compares the profile list, the stored copy and the tiles reported to the grid. Seeding usually
 * comes before the service starts, since its first frame may add the starter set. The profile list
 * and the copy must agree after an add.
 */
#include <functional>
#include <string>
#include <vector>

#include "ItemServiceFixture.h"
#include "core/services/GetItemValue.h"
#include "core/services/MyGameData.h"
#include "support/DevLogLines.h"

namespace items_test {
namespace {

// A record is read by position: order id in 5 digits, catalogue index in 3, level in 3, then one
// digit each for rarity, used and delete. 00003003001010 is order 3, index 3, level 1, rarity 0,
// equipped, not deleted.
const std::vector<std::string> kStarterRecords = {"00000000001010", "00001001001010", "00002002001010",
                                                  "00003003001010", "00004004001010", "00005005001010"};

TEST_F(ItemServiceTest, ANewDeviceGetsTheStarterSetEquippedAndTheCopyOnTheFirstFrame) {
    const MyItemManager* service = CreateService();
    EXPECT_TRUE(ProfileList().empty()) << "nothing before the first frame";
    Frames(1);
    ASSERT_NE(service->_MyGameData, nullptr);
    std::vector<std::string> expected;
    // The expected set is built from the catalogue entries whose ItemUniqueID is 0 and then pinned
    // to the literal records, because other tests seed with kStarterRecords and would no longer
    // match a changed catalogue.
    for (const MyIten& entry : service->_MyGameData->AllItemData) {
        if (entry.ItemUniqueID == 0) {
            expected.push_back(*GetItemValue::NewItemString(static_cast<int>(expected.size()),
                                                            entry.IdInMyGameData, 1, 0, true, false));
        }
    }
    EXPECT_EQ(expected, kStarterRecords) << "the shipped starter set is the catalogue's first six";
    EXPECT_EQ(ProfileList(), kStarterRecords);
    EXPECT_EQ(StoredCopy(), kStarterRecords);
    ASSERT_EQ(grid.tiles.size(), kStarterRecords.size());
    EXPECT_EQ(grid.tiles[5], (RecordingGrid::Tile{5, 5, 1, 0}));
}

TEST_F(ItemServiceTest, ASecondVisitWritesNothing) {
    rs::GameObject* first = StartedService()->gameObject();
    rs::Destroy(first);
    // The destroyed service needs a frame to go. A second service removes itself while the first
    // one lives, and this visit would then test nothing.
    Frames(1);
    grid.tiles.clear();
    StartedService();
    EXPECT_EQ(ProfileList(), kStarterRecords);
    EXPECT_EQ(StoredCopy(), kStarterRecords);
    EXPECT_TRUE(grid.tiles.empty());
}

TEST_F(ItemServiceTest, TheStarterSetJoinsRecordsAProfileAlreadyHolds) {
    // A profile that holds a record but has no stored copy still gets the starter set. Order ids
    // run on from the list length, so the first starter, catalogue index 0, gets order id 1.
    SeedList({"00000007001200"}, false);
    StartedService();
    const std::vector<std::string> list = ProfileList();
    ASSERT_EQ(list.size(), 7u);
    EXPECT_EQ(list[0], "00000007001200");
    EXPECT_EQ(list[1], "00001000001010");
    EXPECT_EQ(StoredCopy(), list);
}

TEST_F(ItemServiceTest, EachAddAppendsOneLevelledRecordAndTellsTheGrid) {
    struct Case {
        const char* name;
        std::function<void(MyItemManager&)> add;
        std::string record;  // appended after the six starter records
    };
    const std::vector<Case> cases = {
        {"by unique id", [](MyItemManager& s) { s.AddItemToList(102, 1); }, "00006007001100"},
        {"by unique id at a level", [](MyItemManager& s) { s.AddItemToListFixLevel(203, 3, 20); },
         "00006015020300"},
        {"by catalogue index", [](MyItemManager& s) { s.addItemByID(9, 2); }, "00006009001200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeding list and copy together keeps the first frame from adding starters, so in each
        // round the new record takes order id 6.
        SeedList(kStarterRecords);
        MyItemManager* service = StartedService();
        grid.tiles.clear();
        c.add(*service);
        std::vector<std::string> expected = kStarterRecords;
        expected.push_back(c.record);
        EXPECT_EQ(ProfileList(), expected);
        EXPECT_EQ(StoredCopy(), expected);
        ASSERT_EQ(grid.tiles.size(), 1u);
        EXPECT_EQ(grid.tiles[0].orderId, 6);
        EXPECT_EQ(grid.tiles[0].catalogueIndex, GetItemValue::ItemDataID(c.record));
        EXPECT_EQ(grid.tiles[0].level, GetItemValue::ItemLevel(c.record));
        rs::Destroy(service->gameObject());
        Frames(1);
    }
}

TEST_F(ItemServiceTest, ASharedUniqueIdGrantsTheLaterEntry) {
    MyItemManager* service = StartedService();
    MyGameData catalogue = Catalogue({0, 7, 7, 3});
    service->_MyGameData = &catalogue;
    // Id 7 sits at indices 1 and 2, and the expected record names 002. The copy is emptied too,
    // because LoadListItemString refills an empty list from it, and the order id here has to start
    // at 0.
    SeedList({});
    service->AddItemToList(7, 0);
    EXPECT_EQ(ProfileList(), (std::vector<std::string>{"00000002001000"}));
}

TEST_F(ItemServiceTest, AnUnknownIdGrantsNothingAndLogsOneLine) {
    SeedList(kStarterRecords);
    MyItemManager* service = StartedService();
    grid.tiles.clear();
    const rs::test::DevLogLines lines;
    service->AddItemToList(9999, 2);
    service->AddItemToListFixLevel(9999, 2, 5);
    service->addItemByID(999, 2);
    EXPECT_EQ(ProfileList(), kStarterRecords);
    EXPECT_EQ(StoredCopy(), kStarterRecords);
    EXPECT_TRUE(grid.tiles.empty());
    EXPECT_EQ(lines.Count("ItemUniqueID 9999"), 2) << "one line per refused grant";
    EXPECT_EQ(lines.Count("index 999"), 1);
}

TEST_F(ItemServiceTest, ARarityOutsideTheSixGrantsNothing) {
    SeedList(kStarterRecords);
    MyItemManager* service = StartedService();
    grid.tiles.clear();
    const rs::test::DevLogLines lines;
    // Valid rarities are 0 to 5, so 6, -1 and 9 miss on both sides, each through a different add.
    // A refusal leaves list, copy and grid as they were and logs one line.
    service->addItemByID(7, 6);
    service->AddItemToList(102, -1);
    service->AddMultiItem({service->_MyGameData->AllItemData[7]}, {9});
    EXPECT_EQ(ProfileList(), kStarterRecords);
    EXPECT_EQ(StoredCopy(), kStarterRecords);
    EXPECT_TRUE(grid.tiles.empty());
    EXPECT_EQ(lines.Count("not granted"), 3);
}

// Single and batched adds count differently. A single add raises TotalItem and the counter of its
// rarity: 1 is great, 3 is legend, and 0 has none. A batch raises TotalItem by its size and
// EpicNum by its items of rarity 2, so {3, 2, 0, 3, 1} gives 5 and 1 while great and legend stay
// at 0.
TEST_F(ItemServiceTest, AddsRaiseTheTaskCountersOfTheirKind) {
    struct Case {
        const char* name;
        std::function<void(MyItemManager&, const MyGameData&)> add;
        int total, great, epic, legend;
    };
    const auto five = [](const MyGameData& data) { return std::vector<MyIten>(5, data.AllItemData[7]); };
    const std::vector<Case> cases = {
        {"one GOOD add", [](MyItemManager& s, const MyGameData&) { s.AddItemToList(102, 1); }, 1, 1, 0, 0},
        {"one NOMAL add", [](MyItemManager& s, const MyGameData&) { s.addItemByID(7, 0); }, 1, 0, 0, 0},
        {"one LEGENDARY add", [](MyItemManager& s, const MyGameData&) { s.addItemByID(7, 3); }, 1, 0, 0, 1},
        {"five GOOD at once",
         [five](MyItemManager& s, const MyGameData& d) {
             s.AddMultiItem(five(d), {1, 1, 1, 1, 1});
         },
         5, 0, 0, 0},
        {"five EPIC at once",
         [five](MyItemManager& s, const MyGameData& d) {
             s.AddMultiItem(five(d), {2, 2, 2, 2, 2});
         },
         5, 0, 5, 0},
        {"LEGENDARY at once counts no rarity",
         [five](MyItemManager& s, const MyGameData& d) {
             s.AddMultiItem(five(d), {3, 2, 0, 3, 1});
         },
         5, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeedList(kStarterRecords);
        // A fresh board each round resets the counters and makes sure each kind is present; for an
        // absent kind, reading the map with [] would quietly give 0.
        SeedTaskBoard();
        MyItemManager* service = StartedService();
        c.add(*service, *service->_MyGameData);
        std::map<ETaskType, int> counters = Counters();
        EXPECT_EQ(counters[ETaskType::TotalItem], c.total);
        EXPECT_EQ(counters[ETaskType::GreatNum], c.great);
        EXPECT_EQ(counters[ETaskType::EpicNum], c.epic);
        EXPECT_EQ(counters[ETaskType::LegendNum], c.legend);
        EXPECT_EQ(counters[ETaskType::mythicNum] + counters[ETaskType::DivineNum], 0);
        rs::Destroy(service->gameObject());
        Frames(1);
    }
}

TEST_F(ItemServiceTest, SeveralItemsAtOnceTakeTheNextOrderIdsAndTheCopyMatchesTheList) {
    SeedList(kStarterRecords);
    MyItemManager* service = StartedService();
    grid.tiles.clear();
    const std::vector<MyIten>& catalogue = service->_MyGameData->AllItemData;
    service->AddMultiItem({catalogue[13], catalogue[7], catalogue[16]}, {2, 0, 4});
    std::vector<std::string> expected = kStarterRecords;
    expected.insert(expected.end(), {"00006013001200", "00007007001000", "00008016001400"});
    EXPECT_EQ(ProfileList(), expected);
    EXPECT_EQ(StoredCopy(), expected);
    EXPECT_EQ(grid.tiles, (std::vector<RecordingGrid::Tile>{{6, 13, 1, 2}, {7, 7, 1, 0}, {8, 16, 1, 4}}));
}

TEST_F(ItemServiceTest, AProfileListRefilledFromTheCopyAfterSeveralAddsLosesNone) {
    SeedList(kStarterRecords);
    MyItemManager* service = StartedService();
    const std::vector<MyIten>& catalogue = service->_MyGameData->AllItemData;
    service->AddMultiItem({catalogue[13], catalogue[14]}, {1, 1});
    const std::vector<std::string> afterChest = ProfileList();
    // Just the profile list is emptied. The copy has to hold all eight records by now; had the
    // batch skipped it, the refill would bring back six.
    SeedList({}, false);  // an unreadable profile was kept aside and a fresh one started
    EXPECT_EQ(service->LoadListItemString(), afterChest);
    EXPECT_EQ(ProfileList(), afterChest);
}

TEST_F(ItemServiceTest, AnEmptyProfileListIsRefilledFromTheCopyAndSaved) {
    SeedList(kStarterRecords);
    SeedList({}, false);
    // No frame runs here, so the refill is the work of LoadListItemString itself.
    MyItemManager* service = CreateService();
    EXPECT_EQ(service->LoadListItemString(), kStarterRecords);
    EXPECT_EQ(ProfileList(), kStarterRecords);
    EXPECT_EQ(service->listProperty, kStarterRecords);
}

TEST_F(ItemServiceTest, RecordFieldsArePaddedToTheirWidth) {
    struct Case {
        int number, width;
        const char* text;
    };
    // The width is a minimum: 123456 at width 5 comes back whole. Width 4 and a negative number
    // give an empty string.
    const Case cases[] = {
        {123, 5, "00123"},     {7, 3, "007"},  {100, 3, "100"}, {0, 5, "00000"}, {99999, 5, "99999"},
        {123456, 5, "123456"}, {42, 3, "042"}, {5, 1, "5"},     {5, 4, ""},      {-3, 5, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MyItemManager::ConvertIntToString(c.number, c.width), c.text) << c.number << " " << c.width;
    }
}

TEST_F(ItemServiceTest, ARecordIsParsedIntoItsSixFields) {
    MyItemManager* service = CreateService();
    service->CheckItemParam("00123045007310");
    EXPECT_EQ(service->keyItemOrderID, 123);
    EXPECT_EQ(service->keyItemDataID, 45);
    EXPECT_EQ(service->keyItemLevel, 7);
    EXPECT_EQ(service->keyItemRality, 3);
    EXPECT_EQ(service->keyItemUsed, 1);
    EXPECT_EQ(service->keyItemDelete, 0);
    // Start 8 and length 3 pick out 007. GetItemParam returns one field and needs no service,
    // while CheckItemParam leaves all six in the service's members.
    EXPECT_EQ(MyItemManager::GetItemParam("00123045007310", 8, 3), 7);
}

}  // namespace
}  // namespace items_test
