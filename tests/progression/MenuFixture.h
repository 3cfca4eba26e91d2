/*
 * Builds a tank and the level and perk menu in code, object by object, so a test can choose the
 * perks, the tab type and the stats tab. StartMenu runs the steps in order: the tank with its
 * progression and store, the interface, the menu, then three frames. The tank, the menu root and
 * the message object are each filled while inactive and activated last, so their components start
 * with their fields set. Tests then read the widgets through the member pointers and look into
 * entries with Child and Shown.
 */
#pragma once

#include <string>
#include <vector>

#include "InterfaceFixture.h"
#include "core/framework/db/Weapon.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progression/Perk_DB.h"
#include "progression/PlayerPerk.h"
#include "progression/ui/UILevelPerkMenu.h"
#include "progression/ui/UIMessage.h"
#include "progression/ui/UIPerkTab.h"
#include "progression/ui/UIPerkTabList.h"
#include "progression/ui/UIPerkTabListDisplay.h"
#include "progression/ui/UIStatsTab.h"
#include "progression/ui/UIWeaponAbilityTab.h"

namespace progression_test {

// A tank with a progression and a perk store over perks the test authors, the run's interface,
// and the level and perk menu built as a scene would author it, with all four tabs.
class MenuTest : public InterfaceTest {
protected:
    using Type = Corvex_UI::UILevelPerkMenu::_PerkTabType;

    // The description is derived from the name, so a perk named "Armor" reads "Armor text" and a
    // test can tell which perk a label shows.
    static Corvex::Perk MakePerk(int id, const std::string& name, int cost = 1) {
        Corvex::Perk perk;
        perk.ID = id;
        perk.name = name;
        perk.desp = name + " text";
        perk.cost = cost;
        return perk;
    }

    // Replaces the whole perk list before the tank's components exist, so nothing on the tank can
    // start from an earlier test's perks. The list is moved in, and the tank becomes the
    // registered player only after it has been activated.
    void StartPerkTank(std::vector<Corvex::Perk> perks) {
        Corvex::Perk_DB::Load() = std::move(perks);
        battle = rs::GameObject::Create("GameControl")->AddComponent<Corvex::GameControl>();
        rs::GameObject* tankObject = rs::GameObject::Create("Tank");
        // Kept inactive until the progression and the store are both attached and the hit points
        // are set; activating it earlier would start the tank without them.
        tankObject->SetActive(false);
        tank = tankObject->AddComponent<Corvex::UnitPlayer>();
        tank->enableAllWeapons = false;
        tank->hitPointFull = 100;
        tank->hitPoint = 100;
        tank->immunityCounter = -1;
        progression = tankObject->AddComponent<Corvex_Progression::PlayerProgression>();
        store = tankObject->AddComponent<Corvex_Progression::PlayerPerk>();
        tankObject->SetActive(true);
        Corvex::GameControl::SetPlayer(tank);
    }

    // The RectTransform comes first, so a widget added to the returned object already has a
    // rectangle to lay itself out in.
    static rs::GameObject* Ui(const std::string& name, rs::Transform* parent, glm::vec2 size = {100, 30}) {
        rs::GameObject* object = rs::GameObject::Create(name, parent);
        object->AddComponent<rs::RectTransform>()->sizeDelta = size;
        return object;
    }
    static rs::Text* Label(const std::string& name, rs::Transform* parent) {
        return Ui(name, parent)->AddComponent<rs::Text>();
    }
    // An entry as the widgets read it: icon, label, second label, highlights and a button.
    static rs::GameObject* Entry(const std::string& name, rs::Transform* parent) {
        rs::GameObject* root = Ui(name, parent, {100, 50});
        root->AddComponent<rs::UiImage>();
        root->AddComponent<rs::Button>();
        Ui("Image", root->transform())->AddComponent<rs::UiImage>();
        Label("Text", root->transform());
        Label("TextAlt", root->transform());
        // The names matter: Child finds these marks by exact name, so renaming one here makes a
        // lookup return null.
        for (const char* mark :
             {"SelectHighlight", "PurchasedHighlight", "UnavailableHighlight", "Connector", "ImageSelect"}) {
            Ui(mark, root->transform())->AddComponent<rs::UiImage>();
        }
        return root;
    }

