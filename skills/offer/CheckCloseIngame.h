#pragma once

#include <vector>

#include "core/services/CombineSkill.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "skills/offer/ListCombineItem.h"

// The list panel of every combination of the game: stops the game while open; the back key
// (Escape) or its close control resumes it.
class CheckCloseIngame : public rs::Component {
    RS_COMPONENT(CheckCloseIngame, rs::Component)
public:
    rs::Ref<rs::GameObject> GuideObj;
    rs::Ref<rs::GameObject> ListComboPanel;
    rs::Ref<ListCombineItem> prefabCombineItem;
    std::vector<CombineSkill*> ListCombineSkills;  // the game database's records, in list order
    rs::Ref<rs::Transform> WarpListCombine;
    RS_FIELDS(RS_F(GuideObj), RS_F(ListComboPanel), RS_F(prefabCombineItem), RS_F_COPY(ListCombineSkills),
              RS_F(WarpListCombine))

    void OpenCombineSkill();
    void ShowListCombo();
    void CheckClose();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};
