/*
 * Works the inventory tab through its buttons and checks equipping, upgrading, resetting and the
 * task counter tied to item levels. A test seeds the profile and the balances, opens the tab and
 * an item's details, clicks, and then compares the saved list, its second stored copy, the wallet
 * and the widgets. Seeding comes before OpenTab, so that the tab opens on the prepared data. Tests
 * that loop over cases destroy the world and run a frame after each one, so every case opens a new
 * tab.
 */
#include <gtest/gtest.h>

#include "items/inventory/InventoryTabFixture.h"
#include "platform/data/Localization.h"

namespace items_test {
namespace {

// Ids count from 0, so the starters hold 0 to 5. The same number serves as the index into
// ProfileList() and StoredCopy().
constexpr int kFirstFree = 6;  // the order id after the six starter items

// The seeded profile's task board with a "maxlevelItem" counter, away from position 19.
void SeedMaxLevelCounter(int value) {
    UserData profile = MyUserData::LoadUserData();
    // Emptying the board and adding another task first puts the counter at position 1, so a lookup
    // by a fixed position would miss it.
    profile.TaskItemData.clear();
    ::TaskItemData other;
    other._taskType = ETaskType::KillEnemy;
    profile.TaskItemData.push_back(other);
    ::TaskItemData counter;
    counter._taskType = ETaskType::maxlevelItem;
    counter.CurrentTaskExp = value;
    profile.TaskItemData.push_back(counter);
    MyUserData::SaveUsetData(profile);
}

int MaxLevelCounter() {
    for (const ::TaskItemData& task : MyUserData::LoadUserData().TaskItemData) {
        if (task._taskType == ETaskType::maxlevelItem) {
            return task.CurrentTaskExp;
        }
    }
    // Tells a board without the counter apart from a counter that stands at 0.
    return -1;
}

TEST_F(InventoryTabTest, EquippingASecondCoreTakesTheFirstOff) {
    SeedList(StarterPlus({{13, 1}}));
    OpenTab();
    OpenDetails(kFirstFree);
    Click(*Popup().BtnEquip);
    EXPECT_FALSE(Shown(&Popup())) << "equipping closes the details";
    const std::vector<std::string> list = ProfileList();
    ASSERT_EQ(list.size(), 7u) << "both stay in the list";
    // Index 1 is the starter core, which has to give up its used mark when the new one takes the
    // slot.
    EXPECT_FALSE(GetItemValue::IsUsed(list[1]));
    EXPECT_TRUE(GetItemValue::IsUsed(list[kFirstFree]));
    EXPECT_EQ(StoredCopy(), list) << "the whole edited list is in both copies";
    EXPECT_EQ(Slot(EItemType::Core).InventoryID, kFirstFree);
    // The grid shows only what is not worn, so a single tile means that the other starters stayed
    // on.
    ASSERT_EQ(Tiles().size(), 1u);
    EXPECT_EQ(Tiles()[0]->InventoryID, 1) << "the old core is back in the grid";

    const rs::Transform* picture = Slot(EItemType::Core).ImageThump->transform();
    EXPECT_GT(picture->localScale().x, 2.5f) << "the slot pops";
    Seconds(1.6f);
    // The pop is an animation, and the picture must be back at its normal size when it ends.
    EXPECT_FLOAT_EQ(picture->localScale().x, 1);
}

TEST_F(InventoryTabTest, TakingOffTheGearHidesItsSlot) {
    SeedList(StarterPlus({}));
    OpenTab();
    OpenDetails(2);
    // The same button equips and takes off; its label shows which of the two the click will do.
    EXPECT_EQ(Popup().EquipBtnText->text, rs::Localization::Get("Txt_Unquip"));
    Click(*Popup().BtnEquip);
    EXPECT_FALSE(GetItemValue::IsUsed(ProfileList()[2]));
    // An emptied slot is hidden rather than shown blank, while the core's slot stays as it was.
    EXPECT_FALSE(Shown(&Slot(EItemType::Gear)));
    EXPECT_TRUE(Shown(&Slot(EItemType::Core)));
    ASSERT_EQ(Tiles().size(), 1u);
    EXPECT_EQ(Tiles()[0]->InventoryID, 2);
}

TEST_F(InventoryTabTest, ChangingTheWeaponScalesTheNewTankIn) {
    SeedList(StarterPlus({{7, 1}}));
    OpenTab();
    Seconds(1);
    // Opening the tab may animate the tank too. That has to be over, or the small scale checked
    // below could belong to the opening instead of the weapon change.
    ASSERT_FALSE(TankUi::_instant->IsTankTween);
    OpenDetails(kFirstFree);
    Click(*Popup().BtnEquip);
    const rs::GameObject* model = TankUi::_instant->shownModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(rs::Assets::NameOf(model).first, "");  // a placed copy, not the template
    EXPECT_LT(model->transform()->localScale().x, 0.01f) << "the new tank starts from nothing";
    Seconds(1);
    // The model grows to the scale of the marker, not to a fixed 1.
    EXPECT_NEAR(model->transform()->localScale().x, TankUi::_instant->TankScale->localScale().x, 0.01f);
    ASSERT_NE(TankUi::_instant->TankScale.get(), nullptr) << "the pose marker stays";
    // Two children also mean that the previous tank's model has been removed.
    EXPECT_EQ(TankUi::_instant->TankPlace->childCount(), 2) << "the marker and one model";
}

// A starting level and rarity with its balances, followed by what one click on upgrade must leave;
// max switches the details to buying as many levels as the balances allow.
struct UpgradeCase {
    int level;
    int rarity;
    bool max;
    int coins;
    int resource;
    int levelAfter;
    int coinsAfter;
    int resourceAfter;
};

TEST_F(InventoryTabTest, UpgradesPayInCoinsAndTheTypesResource) {
    // A step costs 1000 coins times the current level. The resource amounts listed fit 1 + level /
    // 3 in whole numbers: 1 at level 2, 2 at level 4, 4 at level 9. In the fourth row the coins
    // set the limit: four steps use up all 10000 and leave 4 of the resource.
    const UpgradeCase cases[] = {
        {1, 0, false, 100000, 100, 2, 99000, 99},      // 1000 and 1
        {3, 0, false, 100000, 100, 4, 97000, 98},      // 3000 and 2
        {9, 0, false, 100000, 100, 10, 91000, 96},     // 9000 and 4
        {1, 0, true, 10000, 10, 5, 0, 4},              // 1000 + 2000 + 3000 + 4000, 1 + 1 + 2 + 2
        {9, 0, true, 1000000, 1000, 10, 991000, 996},  // only one level to the maximum
    };
    for (const UpgradeCase& row : cases) {
        SeedList(StarterPlus({{7, row.rarity}}, row.level));
        SetBalances(row.coins, row.resource);
        OpenTab();
        OpenDetails(kFirstFree);
        if (row.max) {
            Click(*Popup().BtnSwitchMax);
        }
        Click(*Popup().BtnUpgrade);
        EXPECT_EQ(StoredLevel(kFirstFree), row.levelAfter) << "from level " << row.level;
        // The second copy must follow the saved profile, otherwise the two would disagree about
        // the level.
        EXPECT_EQ(GetItemValue::ItemLevel(StoredCopy()[kFirstFree]), row.levelAfter);
        EXPECT_EQ(Wallet::GetCurrency("coins"), row.coinsAfter) << "from level " << row.level;
        EXPECT_EQ(Wallet::GetCurrency("resgun"), row.resourceAfter) << "from level " << row.level;
        EXPECT_TRUE(Shown(&Popup())) << "the details stay open";
        EXPECT_EQ(Popup().LevelTxt->text,
                  rs::Localization::Get("Txt_Level") + ": " + std::to_string(row.levelAfter) + " / 10");
        EXPECT_TRUE(Shown(Popup().UpEffect.get()));
        EXPECT_EQ(TileOf(kFirstFree)->LevelItem->text, "Lv." + std::to_string(row.levelAfter));
        EXPECT_TRUE(messages.empty());
        engine.world().DestroyAll();
        Frames(1);
    }
    // The count runs on over all five rows, so the climb of four levels in one click also
    // refreshes just once.
    EXPECT_EQ(topBar.refreshes, 5) << "every paid upgrade refreshes the top bar";
}

TEST_F(InventoryTabTest, AShortfallShowsTheMessageAndPaysNothing) {
    for (const bool max : {false, true}) {
        SeedList(StarterPlus({{7, 0}}));
        // The first step costs 1000 coins and 1 of the resource, so only the coins fall short; the
        // resource must stay untouched all the same.
        SetBalances(500, 50);
        OpenTab();
        OpenDetails(kFirstFree);
        // With not even one level affordable, the maximum mode has to refuse just as the single
        // step does.
        if (max) {
            Click(*Popup().BtnSwitchMax);
        }
        Click(*Popup().BtnUpgrade);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], rs::Localization::Get("Txt_NotRes"));
        EXPECT_NE(messages[0], "Txt_NotRes") << "the term has its text";
        EXPECT_EQ(Wallet::GetCurrency("coins"), 500);
        EXPECT_EQ(Wallet::GetCurrency("resgun"), 50);
        EXPECT_EQ(StoredLevel(kFirstFree), 1);
        EXPECT_EQ(topBar.refreshes, 0);
        messages.clear();
        engine.world().DestroyAll();
        Frames(1);
    }
}

