#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/ui/UIPerkItem.h"

namespace Corvex {
class UnitPlayer;
}

namespace Corvex_Progression {
class PlayerPerk;
class PlayerProgression;
}  // namespace Corvex_Progression

namespace Corvex_UI {

// The level-list perk tab: every perk the level curve grants, with the level it comes at, marked
// once it has been granted.
class UIPerkTabListDisplay : public rs::Component {
    RS_COMPONENT(UIPerkTabListDisplay, rs::Component)
public:
    static constexpr float kEntryHeight = 55;
    static constexpr float kListMargin = 5;

    rs::Ref<rs::RectTransform> contentRect;
    rs::Ref<rs::GameObject> itemObj;  // the authored first entry
    std::vector<UIPerkItem> itemList;
    rs::Ref<rs::Text> lbDesp;
    Corvex_Progression::PlayerPerk* playerPerk = nullptr;
    Corvex_Progression::PlayerProgression* progress = nullptr;
    RS_FIELDS(RS_F(contentRect), RS_F(itemObj), RS_F(lbDesp))

    // False when the tank has no progression or no perk store.
    bool Init();
    void Show();
    void SetPlayer(Corvex::UnitPlayer* tank);
    void OnHoverItem(rs::GameObject* object);
    void OnExitItem(rs::GameObject* /*object*/) {}
    int GetItemIndex(const rs::GameObject* object) const;

private:
    void AddEntry(int perkID, int level, int levelPosition);
    void FitContent();
};

}  // namespace Corvex_UI
