/*
 * Walks one merge-all from the equipment tab to the collected result, with a mouse click for each
 * step the player takes. Records are seeded before the tab opens, since the grid and badge are
 * built from them, and the stored list is then compared with what both screens show. The order
 * matters: the merge screen has to be open before merging, and the result has to appear before it
 * can be collected.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "InventoryTabFixture.h"
#include "items/merge/MergeItemManager.h"

namespace items_test {
namespace {

constexpr int kWarpBooster = 17;  // a catalogue entry outside the starter set
constexpr int kFirstFree = 6;     // order id of the first record after the six starter items

class InventoryMergeTest : public InventoryTabTest {
protected:
    // Needs OpenTab to have set the tab first; a tab without a merge screen gives null.
    MergeItemManager* Screen() const {
        return tab->MergeScreen() ? tab->MergeScreen()->GetComponent<MergeItemManager>() : nullptr;
    }
};

// The player opens the merge screen from the tab's merge button with the mouse, merges all from
// there and collects: the tab's grid and badge follow.
TEST_F(InventoryMergeTest, TheTabsMergeButtonOpensTheMergeScreenWhoseMergeAllTheTabFollows) {
    std::vector<std::string> list = StarterPlus({{kWarpBooster, 0}, {kWarpBooster, 0}, {kWarpBooster, 0}});
    // StarterPlus gives the free items one shared level, so the first copy is rewritten at level 4
    // to tell it from the two level 1 copies.
    list[kFirstFree] = Record(kFirstFree, kWarpBooster, 4, 0);
    SeedList(list);
    OpenTab();
    MergeItemManager* screen = Screen();
    ASSERT_NE(screen, nullptr) << "the tab places the merge screen over itself";
    EXPECT_FALSE(Shown(screen)) << "the merge screen waits hidden";
    EXPECT_TRUE(Shown(tab->MergeNotiObj.get())) << "three free NOMAL copies light the badge";
    ASSERT_EQ(Tiles().size(), 3u);

    ASSERT_TRUE(tab->MergeButton);
    Click(*tab->MergeButton);
    ASSERT_TRUE(Shown(screen)) << "the merge button opens the merge screen";
    EXPECT_EQ(screen->_listSingerItem.size(), 9u) << "the six equipped items and the three free ones";
    ASSERT_TRUE(Shown(screen->MergeAllBtnObject.get()));

    Click(*screen->MergeAllBtnObject->GetComponent<rs::Button>());
    // Consumed records stay in the list marked deleted, so an order id still equals its position.
    const std::vector<std::string> after = ProfileList();
    EXPECT_EQ(after[kFirstFree], Record(kFirstFree, kWarpBooster, 4, 1)) << "GOOD at the first copy's level";
    EXPECT_EQ(after[kFirstFree + 1], Record(kFirstFree + 1, kWarpBooster, 1, 0, false, true));
    EXPECT_EQ(after[kFirstFree + 2], Record(kFirstFree + 2, kWarpBooster, 1, 0, false, true));
    EXPECT_EQ(StoredCopy(), after);
    EXPECT_FALSE(Shown(screen->MergeAllBtnObject.get()));
    Seconds(1.0f);
    ASSERT_TRUE(Shown(screen->BtnCollectAll.get())) << "collect-all after the one result";

    Click(*screen->BtnCollectAll);
    EXPECT_FALSE(Shown(screen->WarpListMergeAllItem.get()));
    const std::vector<SingerItem*> tiles = Tiles();
    ASSERT_EQ(tiles.size(), 1u) << "the grid holds the merged item alone";
    EXPECT_EQ(tiles[0]->InventoryID, kFirstFree);
    EXPECT_FALSE(Shown(tab->MergeNotiObj.get())) << "nothing is left to merge";
    // Two of the nine were consumed: six equipped items and the merged one remain.
    EXPECT_EQ(screen->_listSingerItem.size(), 7u);

    Click(*screen->BtnClose);
    EXPECT_FALSE(Shown(screen)) << "closed, the tab is seen again";
    EXPECT_TRUE(Shown(tab->MergeButton.get()));
}

}  // namespace
}  // namespace items_test