TEST_F(InventoryTabTest, AResetRefundsTheClimbAndSetsLevelOne) {
    SeedList(StarterPlus({{7, 0}}, 5));
    // Starting from nothing, the balances afterwards are exactly the refund.
    SetBalances(0, 0);
    OpenTab();
    OpenDetails(kFirstFree);
    // This click only opens the confirmation with its preview; the refund and the new level follow
    // from the confirm button.
    Click(*Popup().ResetButton);
    ASSERT_TRUE(Shown(Popup().ResetPopup.get()));
    // The full price of levels 1 to 4: 1000 + 2000 + 3000 + 4000 coins and 1 + 1 + 2 + 2 of the
    // resource.
    EXPECT_EQ(Popup().ResetPopup->CoinTxt->text, "10000");
    EXPECT_EQ(Popup().ResetPopup->ResTxt->text, "6");
    Click(*Popup().BtnResetConfirm);
    EXPECT_FALSE(Shown(Popup().ResetPopup.get()));
    EXPECT_TRUE(Shown(&Popup()));
    EXPECT_TRUE(Shown(Popup().DownEffect.get()));
    EXPECT_EQ(Wallet::GetCurrency("coins"), 10000);
    EXPECT_EQ(Wallet::GetCurrency("resgun"), 6);
    EXPECT_EQ(StoredLevel(kFirstFree), 1);
    EXPECT_EQ(GetItemValue::ItemLevel(StoredCopy()[kFirstFree]), 1);
    EXPECT_FALSE(Shown(Popup().ResetButton.get())) << "level 1 has nothing to reset";
    EXPECT_EQ(topBar.refreshes, 1);
}

