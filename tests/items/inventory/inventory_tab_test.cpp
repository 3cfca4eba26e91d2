/*
 * Checks the equipment tab's sorting, grid height, detail popup, upgrades, slots and rebuild rule.
 * Apart from the sort test, which calls the sorter directly on records, the tests seed a list,
 * open the tab and then read widgets or stored records after clicks, keys or events. Seeding comes
 * before OpenTab because the tab is built from the stored list. Tests that loop over cases empty
 * the world after each one, so that the next case starts with a new tab.
 */
#include <gtest/gtest.h>

#include "InventoryTabFixture.h"
#include "platform/data/Localization.h"
#include "platform/ui/SpriteAtlas.h"

namespace items_test {
namespace {

struct SortCase {
    const char* name;
    std::vector<std::pair<int, int>> indexRarity;  // in list order
    std::vector<std::pair<int, int>> expected;     // in grid order
};

TEST(SortItemInlist, RarityFirstThenCatalogueIndexBothDescending) {
    // In the first case index 3 leads although it is the lowest index, because rarity 3 beats
    // rarity 2; only then does 30 come before 12.
    const SortCase cases[] = {
        {"legendary before both epics, higher index first",
         {{12, 2}, {30, 2}, {3, 3}},
         {{3, 3}, {30, 2}, {12, 2}}},
        {"every rarity in turn",
         {{1, 0}, {2, 5}, {3, 1}, {4, 4}, {5, 2}, {6, 3}},
         {{2, 5}, {4, 4}, {6, 3}, {5, 2}, {3, 1}, {1, 0}}},
        {"same rarity, indexes reversed", {{1, 1}, {9, 1}, {4, 1}, {9, 1}}, {{9, 1}, {9, 1}, {4, 1}, {1, 1}}},
    };
    for (const SortCase& row : cases) {
        std::vector<std::string> list;
        for (const auto& [index, rarity] : row.indexRarity) {
            list.push_back(
                *GetItemValue::NewItemString(static_cast<int>(list.size()), index, 1, rarity, false, false));
        }
        // Only index and rarity are compared, so the order of the two identical {9, 1} records
        // among themselves is left open.
        std::vector<std::pair<int, int>> sorted;
        for (const std::string& record : InventoryTab::SortItemInlist(list)) {
            sorted.emplace_back(GetItemValue::ItemDataID(record), GetItemValue::RarityID(record));
        }
        EXPECT_EQ(sorted, row.expected) << row.name;
    }
}

TEST_F(InventoryTabTest, TheGridShowsTheFreeItemsInGridOrder) {
    // The six starters hold order ids 0 to 5, so these three get 6, 7 and 8 in list order, and the
    // grid is expected to reverse them.
    SeedList(StarterPlus({{12, 2}, {13, 2}, {3, 3}}));
    OpenTab();
    const std::vector<SingerItem*> tiles = Tiles();
    ASSERT_EQ(tiles.size(), 3u) << "equipped items get no tile";
    EXPECT_EQ(tiles[0]->InventoryID, 8);  // LEGENDARY index 3
    EXPECT_EQ(tiles[1]->InventoryID, 7);  // EPIC index 13
    EXPECT_EQ(tiles[2]->InventoryID, 6);  // EPIC index 12
    EXPECT_EQ(tiles[0]->Imageframe->sprite, rs::SpriteAtlas::Find("frame_LEGENDARY"));
    EXPECT_EQ(tiles[1]->LevelItem->text, "Lv.1");
}

struct HeightCase {
    // Includes the deleted ones: 20 free with 6 deleted leaves 14 tiles.
    int free;
    int equipped;
    int deleted;
    float height;
    int tiles;
};

TEST_F(InventoryTabTest, TheContentHeightCountsEveryRecordNotDeleted) {
    // With 25 records the height is 5 x 245 + 1785 = 3010, one step of 245 more than with 20.
    const HeightCase cases[] = {
        {20, 0, 0, 2765, 20},  // 4 x 245 + 1785
        {4, 0, 0, 2700, 4},    // never below 2700
        {20, 5, 0, 3010, 20},  // equipped items count toward the height but get no tile
        {20, 0, 6, 2700, 14},  // consumed ones do not: 14 records
    };
    for (const HeightCase& row : cases) {
        std::vector<std::string> list;
        for (int i = 0; i < row.equipped; ++i) {
            list.push_back(Record(static_cast<int>(list.size()), i, 1, 0, true));
        }
        for (int i = 0; i < row.free; ++i) {
            // The first records of the free group are the ones marked deleted; they keep their
            // place in the list, so order ids still match positions.
            list.push_back(Record(static_cast<int>(list.size()), 13, 1, 0, false, i < row.deleted));
        }
        SeedList(list);
        OpenTab();
        EXPECT_FLOAT_EQ(tab->ItemContentwrap->sizeDelta.y, row.height) << row.free << " free";
        EXPECT_FLOAT_EQ(tab->_scroll->verticalNormalizedPosition(), 1) << "scrolled to the top";
        EXPECT_EQ(static_cast<int>(Tiles().size()), row.tiles);
        // Calculating the height again must give the same value, not add to the one already set.
        tab->CheckHeightItemList();
        EXPECT_FLOAT_EQ(tab->ItemContentwrap->sizeDelta.y, row.height);
        // The fixture's tab, canvas and service pointers refer to destroyed objects from here
        // until the next OpenTab sets them again.
        engine.world().DestroyAll();
        Frames(1);
    }
}

struct ButtonCase {
    int level;
    int rarity;
    bool upgrade;
    bool switchMax;
    bool maxMark;
    bool reset;
};

TEST_F(InventoryTabTest, TheDetailButtonsFollowTheLevelsLeft) {
    // The maximum depends on rarity: 10 for rarity 0 and 20 for rarity 1. The switch to max mode
    // needs more than one level left, so level 9 of 10 offers the upgrade without the switch.
    const ButtonCase cases[] = {
        {10, 0, false, false, true, true},  // NOMAL at its maximum of 10
        {9, 0, true, false, false, true},   // one level left
        {1, 0, true, true, false, false},   // level 1 has nothing to reset
        {2, 1, true, true, false, true},   {20, 1, false, false, true, true},
    };
    for (const ButtonCase& row : cases) {
        // The level applies to the free item alone; the starters stay at level 1. The free item
        // follows them, which makes its order id 6.
        SeedList(StarterPlus({{13, row.rarity}}, row.level));
        OpenTab();
        OpenDetails(6);
        EXPECT_EQ(Shown(Popup().BtnUpgrade.get()), row.upgrade) << "level " << row.level;
        EXPECT_EQ(Shown(Popup().BtnSwitchMax.get()), row.switchMax) << "level " << row.level;
        EXPECT_EQ(Shown(Popup().MaxLevelStatus.get()), row.maxMark) << "level " << row.level;
        EXPECT_EQ(Shown(Popup().ResetButton.get()), row.reset) << "level " << row.level;
        engine.world().DestroyAll();
        Frames(1);
    }
}

TEST_F(InventoryTabTest, TheDetailsShowTheItemItsAbilitiesAndItsLocks) {
    SeedList(StarterPlus({{13, 2}}, 3));
    OpenTab();
    OpenDetails(6);
    const MyIten& entry = MyGameData::Load()->AllItemData[13];
    EXPECT_EQ(Popup().ItemName->text, entry.Name);
    EXPECT_EQ(Popup().RarityItem->text, "[ " + rs::Localization::Get("Txt_EPIC") + " ]");
    EXPECT_EQ(Popup().LevelTxt->text, rs::Localization::Get("Txt_Level") + ": 3 / 40");
    EXPECT_EQ(Popup().EquipBtnText->text, rs::Localization::Get("Txt_Equip"));
    for (int line = 0; line < 4; ++line) {
        const int id = entry.AbilitySlot[static_cast<size_t>(line)].ItemSkillID;
        // Terms pad the ability id to two digits, so id 7 looks up ItemAbility_07 and id 12 looks
        // up ItemAbility_12.
        const std::string term = std::string("ItemAbility_") + (id <= 9 ? "0" : "") + std::to_string(id);
        EXPECT_EQ(Popup().SkillEffectTxt[static_cast<size_t>(line)]->text, rs::Localization::Get(term));
        EXPECT_EQ(Shown(Popup().LockIcon[static_cast<size_t>(line)].get()), line >= 2)
            << "EPIC opens two lines";
    }
}

TEST_F(InventoryTabTest, AnEquippedWeaponIsCurrentAndCannotBeTakenOff) {
    SeedList(StarterPlus({{7, 0}}));
    OpenTab();
    // Item 0 is equipped and has no tile, so its details open through its slot.
    OpenDetails(0);
    EXPECT_EQ(Popup().EquipBtnText->text, rs::Localization::Get("Txt_Current"));
    EXPECT_FALSE(Popup().BtnEquip->IsInteractable());
    // The click must have no effect on a button that is not interactable; the stored record is
    // read back to prove that the weapon stays equipped.
    Click(*Popup().BtnEquip);
    EXPECT_TRUE(GetItemValue::IsUsed(ProfileList()[0]));
    Click(*Popup().BtnClose);
    OpenDetails(6);
    EXPECT_EQ(Popup().EquipBtnText->text, rs::Localization::Get("Txt_Change"));
    EXPECT_TRUE(Popup().BtnEquip->IsInteractable());
}

TEST_F(InventoryTabTest, TheModeButtonSwitchesPricesAndColours) {
    SeedList(StarterPlus({{7, 0}}));
    // These balances cover both prices checked below, 1000 coins and 1 resource for one level,
    // then 10000 and 6 in max mode. The resource label reads amount held / amount needed.
    SetBalances(10000, 10);
    OpenTab();
    OpenDetails(6);
    EXPECT_FALSE(Popup().IsMax);
    EXPECT_EQ(Popup().MaxText->text, "x1");
    EXPECT_EQ(Popup().MaxBtnImage->color, glm::vec4(9 / 255.0f, 100 / 255.0f, 158 / 255.0f, 1));
    EXPECT_EQ(Popup().UpgradeCoinTxt->text, GetItemValue::NumberString(1000));
    EXPECT_EQ(Popup().UpgradeResTxt->text, "10 / 1");
    Click(*Popup().BtnSwitchMax);
    EXPECT_TRUE(Popup().IsMax);
    EXPECT_EQ(Popup().MaxText->text, rs::Localization::Get("Txt_Max"));
    EXPECT_EQ(Popup().MaxBtnImage->color, glm::vec4(0, 177 / 255.0f, 202 / 255.0f, 1));
    EXPECT_EQ(Popup().UpgradeCoinTxt->text, GetItemValue::NumberString(10000));
    EXPECT_EQ(Popup().UpgradeResTxt->text, "10 / 6");
    Click(*Popup().BtnSwitchMax);
    EXPECT_FALSE(Popup().IsMax);
    Click(*Popup().BtnClose);
    Click(*TileOf(6));
    EXPECT_FALSE(Popup().IsMax) << "a popup shown again opens in one-level mode";
}

TEST_F(InventoryTabTest, ASecondUpgradeTapWithinHalfASecondIsIgnored) {
    SeedList(StarterPlus({{7, 0}}));
    // The balances are far above the price of a few levels, so a refused tap can only come from
    // the delay between taps.
    SetBalances(100000, 100);
    OpenTab();
    OpenDetails(6);
    Click(*Popup().BtnUpgrade);
    Click(*Popup().BtnUpgrade);  // three frames later
    EXPECT_EQ(StoredLevel(6), 2);
    // Lets the half second run out, so the third tap counts and the level goes from 2 to 3.
    Seconds(0.5f);
    Click(*Popup().BtnUpgrade);
    EXPECT_EQ(StoredLevel(6), 3);
}

TEST_F(InventoryTabTest, EscapeClosesTheResetConfirmationBeforeThePopup) {
    // Level 5 is needed because the reset button is hidden at level 1.
    SeedList(StarterPlus({{7, 0}}, 5));
    OpenTab();
    OpenDetails(6);
    Click(*Popup().ResetButton);
    ASSERT_TRUE(Shown(Popup().ResetPopup.get()));
    // Each tap may close one layer only: the confirmation first, then the popup.
    TapKey(rs::KeyCode::Escape);
    EXPECT_FALSE(Shown(Popup().ResetPopup.get()));
    EXPECT_TRUE(Shown(&Popup())) << "only the confirmation closes";
    TapKey(rs::KeyCode::Escape);
    EXPECT_FALSE(Shown(&Popup()));
    EXPECT_EQ(StoredLevel(6), 5) << "nothing was reset";
}

struct PlayTimeCase {
    int playTime;
    bool rebuilt;
};

TEST_F(InventoryTabTest, SelectingTheTabRebuildsTheGridOnlyAfterTwoRuns) {
    // The two cases sit on either side of the limit: a play time of 2 keeps the old grid, 3
    // rebuilds it.
    for (const PlayTimeCase row : {PlayTimeCase{2, false}, PlayTimeCase{3, true}}) {
        SeedList(StarterPlus({{7, 0}}));
        OpenTab();
        std::vector<std::string> list = ProfileList();
        // Order id 7 is the next position after the six starters and the free item 6. The open tab
        // has no tile for it, so finding one later proves a rebuild.
        list.push_back(Record(7, 8, 1, 1));
        SeedList(list);  // written past the service, as another device's copy would be
        // Loaded after SeedList on purpose: saving a profile read earlier would put the old item
        // list back.
        UserData profile = MyUserData::LoadUserData();
        profile.PlayTime = row.playTime;
        MyUserData::SaveUsetData(profile);
        MyEventManager::OnChangeTabHome(1);
        EXPECT_EQ(TileOf(7) != nullptr, row.rebuilt) << "play time " << row.playTime;
        // Item 6 is in the grid in both cases, so the button for an empty grid stays hidden.
        EXPECT_FALSE(Shown(tab->MoreItemBtn.get()));
        engine.world().DestroyAll();
        Frames(1);
    }
}

TEST_F(InventoryTabTest, TheMoreItemsButtonShowsOverAnEmptyGrid) {
    // With no free records the list holds equipped items only, which get no tiles.
    SeedList(StarterPlus({}));
    OpenTab();
    MyEventManager::OnChangeTabHome(1);
    EXPECT_TRUE(Shown(tab->MoreItemBtn.get()));
}

TEST_F(InventoryTabTest, EveryAddMakesItsTileAtOnce) {
    SeedList(StarterPlus({}));
    OpenTab();
    ASSERT_TRUE(Tiles().empty());
    // No frame is run between the add and the checks, so the tile has to be made within the call
    // itself.
    service->addItemByID(9, 3);
    ASSERT_EQ(Tiles().size(), 1u) << "in the same frame";
    EXPECT_EQ(Tiles()[0]->InventoryID, 6);
    EXPECT_EQ(Tiles()[0]->Imageframe->sprite, rs::SpriteAtlas::Find("frame_LEGENDARY"));
    EXPECT_EQ(Tiles()[0]->LevelItem->text, "Lv.1");
}

TEST_F(InventoryTabTest, SlotsShowTheEquippedItemsAndTheirUpgradeArrow) {
    SeedList(StarterPlus({}));
    // One level's price in coins and in the Core's resource, so the other slots have no arrow to
    // show.
    SetBalances(1000, 1, "rescore");
    OpenTab();
    for (int type = 0; type < 6; ++type) {
        const EquipItem& slot = Slot(static_cast<EItemType>(type));
        EXPECT_TRUE(Shown(&slot)) << "slot " << type;
        EXPECT_EQ(slot.InventoryID, type);
        EXPECT_EQ(slot.Imageframe->sprite, rs::SpriteAtlas::Find("frame_NOMAL"));
        EXPECT_EQ(Shown(slot.UpgradeImage.get()), type == static_cast<int>(EItemType::Core))
            << "only the Core's level is paid for";
    }
    // Maps a catalogue index to its slot number, not an order id: index 13 belongs to slot 1 and
    // 17 to slot 5.
    EXPECT_EQ(tab->GetItemSlotById(0), 0);
    EXPECT_EQ(tab->GetItemSlotById(13), 1);
    EXPECT_EQ(tab->GetItemSlotById(17), 5);
    // The preview placed by OpenTab provides this instance, so it is checked before its model is
    // read.
    ASSERT_NE(TankUi::_instant.get(), nullptr);
    ASSERT_NE(TankUi::_instant->shownModel(), nullptr) << "the equipped cannon's tank";
}

}  // namespace
}  // namespace items_test
