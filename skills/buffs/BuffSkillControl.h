#pragma once

#include <vector>

#include "core/framework/UnitPlayer.h"
#include "core/services/GameSkill.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "skills/buffs/SBuffType.h"

// One passive buff skill: every level event of its own record (level 1 included) raises one of
// the run's buff fractions by a fixed step, and some steps change the tank at once.
class BuffSkillControl : public rs::Component {
    RS_COMPONENT(BuffSkillControl, rs::Component)
public:
    static constexpr float kMoveSpeedStep = 1.1f;
    static constexpr float kMagnetScaleStep = 1.4f;
    static constexpr float kHealOfNewBase = 0.2f;

    SBuffType _sBuffType = SBuffType::Atk;
    std::vector<int> ListBuffGameSkills;  // SkillIDs of the twelve buff records, in kind order
    GameSkill* CurrentGameSkill = nullptr;
    rs::Ref<Corvex::UnitPlayer> MainCharacter;
    RS_FIELDS(RS_F(_sBuffType), RS_F(ListBuffGameSkills), RS_F_COPY(CurrentGameSkill), RS_F(MainCharacter))

    // The step of each kind, in kind order.
    static float StepOf(SBuffType kind);

    void MyEventManagerOnClickSkillIngame(int IDSkill);
    void LevelUpHandler(SBuffType SBuffID, const GameSkill* gameSkill);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyAtOnce(SBuffType kind) const;
};
