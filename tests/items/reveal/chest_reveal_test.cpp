/*
 * Drives the chest-opening reveal in the menu, along with the daily-deal tile and its detail
 * popup, and checks timing, button state, prices and outgoing requests. The fixture puts itself in
 * the ShopCallback and CloudAutoSave slots, so a request from a view lands in calls or autoSaves,
 * where a test can compare it. Timed tests set _chestStatus, open the items, take a list from
 * Watched and step time through Watch, which notes on a shared clock when each part first shows.
 */
#include <map>
#include <string>
#include <vector>

#include "core/framework/hooks/HookSlot.h"
#include "items/deals/ItemDaily.h"
#include "items/reveal/PopupOpenChest.h"
#include "items/service/CloudAutoSave.h"
#include "items/service/ShopCallback.h"
#include "menu/shop/ShopFixture.h"
#include "platform/data/Assets.h"
#include "platform/runtime/World.h"

namespace menu_test {
namespace {

// One step is also the resolution of the measured times: a part is noted at the end of the step in
// which it appeared, up to 0.05 s late, which is why the timing checks allow 0.06 s.
constexpr float kStep = 0.05f;

// The reveal in the menu, with stand-ins for the shop's call-backs and the cloud copy that count
// what the views ask of them.
class RevealTest : public ShopTest, public ShopCallback, public CloudAutoSave {
protected:
    // The hooks go in after the menu has opened, so nothing it asks for while opening reaches
    // calls or autoSaves. If the popup is missing, the ASSERT leaves SetUp and GoogleTest skips
    // the test body, so tests use reveal without a null check.
    void SetUp() override {
        ShopTest::SetUp();
        OpenShopMenu();
        reveal = shop->_popupOpenChest.get();
        ASSERT_NE(reveal, nullptr);
        reveal->gameObject()->SetActive(true);
        Corvex::HookSlot<ShopCallback>::Install(this);
        Corvex::HookSlot<CloudAutoSave>::Install(this);
    }
    // Both slots let go of the fixture before the menu is torn down, so neither is left with a
    // pointer to it.
    void TearDown() override {
        Corvex::HookSlot<ShopCallback>::Uninstall(this);
        Corvex::HookSlot<CloudAutoSave>::Uninstall(this);
        ShopTest::TearDown();
    }
    void OpenNomalChest() override { calls.push_back("normal"); }
    void OpenVipChest() override { calls.push_back("gold"); }
    void OpenMultiNomalVipChest(bool IsVip) override { calls.push_back(IsVip ? "gold5" : "normal5"); }
    void OpenSpecialChest(int count, int type) override {
        calls.push_back("special" + std::to_string(count) + "/" + std::to_string(type));
    }
    void BuyDailyItem(int slot) override { calls.push_back("deal" + std::to_string(slot)); }
    void FinalBuyDailyItem(int slot) override { calls.push_back("buy" + std::to_string(slot)); }
    void AutoSaveCheck() override { ++autoSaves; }

    // Copies count entries from catalogue index 6 on, past the six starter items. The range is not
    // checked, so the catalogue must hold at least 6 + count entries; Items(5) takes indices 6 to
    // 10.
    static std::vector<MyIten> Items(int count) {
        const std::vector<MyIten>& catalogue = MyGameData::Load()->AllItemData;
        return std::vector<MyIten>(catalogue.begin() + 6, catalogue.begin() + 6 + count);
    }
    bool Shown(const rs::Component* part) const { return part != nullptr && part->gameObject()->activeSelf(); }
    // Steps time until the seconds have passed, noting when each watched object first shows.
    // Held weakly: chests are destroyed once they have shown their item.
    using Watchlist = std::vector<rs::Ref<rs::Component>>;
    // The clock runs on from one call to the next, so times from a second Watch fit the same
    // timeline. An index already in shownAt keeps its first time, even after its object is
    // destroyed.
    void Watch(float seconds, const Watchlist& watched, std::map<size_t, float>& shownAt) {
        for (float t = 0; t < seconds; t += kStep) {
            Frames(1, kStep);
            clock += kStep;
            for (size_t i = 0; i < watched.size(); ++i) {
                const rs::Component* part = watched[i].get();
                if (part != nullptr && part->gameObject()->activeInHierarchy() && !shownAt.count(i)) {
                    shownAt[i] = clock;
                }
            }
        }
    }
    // The tests depend on this order: with five items the chests are 0 to 4, the rows 5 to 9 and
    // the collect button 10. It reads the lists as they stand, so it has to follow OpenMultiItem.
    Watchlist Watched() const {
        Watchlist watched;
        for (const auto& chest : reveal->ListMultiChest) {
            watched.emplace_back(chest.get());
        }
        for (const auto& row : reveal->ListItemReward) {
            watched.emplace_back(row.get());
        }
        watched.emplace_back(reveal->collectBtn.get());
        return watched;
    }