// The counter's value before and after one upgrade from levelFrom; board says whether the task
// list has entries at all, and without them the expected value is -1.
struct CounterCase {
    const char* name;
    bool board;
    int counter;
    int levelFrom;
    int counterAfter;
};

// The counter becomes the larger of its old value and the new level: 20 against 12 stays 20, 5
// against 12 becomes 12. Rarity 1 is used because rarity 0 ends at level 10.
TEST_F(InventoryTabTest, TheMaxLevelCounterIsFoundByItsKindAndNeverLowered) {
    const CounterCase cases[] = {
        {"a higher counter stays", true, 20, 11, 20},
        {"a lower counter rises", true, 5, 11, 12},
        {"no board yet: the level is still saved", false, 0, 11, -1},
    };
    for (const CounterCase& row : cases) {
        SeedList(StarterPlus({{7, 1}}, row.levelFrom));
        if (row.board) {
            SeedMaxLevelCounter(row.counter);
        } else {
            UserData profile = MyUserData::LoadUserData();
            profile.TaskItemData.clear();  // the task board was never opened
            MyUserData::SaveUsetData(profile);
        }
        SetBalances(100000, 100);
        OpenTab();
        OpenDetails(kFirstFree);
        Click(*Popup().BtnUpgrade);
        EXPECT_EQ(StoredLevel(kFirstFree), 12) << row.name;
        // The step from level 11 costs 11000, and it is paid whether or not a counter exists.
        EXPECT_EQ(Wallet::GetCurrency("coins"), 100000 - 11000) << row.name;
        EXPECT_EQ(MaxLevelCounter(), row.counterAfter) << row.name;
        engine.world().DestroyAll();
        Frames(1);
    }
}

// The item is written straight into the profile and the tab is never opened, so the data and the
// money are there but the inventory is not. Each operation must then report that nothing happened
// and leave the list and the coins alone.
TEST_F(InventoryTabTest, NothingChangesBeforeTheInventoryExists) {
    UserData profile = MyUserData::LoadUserData();
    profile.ListAllItem = StarterPlus({{7, 0}}, 3);
    MyUserData::SaveUsetData(profile);
    SetBalances(100000, 100);
    EXPECT_FALSE(ItemChanges::EquipUnquip(kFirstFree).changed);
    EXPECT_EQ(ItemChanges::Upgrade(kFirstFree, false).outcome, ItemChanges::UpgradeOutcome::Nothing);
    EXPECT_FALSE(ItemChanges::Reset(kFirstFree));
    EXPECT_EQ(Wallet::GetCurrency("coins"), 100000);
    EXPECT_EQ(ProfileList(), profile.ListAllItem);
}

}  // namespace
}  // namespace items_test
