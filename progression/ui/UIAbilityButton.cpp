/*
 * Shows abilities either as one button for the selected ability or as one button for each, and
 * refreshes cooldown text and clickability every frame. Start launches Build, which picks the
 * mode, fills buttonList and sets initiated; until then Update does nothing. Switch and
 * new-ability events then change icons, add buttons or move the marker. In list mode a button's
 * index must equal its ability's index in AbilityManager, since Update and MoveMarker pair them by
 * position.
 */
#include "progression/ui/UIAbilityButton.h"

#include "core/framework/AbilityManager.h"
#include "core/framework/Arx.h"
#include "core/framework/GameControl.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"
#include "progression/ui/UIHUD.h"
#include "progression/ui/UIMainControl.h"

namespace Corvex_UI {

RS_REGISTER_COMPONENT(UIAbilityButton);

void UIAbilityButton::Start() {
    StartRoutine(Build());
}

void UIAbilityButton::OnEnable() {
    Corvex::Arx::onSwitchAbilityE.Add(this, &UIAbilityButton::OnSwitchAbility);
    Corvex::Arx::onNewAbilityE.Add(this, &UIAbilityButton::OnNewAbility);
}

void UIAbilityButton::OnDisable() {
    Corvex::Arx::onSwitchAbilityE.Remove(this, &UIAbilityButton::OnSwitchAbility);
    Corvex::Arx::onNewAbilityE.Remove(this, &UIAbilityButton::OnNewAbility);
}

void UIAbilityButton::SetIcon(UIButton& button, const Corvex::Ability* ability) {
    // An ability that is null or has no icon leaves the previous sprite in place.
    if (button.imgIcon && ability && !ability->icon.empty()) {
        button.imgIcon->SetSprite(ability->icon);
    }
}

rs::Routine UIAbilityButton::Build() {
    // The list is read a frame after Start, so abilities set up later in the starting frame are
    // counted too.
    co_await rs::NextFrame();
    const auto& abilities = Corvex::AbilityManager::GetAbilityList();
    // On this path initiated is not set, so Update and the marker stay idle as well.
    if (!Corvex::GameControl::EnableAbility() || abilities.empty() || !buttonTemplate) {
        DisableAllButtons();
        co_return;
    }
    initiated = true;
    singleButton = !UIMainControl::ListAllAbility();
    buttonList.clear();
    buttonList.emplace_back(buttonTemplate.get());
    if (singleButton) {
        if (buttonList.front().labelAlt) {
            buttonList.front().labelAlt->SetEnabled(false);
        }
        OnSwitchAbility(Corvex::AbilityManager::GetSelectedAbility());
        if (selectT) {
            selectT->gameObject()->SetActive(false);
        }
        co_return;
    }
    for (size_t i = 0; i < abilities.size(); ++i) {
        // The template itself serves as the first button, so three abilities need two clones,
        // AbilityButton2 and AbilityButton3.
        if (i > 0) {
            buttonList.push_back(
                UIButton::Clone(buttonTemplate.get(), "AbilityButton" + std::to_string(i + 1)));
        }
        UIButton& button = buttonList.back();
        SetIcon(button, abilities[i].get());
        if (button.labelAlt) {
            button.labelAlt->text = std::to_string(i + 1);
        }
        if (button.label) {
            button.label->text.clear();
        }
    }
    // Gives the clones a frame to settle before MoveMarker copies a position from one of them.
    co_await rs::NextFrame();
    MoveMarker();
}

void UIAbilityButton::MoveMarker() {
    const int selected = Corvex::AbilityManager::GetSelectID();
    // A selection outside the list, or a button without a root object, leaves the marker where it
    // was. Local positions are copied, so marker and buttons line up only within the same parent
    // space.
    if (selectT && selected >= 0 && selected < static_cast<int>(buttonList.size()) &&
        buttonList[selected].rootObj) {
        selectT->transform()->SetLocalPosition(buttonList[selected].rootObj->transform()->localPosition());
    }
}

// An index of 0 or more changes the icon in that slot, and one past the end is ignored. A negative
// index appends a button in list mode: with two present, the clone is named AbilityButton3 and
// labelled 3. Before Build has run the list is empty, so nothing is cloned and Build picks the
// ability up from the manager.
void UIAbilityButton::OnNewAbility(Corvex::Ability* ability, int replaceIndex) {
    if (replaceIndex >= 0) {
        if (replaceIndex < static_cast<int>(buttonList.size())) {
            SetIcon(buttonList[static_cast<size_t>(replaceIndex)], ability);
        }
    } else if (!singleButton && !buttonList.empty()) {
        const std::string count = std::to_string(buttonList.size() + 1);
        buttonList.push_back(UIButton::Clone(buttonList.front().rootObj.get(), "AbilityButton" + count));
        SetIcon(buttonList.back(), ability);
        if (buttonList.back().labelAlt) {
            buttonList.back().labelAlt->text = count;
        }
        if (buttonList.back().label) {
            buttonList.back().label->text.clear();
        }
    }
    OnSwitchAbility(ability);
}

// In single mode the given ability supplies the icon. In list mode the argument is not used: the
// marker follows the manager's selected index.
void UIAbilityButton::OnSwitchAbility(Corvex::Ability* ability) {
    if (singleButton) {
        if (!buttonList.empty()) {
            SetIcon(buttonList.front(), ability);
        }
    } else if (initiated) {
        MoveMarker();
    }
}

void UIAbilityButton::DisableAllButtons() {
    gameObject()->SetActive(false);
    // The children are switched off one by one too, so activating this object again would not by
    // itself bring them back.
    for (int i = 0; i < transform()->childCount(); ++i) {
        transform()->GetChild(i)->gameObject()->SetActive(false);
    }
    SetEnabled(false);
}

void UIAbilityButton::ShowCooldown(UIButton& button, const Corvex::Ability& ability) {
    if (button.label) {
        button.label->text = UIHUD::CooldownText(ability.currentCD);
    }
    if (button.button) {
        // The button can be pressed only while IsReady returns an empty result; any content in it
        // blocks the button.
        button.button->SetInteractable(ability.IsReady().empty());
    }
}

void UIAbilityButton::Update() {
    if (!initiated || !Corvex::GameControl::EnableAbility()) {
        return;
    }
    if (singleButton) {
        if (const Corvex::Ability* selected = Corvex::AbilityManager::GetSelectedAbility();
            selected && !buttonList.empty()) {
            ShowCooldown(buttonList.front(), *selected);
        }
        return;
    }
    const auto& abilities = Corvex::AbilityManager::GetAbilityList();
    // Bounded by both sizes, because the ability list may grow before its event adds a button:
    // with three abilities and two buttons, only the first two are refreshed.
    for (size_t i = 0; i < buttonList.size() && i < abilities.size(); ++i) {
        if (abilities[i]) {
            ShowCooldown(buttonList[i], *abilities[i]);
        }
    }
}

}  // namespace Corvex_UI
