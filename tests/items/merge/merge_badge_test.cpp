/*
 * Checks that the equipment tab's merge badge and the merge screen's own merge-all button agree
 * for the same owned items. Each case seeds a list, opens the screen, places the tab beside it and
 * lets two frames pass before reading both.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MergeFixture.h"
#include "items/inventory/InventoryTab.h"
#include "items/service/MyItemManager.h"

namespace items_test {
namespace {

struct BadgeCase {
    const char* name;
    std::vector<Item> items;
    bool badge;
};

class MergeBadgeTest : public MergeTest, public testing::WithParamInterface<BadgeCase> {};

// The equipment tab beside the merge screen: its merge badge asks the screen whether a merge-all
// would merge anything.
TEST_P(MergeBadgeTest, TheTabsMergeBadgeShowsWhenAGroupOfThreeIsFree) {
    SeedItems(GetParam().items);
    ASSERT_NE(OpenScreen(), nullptr);
    const rs::GameObject* tabTemplate = rs::Assets::LoadTemplate(InventoryTab::kTemplate);
    ASSERT_NE(tabTemplate, nullptr);
    // Shares the screen's parent, so both live under the same test canvas.
    InventoryTab* tab =
        rs::Instantiate(tabTemplate, screen->transform()->parent())->GetComponent<InventoryTab>();
    rs::GameObject::Create("ItemService")->AddComponent<MyItemManager>();
    Frames(2);
    ASSERT_TRUE(tab->MergeNotiObj);
    EXPECT_EQ(tab->MergeNotiObj->activeSelf(), GetParam().badge);
    EXPECT_EQ(Shown(screen->MergeAllBtnObject.get()), GetParam().badge);
}

// Three free copies are needed: an equipped one leaves only two, and three EPIC copies don't count
// at all.
INSTANTIATE_TEST_SUITE_P(
    Badge, MergeBadgeTest,
    testing::Values(
        BadgeCase{"ThreeFreeCopies", {{kWarpBooster, 0}, {kWarpBooster, 0}, {kWarpBooster, 0}}, true},
        BadgeCase{"AnEquippedCopyDoesNotCount",
                  {{kWarpBooster, 0, 1, true}, {kWarpBooster, 0}, {kWarpBooster, 0}},
                  false},
        BadgeCase{
            "EpicCopiesAreNotMergedAll", {{kWarpBooster, 2}, {kWarpBooster, 2}, {kWarpBooster, 2}}, false}),
    [](const testing::TestParamInfo<BadgeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace items_test
