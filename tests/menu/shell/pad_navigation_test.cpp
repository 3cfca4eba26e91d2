/*
 * Walks through four menu journeys by pad: equipping an item, choosing a merge base, switching
 * vibration off and collecting a daily reward. Each test opens the menu with owned items, brings
 * the highlight to a control with PadTo, confirms, and checks the panels or the loaded user data.
 * PadTo has to succeed before Confirm, because A acts on whatever is highlighted at that moment.
 * Every test ends by making sure that the question about quitting has not appeared on the way.
 */
#include <string>
#include <vector>

#include "core/services/GetItemValue.h"
#include "core/services/KeySave.h"
#include "core/services/MyUserData.h"
#include "items/inventory/InventoryTab.h"
#include "items/merge/MergeItemManager.h"
#include "menu/MenuSceneFixture.h"
#include "menu/calendar/CallNotiDaily.h"
#include "menu/calendar/DailyRewardControl.h"
#include "menu/settings/SettingControl.h"
#include "platform/data/SaveStore.h"

namespace menu_test {
namespace {

constexpr int kWarpBooster = 17;  // a catalogue entry outside the starter set
// The six starter items take indexes 0 to 5 of the owned list, so the first free copy has index 6.
constexpr int kFirstFreeItem = 6;

// The menu played with the pad alone: the stick moves the highlight, A confirms, B goes back.
class PadNavigationTest : public MenuSceneTest {
protected:
    // A returning profile with the six starter items equipped and three free copies of one item.
    void OpenMenuWithItems() {
        ReturningProfileOwning(StarterAndCopies(kWarpBooster, 3));
        OpenMenu();
        Seconds(0.8f);
    }
    void Confirm() { TapPad(rs::GamepadButton::South); }
    void GoBack() { TapPad(rs::GamepadButton::East); }
    // An empty popup reference counts as not shown, and so does a popup whose parent is switched
    // off.
    bool ExitPopupShown() const {
        return nav->ExitPopup && nav->ExitPopup->gameObject()->activeInHierarchy();
    }
    // The equipment tab opened from its tab button.
    InventoryTab& OpenEquipmentTab() {
        // ASSERT macros work only in functions returning void, so this helper uses EXPECT and
        // carries on after a failure.
        EXPECT_TRUE(PadTo(*nav->ListButtonActive[1])) << "the equipment tab's button";
        Confirm();
        Seconds(0.5f);
        EXPECT_EQ(nav->CurrentSceneNum, 1);
        return *InventoryTab::_instance;
    }
    // Passes over children that are switched off. Returns null when no child is active, so the
    // caller has to check before using the tile.
    static SingerItem* FirstTile(const InventoryTab& tab) {
        for (rs::Transform* child : tab.ItemGroup->children()) {
            if (child->gameObject()->activeSelf()) {
                return child->gameObject()->GetComponent<SingerItem>();
            }
        }
        return nullptr;
    }
};

TEST_F(PadNavigationTest, TheEquipmentTabOpensATilesDetailsAndEquipsIt) {
    OpenMenuWithItems();
    InventoryTab& tab = OpenEquipmentTab();
    SingerItem* tile = FirstTile(tab);
    ASSERT_NE(tile, nullptr);
    // Kept before anything is pressed: it indexes the saved item list at the end, so the check
    // finds the same item whatever the grid shows by then.
    const int orderId = tile->InventoryID;
    ASSERT_TRUE(PadTo(*tile)) << "the first grid tile";
    Confirm();
    ASSERT_TRUE(tab.PopupDetailItem->gameObject()->activeInHierarchy()) << "the details show";
    Seconds(0.6f);
    ASSERT_TRUE(PadTo(*tab.PopupDetailItem->BtnEquip)) << "the equip button";
    Confirm();
    Seconds(0.5f);
    // Looks at the item's record in the loaded user data, not at the tile or the popup, so a
    // change of display alone would not pass.
    EXPECT_TRUE(GetItemValue::IsUsed(MyUserData::LoadUserData().ListAllItem[static_cast<size_t>(orderId)]))
        << "the item is equipped";
    EXPECT_FALSE(ExitPopupShown());
}

TEST_F(PadNavigationTest, TheMergeScreenTakesAMaterialAndBClosesIt) {
    OpenMenuWithItems();
    InventoryTab& tab = OpenEquipmentTab();
    ASSERT_TRUE(PadTo(*tab.MergeButton)) << "the merge button";
    Confirm();
    Seconds(0.5f);
    ASSERT_NE(tab.MergeScreen(), nullptr);
    ASSERT_TRUE(tab.MergeScreen()->activeInHierarchy()) << "the merge screen shows";
    MergeItemManager& merge = *tab.MergeScreen()->GetComponent<MergeItemManager>();
    SingerItem* base = nullptr;
    // Searches by inventory index instead of tile position, so the order of the list does not
    // matter. Empty references are skipped before they are read.
    for (const rs::Ref<SingerItem>& listed : merge._listSingerItem) {
        if (listed && listed->InventoryID == kFirstFreeItem) {
            base = listed.get();
        }
    }
    ASSERT_NE(base, nullptr);
    ASSERT_TRUE(PadTo(*base)) << "a free copy's tile";
    Confirm();
    EXPECT_EQ(merge.SelectItem, std::vector<int>{kFirstFreeItem}) << "the base is chosen";
    // B is pressed while a base is still chosen. One press has to close the whole screen, not just
    // drop the choice, and leave the equipment tab open beneath it.
    GoBack();
    EXPECT_FALSE(tab.MergeScreen()->activeInHierarchy()) << "B closes the merge screen";
    EXPECT_FALSE(ExitPopupShown());
    EXPECT_EQ(nav->CurrentSceneNum, 1);
}

TEST_F(PadNavigationTest, TheSettingsPanelOpensSwitchesVibrationAndBClosesIt) {
    OpenMenuWithItems();
    auto* settings = rs::FindObjectOfType<SettingControl>();
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(PadTo(*settings->SettingBtn)) << "the settings button under the top bar";
    Confirm();
    ASSERT_TRUE(settings->SettingObjectPanel->activeInHierarchy()) << "the panel shows";
    ASSERT_TRUE(PadTo(*settings->BtnSwitchOn)) << "the vibration switch";
    Confirm();
    // Checks the setting in the user data, not the look of the switch.
    EXPECT_FALSE(MyUserData::LoadUserData().IsVibrate) << "vibration is off";
    Seconds(0.2f);
    GoBack();
    Seconds(0.2f);
    EXPECT_FALSE(settings->SettingObjectPanel->activeInHierarchy()) << "B closes the panel";
    EXPECT_FALSE(ExitPopupShown());
}

TEST_F(PadNavigationTest, TheCalendarPaysTileZeroAndBClosesIt) {
    OpenMenuWithItems();
    const CallNotiDaily* caller = rs::FindObjectOfType<CallNotiDaily>();
    ASSERT_NE(caller, nullptr);
    DailyRewardControl& calendar = *caller->_Reward;
    // The calendar is opened by the parent of its notification object, so the button is reached
    // through that object.
    const rs::GameObject& button = *calendar.DailyNotiObject->transform()->parent()->gameObject();
    ASSERT_TRUE(PadTo(button)) << "the calendar button";
    Confirm();
    ASSERT_TRUE(calendar.gameObject()->activeInHierarchy()) << "the calendar shows";
    Frames(5);
    ASSERT_FALSE(calendar.ListSpawnedItem.empty());
    DailyGiftItem& first = *calendar.ListSpawnedItem[0];
    // The tile must be collectable beforehand, otherwise finding it collected later would not
    // prove that the press paid it.
    ASSERT_EQ(first.BtnStatusID, DailyGiftItem::kCollectable);
    ASSERT_TRUE(PadTo(first)) << "tile 0";
    Confirm();
    // Read from the list again, not through the earlier reference, so the check concerns the tile
    // that stands at index 0 now.
    EXPECT_EQ(calendar.ListSpawnedItem[0]->BtnStatusID, DailyGiftItem::kCollected) << "tile 0 is paid";
    GoBack();
    EXPECT_FALSE(calendar.gameObject()->activeInHierarchy()) << "B closes the calendar";
    EXPECT_FALSE(ExitPopupShown()) << "going back from the calendar does not ask to quit";
}

}  // namespace
}  // namespace menu_test
