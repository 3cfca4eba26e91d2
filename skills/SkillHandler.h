#pragma once

#include "core/framework/UnitPlayer.h"
#include "core/framework/db/Weapon.h"
#include "core/services/GameSkill.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace Corvex {
class UnitAI;
}  // namespace Corvex

// What every skill handler shares: it serves one shared skill record, hears every skill's level
// changes while enabled and applies only its own, levels 1 to 6, and deals its skill objects' hits
// through the run controller. A handler class adds its level table (ApplyLevel) and its cycle
// (BeginCycle); it cannot drop the subscription, whose steps are sealed here.
class SkillHandler : public rs::Component {
    RS_ABSTRACT_COMPONENT(SkillHandler, rs::Component)
public:
    static constexpr float kDefaultCooldown = 1;
    static constexpr float kDefaultTimeEffect = 0.5f;

    int CurrentSkillID = 0;                 // the record served, by id, when authored in data
    GameSkill* CurrentGameSkill = nullptr;  // the database's record; resolved from the id when unset
    rs::Ref<Corvex::Weapon> CurrentWeapon;  // the tank's main weapon, taken on the first frame
    rs::Ref<Corvex::UnitPlayer> MainCharacter;
    float allDamage = 0;
    float Cooldown = kDefaultCooldown;
    float TimeEffect = kDefaultTimeEffect;
    float DmgSkillLv = 0;  // added to the record's damage factor on every hit
    RS_FIELDS(RS_F(CurrentSkillID), RS_F_COPY(CurrentGameSkill), RS_F(CurrentWeapon), RS_F(MainCharacter),
              RS_F(allDamage), RS_F(Cooldown), RS_F(TimeEffect), RS_F(DmgSkillLv))

    // The default level factor of a level, 1 to 6; level 1 keeps the authored value.
    static float DefaultDmgSkillLv(int level, float authored);
    // Whether the run has made the combination at a position of the combination list.
    static bool CombinationMade(int position);

    // The upgrade hook: ignores every id but its own skill's.
    void MyEventManagerOnClickSkillIngame(int IDSkill);
    // Applies the row of the record's current level; a level outside 1 to 6 changes nothing.
    void LevelUpHandler(const GameSkill& gameSkill);
    // One hit of a skill object; nothing without an enemy.
    void ApplyDamage(Corvex::UnitAI* unitAI);

protected:
    void Awake() override;
    void OnEnable() final;
    void Start() final;
    void OnDisable() final;

    // A handler class's own row for a level (after the default level factor is set).
    virtual void ApplyLevel(int /*level*/) {}
    // Starts the handler's timed cycle on its first frame, after the timing is read.
    virtual void BeginCycle() {}
    // The handler class's own enable and disable steps, after the subscription.
    virtual void OnHandlerEnable() {}
    virtual void OnHandlerDisable() {}

private:
    float authoredDmgSkillLv_ = 0;
};
