#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Text.h"
#include "progression/ui/UIPerkItem.h"

namespace Corvex {
class UnitPlayer;
}

namespace Corvex_Progression {
class PlayerPerk;
}

namespace Corvex_UI {

// The item-style perk tab: a grid of the store's perks with their bought and unavailable marks,
// and the selected perk's name, description, requirement or cost and purchase button.
class UIPerkTab : public rs::Component {
    RS_COMPONENT(UIPerkTab, rs::Component)
public:
    Corvex_Progression::PlayerPerk* playerPerk = nullptr;
    bool manualSetup = false;
    std::vector<int> unAvaiPerkIDList;
    // The authored entries: with manualSetup every one (ids from manualPerkIDList, in order), else
    // only the first, which the grid is cloned from.
    std::vector<rs::Ref<rs::GameObject>> perkItemObjList;
    std::vector<int> manualPerkIDList;
    std::vector<UIPerkItem> perkItemList;
    int selectID = 0;
    rs::Ref<rs::Text> lbPerkPoint;
    rs::Ref<rs::Text> lbPerkRsc;
    rs::Ref<rs::Text> lbPerkName;
    rs::Ref<rs::Text> lbPerkDesp;
    rs::Ref<rs::Text> lbPerkReq;
    rs::Ref<rs::Text> lbPerkCost;
    rs::Ref<rs::GameObject> butPurchaseObj;
    rs::Ref<rs::GameObject> butCloseObj;
    UIButton butPurchase;
    UIButton butClose;
    rs::Ref<rs::GridLayoutGroup> layoutGroup;
    RS_FIELDS(RS_F(manualSetup), RS_F(unAvaiPerkIDList), RS_F(perkItemObjList), RS_F(manualPerkIDList),
              RS_F(selectID), RS_F(lbPerkPoint), RS_F(lbPerkRsc), RS_F(lbPerkName), RS_F(lbPerkDesp),
              RS_F(lbPerkReq), RS_F(lbPerkCost), RS_F(butPurchaseObj), RS_F(butCloseObj), RS_F(layoutGroup))

    void Init();
    void Show();
    void SetPlayer(Corvex::UnitPlayer* tank);
    void UpdatePerkItemList();
    void UpdateDisplay();
    void UpdateContentRectSize();
    void OnPerkItem(rs::GameObject* object, int pointerID);
    int GetButtonID(const rs::GameObject* object) const;
    void OnPurchaseButton();

protected:
    void OnDisable() override;

private:
    void BuildGrid();
    void BuildManualEntries();
    void TakeEntry(UIPerkItem& item, bool selected);
    void Select(int position);
};

}  // namespace Corvex_UI
