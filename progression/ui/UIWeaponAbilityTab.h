#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "progression/ui/UISelectItem.h"
#include "progression/ui/WeaponAbilityTab.h"

namespace Corvex {
class Ability;
class UnitPlayer;
class Weapon;
}  // namespace Corvex

namespace Corvex_UI {

// The weapon and ability tab: held open by the Tab key (or toggled by the touch panel's button),
// it stops time and the tank's fire and lets the player pick the weapon in hand and the ability.
class UIWeaponAbilityTab : public rs::Component {
    RS_COMPONENT(UIWeaponAbilityTab, rs::Component)
public:
    static inline rs::Ref<UIWeaponAbilityTab> instance;

    rs::Ref<rs::GameObject> thisObj;
    rs::Ref<rs::CanvasGroup> canvasGroup;
    rs::Ref<rs::GameObject> tabObject;
    rs::Ref<rs::GameObject> abilityItemObj;  // the authored first ability entry
    rs::Ref<rs::GameObject> weaponItemObj;   // the authored first weapon entry
    std::vector<UISelectItem> abilityItemList;
    std::vector<UISelectItem> weaponItemList;
    bool isOn = false;
    RS_FIELDS(RS_F(tabObject), RS_F(abilityItemObj), RS_F(weaponItemObj))

    static void TurnTabOn();
    static void TurnTabOff();
    static bool IsOn() { return instance && instance->isOn; }
    void _TurnTabOn();
    void _TurnTabOff();
    void OnCloseButton() { _TurnTabOff(); }

    void UpdateTab();
    void OnSelectWeapon(const rs::GameObject* object);
    void OnSelectAbility(const rs::GameObject* object);
    void OnNewWeapon(Corvex::Weapon* weapon, int replaceIndex);
    void OnNewAbility(Corvex::Ability* ability, int replaceIndex);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The tab as the touch panel reaches it.
    class Hook : public WeaponAbilityTab {
    public:
        bool IsOn() const override { return UIWeaponAbilityTab::IsOn(); }
        void TurnTabOn() override { UIWeaponAbilityTab::TurnTabOn(); }
        void TurnTabOff() override { UIWeaponAbilityTab::TurnTabOff(); }
    };

    rs::Routine Build();
    void BuildAbilityEntries();
    void BuildWeaponEntries();
    // The entry at index, made when missing: the authored first, or a copy named "Item" + nameNumber.
    UISelectItem& EntryAt(std::vector<UISelectItem>& list, const rs::Ref<rs::GameObject>& first, size_t index,
                          bool weapon, size_t nameNumber);
    void BindSelection(UISelectItem& entry, bool weapon);
    static int PositionOf(const std::vector<UISelectItem>& list, const rs::GameObject* object);
    static void Highlight(UISelectItem& entry, bool selected);
    Corvex::UnitPlayer* Tank() const;

    Hook hook_;
};

}  // namespace Corvex_UI
