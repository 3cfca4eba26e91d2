/*
 * Builds one entry per ability and weapon, keeps the entries in step with new items, and passes
 * the player's picks to the tank and AbilityManager. An entry's position in its list is the
 * ability or weapon index, which is how clicks, highlights and replacements find their target.
 * Build fills the lists one frame after Start and leaves the tab hidden; opening it refreshes
 * highlights and ammunition before showing it. The Tab key, the static calls and the installed
 * hook all end in _TurnTabOn and _TurnTabOff, which undo each other's changes to time, cursor and
 * fire.
 */
#include "progression/ui/UIWeaponAbilityTab.h"

#include "core/framework/AbilityManager.h"
#include "core/framework/Arx.h"
#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "core/framework/db/Ability.h"
#include "core/framework/db/Weapon.h"
#include "core/framework/hooks/HookSlot.h"
#include "platform/input/Input.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Screen.h"
#include "progression/ui/ArxTouchInput.h"
#include "progression/ui/TimeStopPanels.h"
#include "progression/ui/UIMainControl.h"
#include "progression/ui/UIPerkPanels.h"

namespace Corvex_UI {

RS_REGISTER_COMPONENT(UIWeaponAbilityTab);

namespace {

constexpr const char* kItemName = "Item";
constexpr const char* kInfinity = "\xE2\x88\x9E";

std::string CountText(int count) {
    // A negative count means unlimited: -1 gives kInfinity, while 0 gives a plain 0.
    return count < 0 ? kInfinity : std::to_string(count);
}

}  // namespace

void UIWeaponAbilityTab::Awake() {
    instance = this;
    thisObj = gameObject();
    canvasGroup = GetComponent<rs::CanvasGroup>();
    if (!canvasGroup) {
        canvasGroup = gameObject()->AddComponent<rs::CanvasGroup>();
    }
    if (rs::RectTransform* rect = GetComponent<rs::RectTransform>()) {
        rect->SetAnchoredPosition(glm::vec2(0.0f));
    }
    // Makes the tab reachable through the WeaponAbilityTab interface; OnDestroy uninstalls the
    // same hook, which is a member and dies with this component.
    Corvex::HookSlot<WeaponAbilityTab>::Install(&hook_);
}

void UIWeaponAbilityTab::OnDestroy() {
    rs::EventSystem::Current().RemovePanel(*this);
    Corvex::HookSlot<WeaponAbilityTab>::Uninstall(&hook_);
    // Cleared only if it still points here, so a tab that has since taken over as instance is not
    // lost.
    if (instance.get() == this) {
        instance = nullptr;
    }
}

void UIWeaponAbilityTab::OnEnable() {
    Corvex::Arx::onNewWeaponE.Add(this,
                                  [this](Corvex::Weapon* weapon, int index) { OnNewWeapon(weapon, index); });
    Corvex::Arx::onNewAbilityE.Add(
        this, [this](Corvex::Ability* ability, int index) { OnNewAbility(ability, index); });
}

void UIWeaponAbilityTab::OnDisable() {
    Corvex::Arx::onNewWeaponE.Remove(this);
    Corvex::Arx::onNewAbilityE.Remove(this);
    // Disabling an open tab does not go through _TurnTabOff, so its panel and its TimeStopPanels
    // entry are dropped here.
    rs::EventSystem::Current().RemovePanel(*this);
    TimeStopPanels::Forget(*this);
}

void UIWeaponAbilityTab::Start() {
    StartRoutine(Build());
}

Corvex::UnitPlayer* UIWeaponAbilityTab::Tank() const {
    // The player is looked up on each use and not stored, so a change of tank needs no update
    // here.
    return Corvex::GameControl::GetPlayer();
}

rs::Routine UIWeaponAbilityTab::Build() {
    // The frame's delay lets abilities and weapons that are set up during the first frame be in
    // their lists before the entries are made.
    co_await rs::NextFrame();
    if (!UIMainControl::EnableItemSelectTab()) {
        thisObj->SetActive(false);
        co_return;
    }
    BuildAbilityEntries();
    BuildWeaponEntries();
    UIPerkPanels::ShowIf(tabObject, false);
}

UISelectItem& UIWeaponAbilityTab::EntryAt(std::vector<UISelectItem>& list,
                                          const rs::Ref<rs::GameObject>& first, size_t index, bool weapon,
                                          size_t nameNumber) {
    // Adds at most one entry per call, so index must not exceed list.size(). The returned
    // reference lasts only until the next entry is appended, since the vector may move its
    // elements.
    if (index >= list.size()) {
        list.push_back(list.empty()
                           ? UISelectItem(first.get())
                           : UISelectItem::Clone(first.get(), kItemName + std::to_string(nameNumber)));
        // Handlers are bound once, when the entry is made; replacing an item later changes its
        // icon and label but keeps the same click handler.
        BindSelection(list.back(), weapon);
    }
    return list[index];
}

void UIWeaponAbilityTab::BindSelection(UISelectItem& entry, bool weapon) {
    if (!entry.button) {
        return;
    }
    // The handler holds the pressed object and not the entry, whose address changes when the list
    // grows. PositionOf turns the object back into an index at the time of the click, so it must
    // choose between buttonObj and rootObj in the same way as here.
    const rs::Ref<rs::GameObject> pressed = entry.buttonObj ? entry.buttonObj : entry.rootObj;
    entry.button->onClick.Add(this, [this, pressed, weapon] {
        if (weapon) {
            OnSelectWeapon(pressed.get());
        } else {
            OnSelectAbility(pressed.get());
        }
    });
}

void UIWeaponAbilityTab::BuildAbilityEntries() {
    const auto& abilities = Corvex::AbilityManager::GetAbilityList();
    if (!abilityItemObj) {
        return;
    }
    for (size_t i = 0; i < abilities.size(); ++i) {
        UISelectItem& entry = EntryAt(abilityItemList, abilityItemObj, i, false, i + 1);
        UIPerkPanels::SetIcon(entry, abilities[i]->icon);
        UIPerkPanels::SetText(entry.label, abilities[i]->name);
        UIPerkPanels::ShowIf(entry.selectHighlight, false);
    }
    // With no abilities the authored entry has nothing to show, but it stays available as the
    // first entry for OnNewAbility.
    if (abilities.empty()) {
        abilityItemObj->SetActive(false);
    }
}

void UIWeaponAbilityTab::BuildWeaponEntries() {
    const Corvex::UnitPlayer* tank = Tank();
    if (!tank || !weaponItemObj) {
        return;
    }
    for (size_t i = 0; i < tank->weaponList.size(); ++i) {
        if (!tank->weaponList[i]) {
            continue;
        }
        UISelectItem& entry = EntryAt(weaponItemList, weaponItemObj, i, true, i + 1);
        UIPerkPanels::SetIcon(entry, tank->weaponList[i]->icon);
        UIPerkPanels::SetText(entry.label, tank->weaponList[i]->weaponName);
        UIPerkPanels::ShowIf(entry.selectHighlight, false);
    }
}

void UIWeaponAbilityTab::OnNewWeapon(Corvex::Weapon* weapon, int replaceIndex) {
    if (!weapon || !weaponItemObj) {
        return;
    }
    // A negative replaceIndex means append. With three entries, -1 gives index 3 and EntryAt
    // creates it, while an explicit 3 is turned away below because there is nothing there to
    // replace.
    const size_t index = replaceIndex >= 0 ? static_cast<size_t>(replaceIndex) : weaponItemList.size();
    if (replaceIndex >= 0 && index >= weaponItemList.size()) {
        return;
    }
    UISelectItem& entry = EntryAt(weaponItemList, weaponItemObj, index, true, weaponItemList.size());
    UIPerkPanels::SetIcon(entry, weapon->icon);
    UIPerkPanels::SetText(entry.label, weapon->weaponName);
    // A replaced entry keeps its visibility and highlight, so swapping the weapon in hand leaves
    // it marked as selected; only an appended one is shown and starts unselected.
    if (replaceIndex < 0) {
        UIPerkPanels::ShowIf(entry.rootObj, true);
        UIPerkPanels::ShowIf(entry.selectHighlight, false);
    }
}

void UIWeaponAbilityTab::OnNewAbility(Corvex::Ability* ability, int replaceIndex) {
    if (!ability || !abilityItemObj) {
        return;
    }
    const size_t index = replaceIndex >= 0 ? static_cast<size_t>(replaceIndex) : abilityItemList.size();
    if (replaceIndex >= 0 && index >= abilityItemList.size()) {
        return;
    }
    UISelectItem& entry = EntryAt(abilityItemList, abilityItemObj, index, false, abilityItemList.size());
    UIPerkPanels::SetIcon(entry, ability->icon);
    UIPerkPanels::SetText(entry.label, ability->name);
    if (replaceIndex < 0) {
        // The first append takes over the authored object, which BuildAbilityEntries may have
        // hidden.
        UIPerkPanels::ShowIf(entry.rootObj, true);
        UIPerkPanels::ShowIf(entry.selectHighlight, false);
    }
}

void UIWeaponAbilityTab::Highlight(UISelectItem& entry, bool selected) {
    UIPerkPanels::ShowIf(entry.selectHighlight, selected);
    // The selected entry cannot be pressed again until another one takes its place.
    UIPerkPanels::SetInteractable(entry, !selected);
}

void UIWeaponAbilityTab::UpdateTab() {
    const int abilities = Corvex::AbilityManager::GetAbilityCount();
    const int selected = Corvex::AbilityManager::GetSelectID();
    // Both loops stop at the shorter of the two lists, since the game's list and the entries can
    // differ in length, for instance before Build has run.
    for (int i = 0; i < abilities && i < static_cast<int>(abilityItemList.size()); ++i) {
        Highlight(abilityItemList[i], i == selected);
    }
    const Corvex::UnitPlayer* tank = Tank();
    if (!tank) {
        return;
    }
    for (size_t i = 0; i < tank->weaponList.size() && i < weaponItemList.size(); ++i) {
        if (const Corvex::Weapon* weapon = tank->weaponList[i].get()) {
            UIPerkPanels::SetText(weaponItemList[i].labelAlt,
                                  CountText(weapon->currentClip) + "/" + CountText(weapon->ammo));
        }
        Highlight(weaponItemList[i], static_cast<int>(i) == tank->weaponID);
    }
}

int UIWeaponAbilityTab::PositionOf(const std::vector<UISelectItem>& list, const rs::GameObject* object) {
    for (size_t i = 0; i < list.size(); ++i) {
        const rs::GameObject* pressed = list[i].buttonObj ? list[i].buttonObj.get() : list[i].rootObj.get();
        if (pressed == object) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void UIWeaponAbilityTab::OnSelectWeapon(const rs::GameObject* object) {
    Corvex::UnitPlayer* tank = Tank();
    const int newID = PositionOf(weaponItemList, object);
    // PositionOf gives 0 when it finds no match, even for an empty list, so the size check is what
    // keeps the indexing below in range.
    if (!tank || newID == tank->weaponID || newID >= static_cast<int>(weaponItemList.size())) {
        return;
    }
    Highlight(weaponItemList[newID], true);
    // The old highlight is cleared before SwitchWeapon, while weaponID still names the outgoing
    // weapon: going from 0 to 2 lights entry 2, clears entry 0, then switches.
    if (tank->weaponID >= 0 && tank->weaponID < static_cast<int>(weaponItemList.size())) {
        Highlight(weaponItemList[tank->weaponID], false);
    }
    tank->SwitchWeapon(newID);
}

void UIWeaponAbilityTab::OnSelectAbility(const rs::GameObject* object) {
    const int newID = PositionOf(abilityItemList, object);
    const int oldID = Corvex::AbilityManager::GetSelectID();
    if (newID == oldID || newID >= static_cast<int>(abilityItemList.size())) {
        return;
    }
    Highlight(abilityItemList[newID], true);
    // The old selection may have no entry, so its range is checked separately; the new one was
    // checked above.
    if (oldID >= 0 && oldID < static_cast<int>(abilityItemList.size())) {
        Highlight(abilityItemList[oldID], false);
    }
    Corvex::AbilityManager::Select(newID);
}

void UIWeaponAbilityTab::TurnTabOn() {
    // Without a live tab the static calls do nothing, so callers need not check for one.
    if (instance) {
        instance->_TurnTabOn();
    }
}

void UIWeaponAbilityTab::TurnTabOff() {
    if (instance) {
        instance->_TurnTabOff();
    }
}

void UIWeaponAbilityTab::_TurnTabOn() {
    TimeStopPanels::Open(*this, false);
    rs::Screen::SetCursorVisible(true);
    isOn = true;
    if (Corvex::UnitPlayer* tank = Tank()) {
        tank->DisableFire();
    }
    // Refreshed before the tab is shown, because Update does not keep clips, ammunition and
    // highlights current while it is closed.
    UpdateTab();
    UIPerkPanels::ShowIf(tabObject, true);
    // Escape closes the tab while it is the topmost panel.
    if (tabObject) {
        rs::EventSystem::Current().AddPanel(*this, *tabObject, [this] { _TurnTabOff(); });
    }
}

void UIWeaponAbilityTab::_TurnTabOff() {
    // Taken off the panel stack first, so Escape no longer refers to a tab that is closing.
    rs::EventSystem::Current().RemovePanel(*this);
    TimeStopPanels::Close(*this, false);
    rs::Screen::SetCursorVisible(false);
    isOn = false;
    if (Corvex::UnitPlayer* tank = Tank()) {
        tank->EnableFire();
    }
    UIPerkPanels::ShowIf(tabObject, false);
    // The touch panel faded itself out when it opened the tab; it comes back with the tab's close.
    if (ArxTouchInput::instance) {
        ArxTouchInput::instance->_Show();
    }
}

void UIWeaponAbilityTab::Update() {
    // Pressing the key opens the tab and releasing it closes it, so both edges are watched and not
    // the held state.
    if (rs::Input::GetKeyDown(rs::KeyCode::Tab)) {
        _TurnTabOn();
    }
    if (rs::Input::GetKeyUp(rs::KeyCode::Tab)) {
        _TurnTabOff();
    }
}

}  // namespace Corvex_UI