    PopupOpenChest* reveal = nullptr;
    std::vector<std::string> calls;
    int autoSaves = 0;
    float clock = 0;
};

TEST_F(RevealTest, FiveItemsOpenThreeAndAHalfSecondsApartThenRowsThenButtons) {
    reveal->_chestStatus = EOpenChestStatus::NomalChestx5;
    reveal->OpenMultiItem(Items(5), {0, 1, 2, 0, 1});
    const Watchlist watched = Watched();
    ASSERT_EQ(watched.size(), 11u);
    std::map<size_t, float> shownAt;
    // The first chest is entered by hand as the zero point, and Watch leaves it alone. Chest 3,
    // for example, is then due at 3.5 * 3 = 10.5 s.
    shownAt[0] = 0;
    Watch(20.0f, watched, shownAt);
    for (int i = 1; i < 5; ++i) {
        ASSERT_TRUE(shownAt.count(static_cast<size_t>(i))) << "chest " << i;
        EXPECT_NEAR(shownAt[static_cast<size_t>(i)], 3.5f * static_cast<float>(i), 0.06f) << "chest " << i;
    }
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(shownAt.count(static_cast<size_t>(5 + i))) << "row " << i;
        // Rows begin once the fifth chest has had its 3.5 s, at 5 * 3.5 = 17.5 s, and follow 0.1 s
        // apart, so the last is due at 17.9 s and the collect button at 18.6 s.
        EXPECT_NEAR(shownAt[static_cast<size_t>(5 + i)], 17.5f + 0.1f * static_cast<float>(i), 0.06f) << "row " << i;
    }
    ASSERT_TRUE(shownAt.count(10));
    EXPECT_NEAR(shownAt[10], 17.5f + 1.1f, 0.06f);
    EXPECT_TRUE(Shown(reveal->ContinueBtn.get()));
    EXPECT_EQ(reveal->ContinueValueTxt->text, "5/" + std::to_string(Balance(ETagMoney::keynomal)));
}

TEST_F(RevealTest, SkipDuringTheThirdChestShowsTheRowsFifteenHundredthsApartAndTheButtonsAfterOnePointOne) {
    reveal->_chestStatus = EOpenChestStatus::VipChestx5;
    reveal->OpenMultiItem(Items(5), {0, 0, 0, 0, 0});
    const Watchlist watched = Watched();
    std::map<size_t, float> shownAt;
    // Eight seconds falls after the third chest, which opens at 7.0 s, and before the fourth, due
    // at 10.5 s.
    Watch(8.0f, watched, shownAt);
    EXPECT_TRUE(shownAt.count(2)) << "the third chest is open";
    EXPECT_FALSE(shownAt.count(3));
    reveal->SkipBtnClick();
    const float skippedAt = clock;
    Watch(2.0f, watched, shownAt);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(shownAt.count(static_cast<size_t>(5 + i))) << "row " << i;
        EXPECT_NEAR(shownAt[static_cast<size_t>(5 + i)] - skippedAt, 0.15f * static_cast<float>(i), 0.06f);
    }
    EXPECT_NEAR(shownAt[10] - skippedAt, 1.1f, 0.06f);
    EXPECT_FALSE(shownAt.count(3)) << "no chest opens after the skip";
    EXPECT_FALSE(reveal->SkipBtn->activeSelf());
}

// A list of one takes the single path: its chest goes in ListChestOpen, not ListMultiChest, and
// wears the gold sprite although the status is IceBlastx1. The price still follows the status,
// hence 300.
TEST_F(RevealTest, AMultiOpeningOfOneItemIsOneGoldReveal) {
    reveal->_chestStatus = EOpenChestStatus::IceBlastx1;
    reveal->OpenMultiItem(Items(1), {2});
    ASSERT_EQ(reveal->ListChestOpen.size(), 1u);
    EXPECT_TRUE(reveal->ListMultiChest.empty());
    const ChestFxItem* chest = reveal->ListChestOpen[0].get();
    EXPECT_FALSE(chest->IsMulti);
    ASSERT_NE(chest->ChestImage.get(), nullptr);
    EXPECT_EQ(chest->ChestImage->sprite->name, chest->vipChestSprite);
    Seconds(3.6f);
    EXPECT_EQ(chest->TextName->text, Items(1)[0].Name);
    EXPECT_TRUE(Shown(reveal->collectBtn.get()));
    EXPECT_EQ(reveal->ContinueValueTxt->text, "300");
}

TEST_F(RevealTest, AGoldChestWithoutAKeyLeftOffersNoContinue) {
    SetBalance(ETagMoney::keyvip, 0);
    reveal->_chestStatus = EOpenChestStatus::VipChest;
    reveal->ShowBtn(0);
    EXPECT_TRUE(Shown(reveal->collectBtn.get()));
    EXPECT_FALSE(Shown(reveal->ContinueBtn.get()));
    // ShowBtn works the button out afresh on each call, so once two keys arrive the same popup
    // offers to continue, for one key of the two held.
    SetBalance(ETagMoney::keyvip, 2);
    reveal->ShowBtn(0);
    EXPECT_TRUE(Shown(reveal->ContinueBtn.get()));
    EXPECT_EQ(reveal->ContinueValueTxt->text, "1/2");
    EXPECT_TRUE(reveal->iconGoldKeyContinue->activeSelf());
}