    // All four tabs are built and wired whatever the type; type, stats and menuOnly only set
    // fields on the menu. The root stays inactive until the last line, because the menu's
    // references are filled in one by one along the way.
    void BuildMenu(Type type, bool stats, bool menuOnly = false) {
        rs::GameObject* canvas = rs::GameObject::Create("MenuCanvas");
        canvas->AddComponent<rs::Canvas>();
        rs::GameObject* root = Ui("LevelPerkMenu", canvas->transform(), {800, 600});
        root->SetActive(false);
        menu = root->AddComponent<Corvex_UI::UILevelPerkMenu>();
        menu->perkTabType = type;
        menu->enableStatsTab = stats;
        menu->LevelPerkMenuOnly = menuOnly;
        menu->butCloseObj = Entry("Close", root->transform());

        statsTab = Ui("Stats", root->transform())->AddComponent<Corvex_UI::UIStatsTab>();
        statsTab->lbLevel = Label("Level", statsTab->transform());
        statsTab->lbHPBar = Label("HP", statsTab->transform());
        statsTab->lbStats = Label("Lines", statsTab->transform());
        statsTab->sliderHP = Ui("HPBar", statsTab->transform())->AddComponent<rs::Slider>();
        menu->uiStatsTab = statsTab;

        perkTab = Ui("PerkTab", root->transform())->AddComponent<Corvex_UI::UIPerkTab>();
        // Three columns of 100 with two gaps of 10 take 320, which fits in the width of 330.
        grid = Ui("Grid", perkTab->transform(), {330, 100})->AddComponent<rs::GridLayoutGroup>();
        grid->constraint = rs::GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 3;
        grid->cellSize = {100, 100};
        grid->spacing = {10, 10};
        grid->padding.top = 5;
        perkTab->layoutGroup = grid;
        // The list holds a single entry however many perks the test passed to StartPerkTank.
        perkTab->perkItemObjList = {Entry("Perk", grid->transform())};
        perkTab->lbPerkRsc = Label("Currency", perkTab->transform());
        perkTab->lbPerkName = Label("Name", perkTab->transform());
        perkTab->lbPerkReq = Label("Requirement", perkTab->transform());
        perkTab->lbPerkCost = Label("Cost", perkTab->transform());
        perkTab->butPurchaseObj = Entry("Purchase", perkTab->transform());
        menu->uiPerkTab = perkTab;

        listTab = Ui("PerkList", root->transform())->AddComponent<Corvex_UI::UIPerkTabList>();
        rs::GameObject* listEntry = Entry("Item", listTab->transform());
        // A full entry nested in the item, with its own button, image and texts. It is a direct
        // child of the item, so Child can return it.
        Entry("ButtonUnlock", listEntry->transform());
        listTab->itemObj = listEntry;
        listTab->lbPerkCurrency = Label("Currency", listTab->transform());
        listTab->lbDesp = Label("Description", listTab->transform());
        menu->uiPerkTabList = listTab;

        levelTab = Ui("PerkLevels", root->transform())->AddComponent<Corvex_UI::UIPerkTabListDisplay>();
        // Here the item sits under a content object of its own, not directly under the tab as in
        // the list tab above.
        rs::GameObject* content = Ui("Content", levelTab->transform(), {300, 10});
        levelTab->itemObj = Entry("Item", content->transform());
        menu->uiLPerkTabDisplay = levelTab;

        rs::GameObject* messages = Ui("Messages", canvas->transform());
        messages->SetActive(false);
        message = messages->AddComponent<Corvex_UI::UIMessage>();
        message->msgObj = Label("Line", messages->transform())->gameObject();
        // The message object is activated before the menu root, so the message line is already in
        // place when the menu starts.
        messages->SetActive(true);
        root->SetActive(true);
    }

    // A tank, the interface and the menu, past their first frames.
    void StartMenu(std::vector<Corvex::Perk> perks, Type type, bool stats = true) {
        StartPerkTank(std::move(perks));
        BuildInterface();
        BuildMenu(type, stats);
        Frames(3);
    }

    // Looks only at direct children and returns the first with that name, or null. For a list
    // item, "Text" gives the item's own label and not the one inside its ButtonUnlock.
    static const rs::GameObject* Child(const Corvex_UI::UIObject& entry, const std::string& name) {
        const rs::Transform* root = entry.rootObj->transform();
        for (int i = 0; i < root->childCount(); ++i) {
            if (root->GetChild(i)->gameObject()->name() == name) {
                return root->GetChild(i)->gameObject();
            }
        }
        return nullptr;
    }
    // An empty reference counts as not shown. Only the object's own flag is read, so an object
    // still counts as shown when a parent is inactive.
    static bool Shown(const rs::Ref<rs::GameObject>& object) { return object && object->activeSelf(); }

    // Null until StartPerkTank has run; the menu pointers below stay null until BuildMenu has.
    Corvex_Progression::PlayerPerk* store = nullptr;
    Corvex_UI::UILevelPerkMenu* menu = nullptr;
    Corvex_UI::UIStatsTab* statsTab = nullptr;
    Corvex_UI::UIPerkTab* perkTab = nullptr;
    Corvex_UI::UIPerkTabList* listTab = nullptr;
    Corvex_UI::UIPerkTabListDisplay* levelTab = nullptr;
    Corvex_UI::UIMessage* message = nullptr;
    rs::GridLayoutGroup* grid = nullptr;
};

}  // namespace progression_test
