#pragma once

#include "core/framework/UnitPlayer.h"
#include "core/services/GameSkill.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// The run scene's skill manager: makes each skill's handler object once, the first time the skill
// reaches level 1, under the holder its record names, and tells every handler of each later level.
class SkillManager : public rs::Component {
    RS_COMPONENT(SkillManager, rs::Component)
public:
    static inline rs::Ref<SkillManager> _instant;

    rs::Ref<rs::Transform> SkillHolder;
    rs::Ref<rs::Transform> SkillHolderPosFollow;
    rs::Ref<rs::Transform> SkillHolderRotPosFollow;
    rs::Ref<rs::GameObject> RootFxCombineSkill;  // where combination effects appear
    rs::Ref<Corvex::UnitPlayer> _unitPlayer;     // the scene's tank when left empty
    RS_FIELDS(RS_F(SkillHolder), RS_F(SkillHolderPosFollow), RS_F(SkillHolderRotPosFollow),
              RS_F(RootFxCombineSkill), RS_F(_unitPlayer))

    // After every level change of a skill: level 1 makes its object, later levels only tell.
    void SetSkill(GameSkill& gameSkill);
    void activeSkill(GameSkill& gameSkill);
    void SkillLevelUp(const GameSkill& gameSkill);

    // The holder a skill object of that kind goes under; none for a kind out of range.
    rs::Transform* HolderFor(ESkillHolderType kind) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Corvex::UnitPlayer* Player();
};
