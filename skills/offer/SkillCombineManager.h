#pragma once

#include <vector>

#include "core/services/CombineSkill.h"
#include "core/services/GameSkill.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "skills/offer/CombileSkillFx.h"
#include "skills/offer/PopupInfoCombine.h"
#include "skills/offer/UiSkillCombineBtn.h"

// The run's skill combinations: as soon as the run owns both parts of a pair the combination is
// made once (its handler switches on an extra effect), the avatar cheers, a merge effect plays and
// a HUD button for it follows 2.6 s of game time later.
class SkillCombineManager : public rs::Component {
    RS_COMPONENT(SkillCombineManager, rs::Component)
public:
    static constexpr float kHudButtonDelay = 2.6f;
    static constexpr const char* kCheers[] = {"Amazing!",    "Cool!", "Delicious", "Perfect ",
                                              "Let's dance", "Yes!",  "I Got it!", "So Sweet!"};

    static inline rs::Ref<SkillCombineManager> _instance;

    std::vector<CombineSkill*> ListCombineSkills;  // the game database's records, by position
    std::vector<CombineSkill*> ListCombineArealy;  // made this run, in the order made
    std::vector<GameSkill*> _listGameSkills;
    rs::Ref<UiSkillCombineBtn> CombineUiPrefab;
    rs::Ref<rs::Transform> CombineUiRoot;
    rs::Ref<rs::GameObject> RootFxCombine;
    rs::Ref<CombileSkillFx> PreFabFxCombine;
    rs::Ref<PopupInfoCombine> popUpDetailCombine;
    RS_FIELDS(RS_F_COPY(ListCombineSkills), RS_F_COPY(ListCombineArealy), RS_F_COPY(_listGameSkills),
              RS_F(CombineUiPrefab), RS_F(CombineUiRoot), RS_F(RootFxCombine), RS_F(PreFabFxCombine),
              RS_F(popUpDetailCombine))

    void ResetCombine();
    void CheckSkillCombine(const std::vector<GameSkill*>& ListSkill);
    void FillCombineUi(const CombineSkill& combineSkills);
    void ShowPopupInfo(const CombineSkill& combineSkill);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void MakeCombination(CombineSkill& record);
    rs::Routine AddHudButtonLater(const CombineSkill* record);
    std::string PartIcon(int SkillID) const;
};
