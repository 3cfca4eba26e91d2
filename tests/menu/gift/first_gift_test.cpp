/*
 * Follows the welcome gift from popup to payout: collecting pays a fixed bundle into the wallet,
 * records the gift in both the save key and the profile, and hands over to the tutorial at the
 * shop tab. The menu is then built again from the same save to show that the gift stays away.
 */
#include <map>
#include <string>

#include "core/services/KeySave.h"
#include "core/services/Wallet.h"
#include "menu/MenuSceneFixture.h"
#include "menu/gift/FirstKeyGift.h"
#include "platform/data/SaveStore.h"
#include "platform/ui/Canvas.h"
#include "run/story/TutorialControl.h"

namespace menu_test {
namespace {

class FirstGiftTest : public MenuSceneTest {
protected:
    // The flag is cleared after the base SetUp, so nothing set there can override it.
    void SetUp() override {
        MenuSceneTest::SetUp();
        welcomeGiftCollected = false;
    }
    // Null when the screen has no popup or the popup lacks the component, so callers assert before
    // using it.
    FirstKeyGift* Gift() const {
        return chapters->PopupFirstGift ? chapters->PopupFirstGift->GetComponent<FirstKeyGift>() : nullptr;
    }
};

TEST_F(FirstGiftTest, TheWelcomeGiftPaysTheBundleOnceAndStartsTheTutorialAtTheShopTab) {
    ReturningProfile();
    OpenMenu();
    FirstKeyGift* gift = Gift();
    ASSERT_NE(gift, nullptr) << "the chapter screen's welcome gift popup is the gift";
    ASSERT_TRUE(gift->gameObject()->activeInHierarchy());
    const std::map<std::string, int> expected = {
        {"gems", 200}, {"coins", 10000}, {"keynomal", 5}, {"keyvip", 3}};
    // Payouts are compared as differences, so the starting balances do not matter.
    std::map<std::string, int> before;
    for (const auto& [id, amount] : expected) {
        before[id] = Wallet::GetCurrency(id);
    }
    // Energy is not part of the bundle and must come through unchanged.
    const int energy = Wallet::GetCurrency("energy");
    ClickOn(*gift->CollectBtn);
    for (const auto& [id, amount] : expected) {
        EXPECT_EQ(Wallet::GetCurrency(id) - before[id], amount) << id;
    }
    EXPECT_EQ(Wallet::GetCurrency("energy"), energy);
    EXPECT_FALSE(gift->gameObject()->activeSelf());
    EXPECT_TRUE(rs::SaveStore::Default().GetBool(KeySave::FirstGift, false));
    EXPECT_TRUE(MyUserData::LoadUserData().FirstGift);
    EXPECT_EQ(MyUserData::LoadUserData().gems, Wallet::GetCurrency("gems"));

    TutorialControl* tutorial = gift->TutControl.get();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(tutorial->ShopBtn);
    const rs::Canvas* lift = tutorial->ShopBtn->GetComponent<rs::Canvas>();
    ASSERT_NE(lift, nullptr) << "the shop tab is lifted above the backdrop";
    EXPECT_TRUE(lift->overrideSorting);
    EXPECT_EQ(lift->sortingOrder, TutorialControl::kLiftOrder);
    EXPECT_TRUE(tutorial->BlackBgTut->activeSelf());

    // Destroys the scene but keeps the save; the gift and tutorial pointers above are invalid from
    // here on.
    engine.world().DestroyAll();
    OpenMenu();
    ASSERT_NE(Gift(), nullptr);
    EXPECT_FALSE(Gift()->gameObject()->activeInHierarchy()) << "never shown again";
}

TEST_F(FirstGiftTest, NotShownBeforeTheFirstRun) {
    OpenMenu();
    ASSERT_NE(Gift(), nullptr);
    EXPECT_FALSE(Gift()->gameObject()->activeInHierarchy());
}

}  // namespace
}  // namespace menu_test
