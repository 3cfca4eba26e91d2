#include "core/services/GetItemValue.h"
#include "core/services/MyUserData.h"
#include "items/inventory/InventoryTab.h"
#include "items/inventory/PopUpDetailItem.h"
#include "menu/MenuSceneFixture.h"
#include "platform/ui/Canvas.h"
#include "run/story/TutorialControl.h"

namespace menu_test {
namespace {

constexpr int kWarpBooster = 17;  // a catalogue entry outside the starter set

bool Lifted(const rs::GameObject* control) {
    const rs::Canvas* lift = control ? control->GetComponent<rs::Canvas>() : nullptr;
    return lift != nullptr && lift->overrideSorting && lift->sortingOrder == TutorialControl::kLiftOrder;
}

using TutorialWiringTest = MenuSceneTest;

// The tutorial's inventory steps in the menu: the tab button, then the first grid tile, then the
// equip button of its details are lifted in turn, each tapped by the player.
TEST_F(TutorialWiringTest, TheTabTheFirstTileAndTheEquipButtonAreLiftedInTurn) {
    ReturningProfileOwning(StarterAndCopies(kWarpBooster, 2));
    OpenMenu();
    TutorialControl* tutorial = TutorialControl::_instance.get();
    const InventoryTab* tab = InventoryTab::_instance.get();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tutorial->Bound());
    EXPECT_EQ(tutorial->ItemWarp.get(), tab->ItemGroup->gameObject()) << "the tutorial's grid is the tab's";
    EXPECT_EQ(tutorial->EquipBtn.get(), tab->PopupDetailItem->BtnEquip->gameObject());

    tutorial->CollectClick();  // the shop's chest step hands over to the equipment tab's button
    ASSERT_TRUE(Lifted(tutorial->ItemBtn.get()));
    ClickOn(*tutorial->ItemBtn);
    Seconds(0.3f);
    EXPECT_EQ(nav->CurrentSceneNum, 1);
    rs::GameObject* tile = tab->ItemGroup->GetChild(0)->gameObject();
    ASSERT_TRUE(Lifted(tile)) << "the first grid tile";
    const int orderId = tile->GetComponent<SingerItem>()->InventoryID;

    ClickOn(*tile);
    ASSERT_TRUE(tab->PopupDetailItem->gameObject()->activeInHierarchy());
    EXPECT_FALSE(Lifted(tile));
    EXPECT_TRUE(Lifted(tutorial->EquipBtn.get())) << "the equip button";
    Seconds(0.6f);
    ClickOn(*tutorial->EquipBtn);
    Seconds(0.3f);
    EXPECT_TRUE(GetItemValue::IsUsed(MyUserData::LoadUserData().ListAllItem[static_cast<size_t>(orderId)]))
        << "the lifted tile's item is equipped";
    EXPECT_FALSE(Lifted(tutorial->EquipBtn.get()));
    EXPECT_EQ(tutorial->NumberEquipItem, 1);
}

}  // namespace
}  // namespace menu_test
