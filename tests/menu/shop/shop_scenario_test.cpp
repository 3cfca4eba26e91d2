/*
 * Plays a new profile's first visit to the shop: three gold chests in a row by taps, then collect.
 * The first tap is on the card and the next two are on the reveal's continue button, with each
 * chest checked after its animation. Three items, three task points and 10 - 3 = 7 keys must
 * remain at the end.
 */
#include <string>

#include "core/services/KeySave.h"
#include "menu/shop/ShopFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"

namespace menu_test {
namespace {

TEST_F(ShopTest, ANewProfileOpensTheGoldChestThreeTimesByTapsAndCollectsTheTutorialItems) {
    OpenShopMenu();
    SetBalance(ETagMoney::keyvip, 10);
    const size_t before = ItemCount();
    ClickOn(*nav->ListButtonActive[0]);
    ASSERT_EQ(nav->CurrentSceneNum, 0);
    nav->_Scroll->SetVerticalNormalizedPosition(0.45f);
    Frames(2);
    ClickOn(*shop->View->VipChestBtn);
    PopupOpenChest* reveal = shop->_popupOpenChest.get();
    ASSERT_TRUE(reveal->gameObject()->activeSelf());
    for (int chest = 0; chest < 3; ++chest) {
        // The buttons appear after 3.5 s, so a shorter wait would find no continue button to tap.
        Seconds(3.6f);
        ASSERT_EQ(ItemCount(), before + static_cast<size_t>(chest) + 1) << "chest " << chest + 1;
        ASSERT_FALSE(reveal->ListChestOpen.empty());
        const ChestFxItem* shown = reveal->ListChestOpen.back().get();
        // The last item added since the start is the one this chest granted.
        const MyIten& granted = Entry(ItemsAfter(before).back().first);
        EXPECT_EQ(shown->TextName->text, granted.Name) << "the reveal shows the item granted";
        EXPECT_TRUE(shown->TextTitleObj->activeSelf());
        // The stored tutorial step runs 1, 2, 3 with the chests; the default of -1 exposes a
        // missing key.
        EXPECT_EQ(Store().GetInt(KeySave::TutItem, -1), chest + 1);
        ASSERT_TRUE(reveal->ContinueBtn->gameObject()->activeSelf());
        if (chest < 2) {
            ClickOn(*reveal->ContinueBtn);
        }
    }
    ASSERT_TRUE(reveal->collectBtn->GetComponent<rs::Button>()->interactable) << "open again twice, then collect";
    ClickOn(*reveal->collectBtn);
    Seconds(1.0f);
    EXPECT_FALSE(reveal->BgPopup->gameObject()->activeSelf());
    EXPECT_EQ(ItemCount(), before + 3);
    EXPECT_EQ(Balance(ETagMoney::keyvip), 7);
    EXPECT_EQ(TaskExp(ETaskType::OpenChestTime), 3);
}

}  // namespace
}  // namespace menu_test
