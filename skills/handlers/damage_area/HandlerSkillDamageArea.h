#pragma once

#include <vector>

#include "core/framework/Trigger.h"
#include "core/framework/UnitPlayer.h"
#include "core/services/GameSkill.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Ref.h"

namespace Corvex {
class UnitAI;
}  // namespace Corvex

// A permanent field around the tank that is its own handler: its capsule switches every 0.3 s so
// whatever stays inside is hurt every 0.6 s, and each level makes it larger and stronger.
class HandlerSkillDamageArea : public Corvex::Trigger {
    RS_COMPONENT(HandlerSkillDamageArea, Corvex::Trigger)
public:
    static constexpr float kRearmPeriod = 0.3f;
    static constexpr int kCombinationPosition = 14;
    static constexpr float kCombinationDamage = 1;

    int CurrentSkillID = 0;                 // the record served, by id, when authored in data
    GameSkill* CurrentGameSkill = nullptr;  // the database's record; resolved from the id when unset
    rs::Ref<Corvex::UnitPlayer> MainCharacter;
    float DmgSkillLv = 0;
    float FxScale = 1;
    rs::Ref<rs::CapsuleCollider> _capsuleCollider;
    std::vector<rs::Ref<rs::ParticleSystem>> _listPar;
    std::vector<float> ListScaleSize;
    RS_FIELDS(RS_F(CurrentSkillID), RS_F_COPY(CurrentGameSkill), RS_F(MainCharacter), RS_F(DmgSkillLv),
              RS_F(FxScale), RS_F(_capsuleCollider), RS_F(_listPar), RS_F(ListScaleSize))

    void MyEventManagerOnClickSkillIngame(int IDSkill);
    void LevelUpHandler(const GameSkill& gameSkill);
    void ApplyDamage(Corvex::UnitAI* unitAI);
    void SetEffectScale(float scale);
    void OnTriggerEnter(rs::Collider& other) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    rs::Routine ReSetCollider();
};