struct PriceCase {
    const char* name;
    EOpenChestStatus status;
    int nomalKeys;
    const char* text;
    int icon;
};

class RevealPriceTest : public testing::TestWithParam<PriceCase> {};

TEST_P(RevealPriceTest, TheContinuePriceFollowsTheKindAndTheKeys) {
    const PopupOpenChest::ContinuePrice price = PopupOpenChest::PriceFor(GetParam().status, GetParam().nomalKeys, 4);
    EXPECT_EQ(price.text, GetParam().text);
    EXPECT_EQ(price.icon, GetParam().icon);
}

// Each name becomes a test suffix, so it must be unique and made of letters and digits. A normal
// chest shows 80 with no key left, but 1/3 and another icon with three keys.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RevealPriceTest,
    testing::Values(PriceCase{"normalNoKey", EOpenChestStatus::NomalChest, 0, "80", 0},
                    PriceCase{"normalThreeKeys", EOpenChestStatus::NomalChest, 3, "1/3", 2},
                    PriceCase{"gold", EOpenChestStatus::VipChest, 0, "1/4", 1},
                    PriceCase{"ice1", EOpenChestStatus::IceBlastx1, 0, "300", 0},
                    PriceCase{"star10", EOpenChestStatus::Eternerx10, 0, "2700", 0},
                    PriceCase{"normal5", EOpenChestStatus::NomalChestx5, 7, "5/7", 2},
                    PriceCase{"gold5", EOpenChestStatus::VipChestx5, 0, "5/4", 1}),
    [](const testing::TestParamInfo<PriceCase>& info) { return info.param.name; });

TEST_F(RevealTest, CollectTappedTwiceActsOnce) {
    reveal->_chestStatus = EOpenChestStatus::NomalChest;
    reveal->OpenSingerItem(Items(1)[0], 0, false);
    Seconds(3.6f);
    ASSERT_TRUE(Shown(reveal->collectBtn.get()));
    ClickOn(*reveal->collectBtn);
    // The second tap calls the handler directly, so it arrives even if the button can no longer be
    // clicked; a single auto save shows that the repeat is ignored.
    reveal->collectBtn->CollectClick();
    EXPECT_EQ(autoSaves, 1);
    EXPECT_TRUE(reveal->ListChestOpen.empty());
    Seconds(1.0f);
    EXPECT_FALSE(reveal->BgPopup->gameObject()->activeSelf());
}

TEST_F(RevealTest, ContinueOpensTheSameKindAgainOncePerShowing) {
    reveal->_chestStatus = EOpenChestStatus::Eternerx10;
    reveal->ShowBtn(0);
    reveal->ContinueBtn->ContinueClick();
    reveal->ContinueBtn->ContinueClick();
    EXPECT_EQ(calls, std::vector<std::string>{"special10/7"});
}

TEST_F(RevealTest, ATileMadeWithoutAShopDoesNothingAndOneWithAShopAsksForItsSlot) {
    const rs::GameObject* tileTemplate = rs::Assets::LoadTemplate("Prefab_Menu/ItemDaily");
    ASSERT_NE(tileTemplate, nullptr);
    ItemDaily* tile = rs::Instantiate(tileTemplate)->GetComponent<ItemDaily>();
    ASSERT_NE(tile, nullptr);
    tile->ItemOrder = 3;
    tile->ItemDailyClick();
    EXPECT_TRUE(calls.empty());
    tile->parrent = shop->gameObject();
    tile->ItemDailyClick();
    EXPECT_EQ(calls, std::vector<std::string>{"deal3"});
}

TEST_F(RevealTest, TheDealDetailOpenedThreeTimesBuysOncePerTap) {
    PopupDailyItemDetail* detail = shop->PopupDailyItem.get();
    ASSERT_NE(detail, nullptr);
    detail->Parrent = shop->gameObject();
    detail->dailyItemID = 4;
    // Repeated opening would expose a buy handler added each time: after these three rounds and
    // the opening below, one tap would give several buy4 entries instead of one.
    for (int i = 0; i < 3; ++i) {
        detail->gameObject()->SetActive(true);
        Frames(1);
        detail->CheckClose();
        Frames(1);
    }
    detail->gameObject()->SetActive(true);
    Frames(1);
    ClickOn(*detail->btnBuy);
    EXPECT_EQ(calls, std::vector<std::string>{"buy4"});
    Back();
    EXPECT_FALSE(detail->gameObject()->activeSelf()) << "Escape closes the detail";
}

}  // namespace
}  // namespace menu_test
