/*
 * Opens chests with gamepad input and follows the reveal popup through its timed stages. Keys are
 * spent and items granted as soon as the open button is confirmed; the reveal afterwards only
 * shows them, so the counts must not move again on skip, back or collect. Each test sets its
 * balances, then calls OpenShopTab(), which also fills in the reveal pointer that the later checks
 * use. The waits are tied to the length of the chest animation and have to change with it.
 */
#include "core/services/KeySave.h"
#include "menu/shop/ShopFixture.h"
#include "platform/data/SaveStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"

namespace menu_test {
namespace {

// The shop tab and the chest reveal played with the pad alone: the stick moves the highlight, A
// confirms, B goes back.
class ShopPadTest : public ShopTest {
protected:
    void Confirm() { TapPad(rs::GamepadButton::South); }
    void GoBack() { TapPad(rs::GamepadButton::East); }
    // The shop tab opened from its tab button, scrolled down to the chest cards.
    void OpenShopTab() {
        OpenShopMenu();
        Seconds(0.8f);
        ASSERT_TRUE(PadTo(*nav->ListButtonActive[0])) << "the shop tab's button";
        Confirm();
        Seconds(0.5f);
        ASSERT_EQ(nav->CurrentSceneNum, 0);
        nav->_Scroll->SetVerticalNormalizedPosition(0.45f);
        Frames(2);
        reveal = shop->_popupOpenChest.get();
        ASSERT_NE(reveal, nullptr);
    }
    bool RevealShown() const { return reveal->BgPopup->gameObject()->activeInHierarchy(); }
    // The popup pointer may be unset, so it is tested before it is used.
    bool ExitPopupShown() const {
        return nav->ExitPopup && nav->ExitPopup->gameObject()->activeInHierarchy();
    }

    // Points to the popup of the open shop and is null until OpenShopTab() has found it.
    PopupOpenChest* reveal = nullptr;
};

TEST_F(ShopPadTest, TheGoldChestOpensByPadAndBClosesTheRevealOnceItsButtonsShow) {
    SetBalance(ETagMoney::keyvip, 10);
    OpenShopTab();
    const size_t before = ItemCount();
    ASSERT_TRUE(PadTo(*shop->View->VipChestBtn)) << "the gold chest card's open button";
    Confirm();
    ASSERT_TRUE(RevealShown()) << "the reveal comes up";
    // The item and the key, 10 down to 9, are settled at once, before the animation has run.
    EXPECT_EQ(ItemCount(), before + 1);
    EXPECT_EQ(Balance(ETagMoney::keyvip), 9);
    Seconds(1.0f);
    GoBack();
    EXPECT_TRUE(RevealShown()) << "B while the chest opens does nothing";
    EXPECT_FALSE(reveal->collectBtn->gameObject()->activeSelf());
    // Together with the first second this makes 3.6 s, just past the 3.5 s at which the buttons
    // show.
    Seconds(2.6f);
    ASSERT_TRUE(reveal->collectBtn->gameObject()->activeSelf()) << "the buttons show at 3.5 s";
    EXPECT_FALSE(PadTo(*shop->View->NomalChestBtn, 8))
        << "the shop under the reveal is out of the pad's reach";
    EXPECT_TRUE(PadTo(*reveal->ContinueBtn, 8)) << "the reveal's own buttons are in it";
    GoBack();
    Seconds(1.0f);
    EXPECT_FALSE(RevealShown()) << "B collects and closes the reveal";
    EXPECT_FALSE(reveal->collectBtn->gameObject()->activeSelf());
    EXPECT_EQ(ItemCount(), before + 1) << "collecting grants nothing more";
    EXPECT_EQ(Balance(ETagMoney::keyvip), 9) << "and does not open again";
    // The press that closed the reveal must not also reach the menu behind it, where it could
    // bring up the exit popup or change the tab.
    EXPECT_FALSE(ExitPopupShown());
    EXPECT_EQ(nav->CurrentSceneNum, 0);
    EXPECT_TRUE(PadTo(*shop->View->VipChestBtn)) << "the shop takes the pad again";
}

TEST_F(ShopPadTest, TheNormalFivePackIsSwitchedOpenedSkippedAndCollectedByPad) {
    SetBalance(ETagMoney::keynomal, 5);
    // Without gems the pack can be paid for only with the five keys, which end at 0.
    SetBalance(ETagMoney::gems, 0);
    OpenShopTab();
    const size_t before = ItemCount();
    ASSERT_TRUE(PadTo(*shop->View->NomalSwitchBtn)) << "the normal card's switch";
    Confirm();
    // The switch has to leave the single mode first, as the next step uses the separate five-pack
    // button.
    ASSERT_FALSE(shop->IsNomalX1);
    ASSERT_TRUE(PadTo(*shop->View->NomalChestx5Btn)) << "the five-pack's open button";
    Confirm();
    ASSERT_TRUE(RevealShown());
    EXPECT_EQ(ItemCount(), before + 5);
    EXPECT_EQ(Balance(ETagMoney::keynomal), 0);
    Seconds(1.0f);
    ASSERT_TRUE(reveal->SkipBtn->activeSelf()) << "the first of five chests is still opening";
    ASSERT_TRUE(PadTo(*reveal->SkipBtn->GetComponent<rs::Button>(), 8)) << "the skip button";
    Confirm();
    EXPECT_FALSE(reveal->SkipBtn->activeSelf());
    EXPECT_TRUE(reveal->listItemWarp->activeSelf()) << "skip goes to the result list";
    // Skip does not bring the buttons at once: the five result rows come first.
    Seconds(1.3f);
    ASSERT_TRUE(reveal->collectBtn->gameObject()->activeSelf()) << "the buttons follow the rows";
    EXPECT_EQ(reveal->ListItemReward.size(), 5u);
    ASSERT_TRUE(PadTo(*reveal->collectBtn, 8)) << "the collect button";
    Confirm();
    Seconds(1.0f);
    EXPECT_FALSE(RevealShown()) << "collect closes the reveal";
    EXPECT_FALSE(reveal->listItemWarp->activeSelf());
    // The rows are dropped on closing, so they cannot mix with those of a later reveal.
    EXPECT_TRUE(reveal->ListItemReward.empty());
    EXPECT_EQ(ItemCount(), before + 5);
    EXPECT_FALSE(ExitPopupShown());
}

}  // namespace
}  // namespace menu_test
