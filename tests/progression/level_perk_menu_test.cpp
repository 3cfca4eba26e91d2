/*
 * These tests drive the level and perk menu, its tabs and the weapon tab through the fixture's
 * tank, store and interface, then read the widgets' state back. Most follow one order: give the
 * tank its perks, build the interface, build the menu for one style, and run a few frames so that
 * the tabs create their entries. Input comes as scripted keys, which need a frame to be seen, or
 * as direct calls of the button handlers, which skip the check for a dead button. State written
 * straight into the store or tank reaches the labels when the menu is shown or refreshed.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "platform/runtime/MathUtil.h"
#include "progression/PerkUnlockingAtLevel.h"

namespace progression_test {
namespace {

using Corvex::Perk;
using Corvex_UI::UILevelPerkMenu;

TEST_F(MenuTest, PerkStyleNoneWithoutStatsHidesTheMenuAndThePerkButton) {
    StartPerkTank({MakePerk(1, "Hull")});
    BuildInterface();
    rs::GameObject* perkButton = Ui("PerkButton", panel->transform());
    // The panel gets its button before the menu is built, so the frames that follow find it bound
    // and can hide it.
    panel->levelPerkButton = perkButton;
    BuildMenu(Type::None, false);
    Frames(3);
    EXPECT_FALSE(UILevelPerkMenu::Enabled());
    EXPECT_FALSE(menu->gameObject()->activeSelf());
    EXPECT_FALSE(perkButton->activeSelf()) << "the touch panel drops the button of a menu that is off";

    // The key is tapped before the flag is set, but no frame runs in between, so the next frame
    // sees both together. With the menu off, even enabled keys must leave the game playing.
    script.TapKey(rs::KeyCode::C);
    control->enableMouseNKeyInput = true;
    Frames(2);
    EXPECT_FALSE(UILevelPerkMenu::IsOn()) << "C opens nothing";
    EXPECT_TRUE(Corvex::GameControl::IsGamePlaying());
}

// This is the one test here that passes the third argument to BuildMenu. The menu then opens
// without a key or a call of Show, and neither C nor Escape closes it.
TEST_F(MenuTest, TheMenuAloneOpensOnItsSixthFrameWithoutCloseButtonOrKeys) {
    StartPerkTank({MakePerk(1, "Hull")});
    BuildInterface();
    BuildMenu(Type::Item, true, true);
    // Five frames closed and one more open pin the exact frame. A single check after six frames
    // would also pass for a menu that opened too early.
    Frames(5);
    EXPECT_FALSE(UILevelPerkMenu::IsOn()) << "five frames in";
    Frames(1);
    EXPECT_TRUE(UILevelPerkMenu::IsOn()) << "open on the sixth";
    EXPECT_FALSE(menu->butClose.rootObj->activeSelf());
    script.TapKey(rs::KeyCode::C);
    Frames(1);
    script.TapKey(rs::KeyCode::Escape);
    // The long wait lets any closing that the two keys might have started run to its end, so a
    // menu that closes late is caught as well.
    Frames(30);
    EXPECT_TRUE(UILevelPerkMenu::IsOn()) << "its own keys are off";
}

TEST_F(MenuTest, CAndEscapeOpenAndCloseTheMenuAroundAStop) {
    StartMenu({MakePerk(1, "Hull")}, Type::Item);
    control->enableMouseNKeyInput = true;
    ASSERT_TRUE(UILevelPerkMenu::Enabled());
    EXPECT_FALSE(menu->gameObject()->activeSelf()) << "hidden until opened";
    script.TapKey(rs::KeyCode::C);
    // The second frame matters: if the same press were read again by the opened menu, it would
    // already be closing here.
    Frames(2);
    EXPECT_TRUE(UILevelPerkMenu::IsOn()) << "C opens it and the same press does not close it";
    EXPECT_TRUE(menu->butClose.rootObj->activeSelf());
    EXPECT_EQ(rs::Time::timeScale(), 0);
    EXPECT_TRUE(Corvex::GameControl::IsGamePaused());
    Frames(20);
    // This press arrives while the time scale is 0, so the menu has to answer input while game
    // time stands still.
    script.TapKey(rs::KeyCode::C);
    Frames(30);
    EXPECT_FALSE(UILevelPerkMenu::IsOn());
    EXPECT_FALSE(menu->gameObject()->activeSelf());
    EXPECT_EQ(rs::Time::timeScale(), 1);
    EXPECT_TRUE(Corvex::GameControl::IsGamePlaying());
}

// Eight perks cost 2 each, perk 2 requires perk 1, and perk 8 is left out. Seven entries then fill
// three rows, which gives a height of 3 * 110 + 5 = 335.
TEST_F(MenuTest, TheItemGridFitsItsRowsAndMarksBoughtAndUnavailablePerks) {
    std::vector<Perk> perks;
    for (int id = 1; id <= 8; ++id) {
        perks.push_back(MakePerk(id, "Perk" + std::to_string(id), 2));
    }
    // Index 1 holds the perk with id 2, because the ids start at 1.
    perks[1].prereq = {1};
    StartPerkTank(perks);
    BuildInterface();
    BuildMenu(Type::Item, true);
    // The entries are created during the frames below, so the list of left-out ids has to be
    // filled before them.
    perkTab->unAvaiPerkIDList = {8};
    Frames(3);
    ASSERT_EQ(perkTab->perkItemList.size(), 7u) << "the left-out perk gets no entry";
    EXPECT_EQ(perkTab->perkItemList[6].rootObj->name(), "PerkButton7");
    EXPECT_FLOAT_EQ(grid->GetComponent<rs::RectTransform>()->size().y, 335) << "3 rows of 110 and 5 on top";

    // One purchase takes 3 down to 1. Perk 2 costs 2, so it stays unavailable although its
    // prerequisite has just been bought.
    store->perkCurrency = 3;
    // The purchase handler takes no argument and buys the entry selected last, so the selection
    // has to come first.
    perkTab->OnPerkItem(perkTab->perkItemList[0].rootObj.get(), 0);
    perkTab->OnPurchaseButton();
    const auto& bought = perkTab->perkItemList[0];
    const auto& needsFirst = perkTab->perkItemList[1];
    EXPECT_TRUE(Shown(bought.purchasedHighlight));
    EXPECT_TRUE(Shown(bought.connector));
    EXPECT_FALSE(Shown(bought.unavailableHighlight));
    EXPECT_FALSE(Shown(needsFirst.purchasedHighlight)) << "its prerequisite is now met, but 1 left is short";
    EXPECT_TRUE(Shown(needsFirst.unavailableHighlight));
    EXPECT_EQ(perkTab->lbPerkRsc->text, "Currency: 1");
    EXPECT_EQ(perkTab->butPurchase.label->text, "Purchased");
    EXPECT_FALSE(perkTab->butPurchase.button->interactable);
    // Buying does not move the selection, which is why the purchase button can report the bought
    // perk.
    EXPECT_TRUE(Shown(bought.selectHighlight));
}

TEST_F(MenuTest, ThePerkOnlyShortOfCurrencyShowsItsRequirementAndARefusedBuyGoesToTheMessages) {
    StartMenu({MakePerk(1, "Hull", 4), MakePerk(2, "Tracks", 1)}, Type::Item);
    // The balance is set before Show, which fills the labels at once: no frame runs before they
    // are read. The first entry is selected without a click, so Hull with its cost of 4 is
    // compared with a balance of 2.
    store->perkCurrency = 2;
    UILevelPerkMenu::Show();
    EXPECT_EQ(perkTab->lbPerkName->text, "Hull");
    EXPECT_EQ(perkTab->lbPerkReq->text, "Insufficient currency. Require 4");
    EXPECT_EQ(perkTab->lbPerkCost->text, "");
    EXPECT_FALSE(perkTab->butPurchase.button->interactable) << "a dead button";

    // The cost and requirement labels take turns: an affordable perk shows its cost and clears the
    // requirement, while one that is too dear does the opposite.
    perkTab->OnPerkItem(perkTab->perkItemList[1].rootObj.get(), 0);
    EXPECT_EQ(perkTab->lbPerkCost->text, "Cost: 1");
    EXPECT_EQ(perkTab->lbPerkReq->text, "");
    EXPECT_TRUE(perkTab->butPurchase.button->interactable);

    perkTab->OnPerkItem(perkTab->perkItemList[0].rootObj.get(), 0);
    perkTab->OnPurchaseButton();  // a stale press on the dead button
    // The assertion stops the test on an empty list, because calling back() on one is undefined.
    ASSERT_FALSE(message->msgTList.empty());
    EXPECT_EQ(message->msgTList.back()->GetComponent<rs::Text>()->text, "Insufficient perk currency");
    EXPECT_EQ(store->perkCurrency, 2);
    EXPECT_EQ(perkTab->lbPerkRsc->text, "Currency: 2");
}

// Four repeatable perks cover the cases: Plating costs 1 with a limit of 5, Fuel costs 1 without a
// limit, Barrel costs 1 with a limit of 1, and Engine costs 9, more than the balance ever holds.
TEST_F(MenuTest, TheRepeatableListCountsBuysAndOffersOnlyBuysThatGoThrough) {
    Perk limited = MakePerk(1, "Plating", 1);
    limited.repeatable = true;
    limited.limit = 5;
    Perk open = MakePerk(2, "Fuel", 1);
    open.repeatable = true;
    Perk capped = MakePerk(3, "Barrel", 1);
    capped.repeatable = true;
    capped.limit = 1;
    Perk dear = MakePerk(4, "Engine", 9);
    dear.repeatable = true;
    StartPerkTank({limited, open, capped, dear});
    BuildInterface();
    BuildMenu(Type::RepeatableList, false);
    // Id 77 has no perk, so entries 0 to 3 stand for ids 2, 1, 3 and 4. Names count places in this
    // list from one and keep the gap: id 3 is entry 2 but stands in fourth place, hence Item4.
    listTab->perkIDList = {2, 1, 77, 3, 4};
    Frames(3);
    ASSERT_EQ(listTab->itemList.size(), 4u) << "an id without a perk gets no entry";
    EXPECT_EQ(listTab->itemList[1].rootObj->name(), "Item2");
    EXPECT_EQ(listTab->itemList[2].rootObj->name(), "Item4") << "named by the id's place in the list";
    ASSERT_EQ(listTab->unlockButtonList.size(), 4u);

    // Two rounds of two buys and one more buy cost 5, so 1 is left. That still pays for Fuel and
    // Plating but not for Engine.
    store->perkCurrency = 6;
    for (int i = 0; i < 2; ++i) {
        listTab->OnUnlockButton(listTab->unlockButtonList[0].rootObj.get(), 0);
        listTab->OnUnlockButton(listTab->unlockButtonList[1].rootObj.get(), 0);
    }
    listTab->OnUnlockButton(listTab->unlockButtonList[2].rootObj.get(), 0);
    EXPECT_EQ(listTab->itemList[0].labelAlt->text, "2") << "no limit";
    EXPECT_EQ(listTab->itemList[1].labelAlt->text, "2/5");
    EXPECT_EQ(listTab->itemList[2].labelAlt->text, "1/1");
    EXPECT_EQ(listTab->lbPerkCurrency->text, "1");
    // The lambda looks the button up on each call, so the later checks see the state after the
    // latest refresh.
    const auto interactable = [&](int entry) {
        return listTab->unlockButtonList[entry].button->interactable;
    };
    EXPECT_TRUE(interactable(0));
    EXPECT_TRUE(interactable(1));
    EXPECT_FALSE(interactable(2)) << "its limit is reached";
    EXPECT_FALSE(interactable(3)) << "the currency does not cover it";

    listTab->OnUnlockButton(listTab->unlockButtonList[3].rootObj.get(), 0);
    EXPECT_EQ(listTab->itemList[3].labelAlt->text, "0") << "the refused buy changes nothing";
    EXPECT_EQ(listTab->lbPerkCurrency->text, "1");
    // The balance is written past the list's own handlers, so the test asks for the refresh
    // itself. Entry 0 has no limit, which leaves the empty balance as the reason its button goes
    // dead.
    store->perkCurrency = 0;
    listTab->UpdateDisplay();
    EXPECT_FALSE(interactable(0)) << "nothing is offered without currency";

    listTab->OnHoverItem(listTab->itemList[1].rootObj.get());
    EXPECT_EQ(listTab->lbDesp->text, "Plating text");
    // The exit handler for buttons is given an entry's root, which matches no unlock button, so
    // the description has to stay until the entry's own exit handler clears it.
    listTab->OnExitButton(listTab->itemList[1].rootObj.get());
    EXPECT_EQ(listTab->lbDesp->text, "Plating text") << "an entry is no unlock button";
    listTab->OnExitItem(listTab->itemList[1].rootObj.get());
    EXPECT_EQ(listTab->lbDesp->text, "");
}

TEST_F(MenuTest, TheLevelListShowsEachGrantedPerkWithItsLevel) {
    StartPerkTank({MakePerk(1, "Hull"), MakePerk(2, "Tracks"), MakePerk(3, "Armour"), MakePerk(4, "Radar")});
    // Levels 2, 3 and 5 grant one, two and one perks, which makes four entries in the order of the
    // levels. Entries 1 and 2 both belong to level 3.
    progression->stats.perkUnlockingAtLevelList = {
        Corvex::PerkUnlockingAtLevel(2), Corvex::PerkUnlockingAtLevel(3), Corvex::PerkUnlockingAtLevel(5)};
    progression->stats.perkUnlockingAtLevelList[0].perkIDList = {1};
    progression->stats.perkUnlockingAtLevelList[1].perkIDList = {2, 3};
    progression->stats.perkUnlockingAtLevelList[2].perkIDList = {4};
    BuildInterface();
    BuildMenu(Type::LevelList, false);
    Frames(3);
    ASSERT_EQ(levelTab->itemList.size(), 4u);
    EXPECT_EQ(levelTab->itemList[1].labelAlt->text, "- Unlocked at level 3");
    EXPECT_EQ(levelTab->itemList[2].labelAlt->text, "- Unlocked at level 3");
    EXPECT_EQ(levelTab->itemList[2].rootObj->name(), "Item2");
    EXPECT_FLOAT_EQ(levelTab->contentRect->size().y, 225);

    // Perk 2 is bought through the store, and Show brings the list up to date. Perk 3 comes from
    // the same level and must stay locked, so the state is kept for each perk and not for each
    // level.
    store->PurchasePerk(2, false);
    UILevelPerkMenu::Show();
    EXPECT_EQ(levelTab->itemList[1].labelAlt->text, "- Unlocked");
    EXPECT_TRUE(Shown(levelTab->itemList[1].purchasedHighlight));
    EXPECT_FALSE(Shown(levelTab->itemList[1].selectHighlight));
    EXPECT_EQ(levelTab->itemList[2].labelAlt->text, "- Unlocked at level 3");
    EXPECT_TRUE(Shown(levelTab->itemList[2].selectHighlight));
}

TEST_F(MenuTest, TheStatsTabShowsLevelBarsAndMultipliers) {
    StartMenu({MakePerk(1, "Hull")}, Type::None);
    // The half tells the rounding rules apart: 42.5 becomes 42 when halves go to even and would
    // become 43 when they go up. The slider below still uses the unrounded value.
    tank->hitPoint = 42.5f;
    UILevelPerkMenu::Show();
    EXPECT_EQ(statsTab->lbLevel->text, "lvl-" + std::to_string(tank->GetLevel()));
    EXPECT_EQ(statsTab->lbHPBar->text, "42/" + std::to_string(rs::Math::RoundToInt(tank->GetFullHitPoint())))
        << "halves round to even";
    EXPECT_NEAR(statsTab->sliderHP->value(), 42.5f / tank->GetFullHitPoint(), 1e-4f);
    const std::string& lines = statsTab->lbStats->text;
    // The exact count of line breaks catches a line that is added to or dropped from the text.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 7);
    EXPECT_NE(lines.find("/sec\n"), std::string::npos);
    EXPECT_NE(lines.find("\n\nx"), std::string::npos) << "an empty line before the multipliers";
}

TEST_F(MenuTest, TheWeaponTabSwitchesWeaponsAndGivesTheTouchPanelBackWhenClosed) {
    StartPerkTank({MakePerk(1, "Hull")});
    // Both weapons join the tank before the tab exists, so the tab creates their entries when it
    // starts. An ammo of -1 means unlimited and appears as the infinity sign in the label checked
    // further down.
    for (const char* name : {"Cannon", "Rockets"}) {
        rs::GameObject* object = rs::GameObject::Create(name, tank->transform());
        auto* weapon = object->AddComponent<Corvex::Weapon>();
        weapon->weaponName = name;
        weapon->ammo = -1;
        weapon->ammoCap = -1;
        tank->weaponList.emplace_back(weapon);
    }
    BuildInterface();
    control->enableItemSelectTab = true;
    rs::GameObject* canvas = rs::GameObject::Create("TabCanvas");
    canvas->AddComponent<rs::Canvas>();
    rs::GameObject* tabRoot = Ui("WeaponTab", canvas->transform());
    // The root stays inactive while the component gets its fields, so that it starts with its
    // content and both entry templates bound.
    tabRoot->SetActive(false);
    auto* tab = tabRoot->AddComponent<Corvex_UI::UIWeaponAbilityTab>();
    tab->tabObject = Ui("Content", tabRoot->transform());
    tab->weaponItemObj = Entry("Weapon", tab->tabObject->transform());
    tab->abilityItemObj = Entry("Ability", tab->tabObject->transform());
    tabRoot->SetActive(true);
    Frames(3);
    ASSERT_EQ(tab->weaponItemList.size(), 2u);
    EXPECT_EQ(tab->weaponItemList[1].label->text, "Rockets");
    EXPECT_FALSE(tab->abilityItemObj->activeSelf()) << "no abilities";
    EXPECT_FALSE(tab->tabObject->activeSelf());

    // The same handler opens the tab here and closes it further down. The twenty frames after each
    // call give the touch panel time to fade out or come back.
    panel->OnWeaponAbilityTab();
    Frames(20);
    EXPECT_TRUE(Corvex_UI::UIWeaponAbilityTab::IsOn());
    EXPECT_EQ(rs::Time::timeScale(), 0);
    EXPECT_TRUE(tank->disableFire);
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "the panel faded out";
    // This reference is used only until a weapon is added. Growing the list may move its entries,
    // so the checks after that index the list again.
    auto& current = tab->weaponItemList[0];
    EXPECT_TRUE(Shown(current.selectHighlight));
    EXPECT_FALSE(current.button->interactable);
    EXPECT_EQ(tab->weaponItemList[1].labelAlt->text, "30/\xE2\x88\x9E");

    tab->OnSelectWeapon(current.rootObj.get());
    EXPECT_EQ(tank->weaponID, 0) << "the weapon in hand does nothing";
    tab->OnSelectWeapon(tab->weaponItemList[1].rootObj.get());
    EXPECT_EQ(tank->weaponID, 1);
    EXPECT_TRUE(Shown(tab->weaponItemList[1].selectHighlight));
    EXPECT_FALSE(Shown(current.selectHighlight));
    EXPECT_TRUE(current.button->interactable);

    panel->OnWeaponAbilityTab();
    Frames(20);
    EXPECT_FALSE(Corvex_UI::UIWeaponAbilityTab::IsOn());
    EXPECT_EQ(rs::Time::timeScale(), 1);
    EXPECT_FALSE(tank->disableFire);
    EXPECT_TRUE(panel->gameObject()->activeSelf()) << "closing the tab shows the touch panel again";

    rs::GameObject* laserObject = rs::GameObject::Create("Laser");
    auto* laser = laserObject->AddComponent<Corvex::Weapon>();
    laser->weaponName = "Laser";
    // An index of -1 adds the weapon as a new entry, while the later call with 0 puts it in the
    // place of the first entry and leaves the count at 3.
    Corvex::Arx::NewWeapon(laser, -1);
    ASSERT_EQ(tab->weaponItemList.size(), 3u) << "a new weapon gets an entry of its own";
    EXPECT_EQ(tab->weaponItemList[2].rootObj->name(), "Item2") << "named after the entries before it";
    EXPECT_EQ(tab->weaponItemList[2].label->text, "Laser");
    EXPECT_FALSE(Shown(tab->weaponItemList[2].selectHighlight));
    Corvex::Arx::NewWeapon(laser, 0);
    EXPECT_EQ(tab->weaponItemList.size(), 3u);
    EXPECT_EQ(tab->weaponItemList[0].label->text, "Laser") << "a replacement takes over its entry";

    // PressKey holds the key down, unlike TapKey. The tab stays open while Tab is held and closes
    // on the frame after its release.
    script.PressKey(rs::KeyCode::Tab);
    Frames(1);
    EXPECT_TRUE(Corvex_UI::UIWeaponAbilityTab::IsOn()) << "held open by the Tab key";
    script.ReleaseKey(rs::KeyCode::Tab);
    Frames(1);
    EXPECT_FALSE(Corvex_UI::UIWeaponAbilityTab::IsOn());
}

}  // namespace
}  // namespace progression_test
