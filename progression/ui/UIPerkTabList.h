#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"
#include "progression/ui/UIPerkItem.h"

namespace Corvex {
class Perk;
class UnitPlayer;
}  // namespace Corvex

namespace Corvex_Progression {
class PlayerPerk;
}

namespace Corvex_UI {

// The repeatable-list perk tab: the listed perks with their purchase counts and an unlock button
// each that buys one more with perk currency.
class UIPerkTabList : public rs::Component {
    RS_COMPONENT(UIPerkTabList, rs::Component)
public:
    rs::Ref<rs::GameObject> itemObj;  // the authored first entry
    std::vector<UIPerkItem> itemList;
    rs::Ref<rs::Text> lbPerkPoint;
    rs::Ref<rs::Text> lbPerkCurrency;
    std::vector<int> perkIDList;
    rs::Ref<rs::Text> lbDesp;
    std::vector<UIButton> unlockButtonList;
    Corvex_Progression::PlayerPerk* playerPerk = nullptr;
    RS_FIELDS(RS_F(itemObj), RS_F(lbPerkPoint), RS_F(lbPerkCurrency), RS_F(perkIDList), RS_F(lbDesp))

    void Init();
    void Show() { UpdateDisplay(); }
    void SetPlayer(Corvex::UnitPlayer* tank);
    void UpdateDisplay();
    void OnUnlockButton(rs::GameObject* object, int pointerID);
    void OnHoverButton(rs::GameObject* object);
    void OnExitButton(rs::GameObject* object);
    void OnHoverItem(rs::GameObject* object);
    void OnExitItem(rs::GameObject* object);
    int GetButtonIndex(const rs::GameObject* object) const;
    int GetItemIndex(const rs::GameObject* object) const;

private:
    void AddEntry(const Corvex::Perk& perk, int perkIndex, int listPosition);
    void WrapUnlockButtons(const UIPerkItem& item);
    const Corvex::Perk* PerkOfEntry(int entry) const;
};

}  // namespace Corvex_UI
