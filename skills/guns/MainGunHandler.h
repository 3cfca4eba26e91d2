#pragma once

#include "core/framework/db/Weapon.h"
#include "platform/runtime/Routine.h"
#include "skills/SkillHandler.h"

namespace rs {
class Transform;
}

// What the seven main guns share: on a fixed interval of game time the gun writes its shot damage
// into the tank's own weapon copy and pulls its trigger; each level of its skill edits that copy
// (the edits pile up for the run). A refused shot is simply lost; the loop goes on.
class MainGunHandler : public SkillHandler {
    RS_ABSTRACT_COMPONENT(MainGunHandler, SkillHandler)
public:
    static constexpr float kCritMultiplierBase = 2;  // added to the run's crit-damage bonus

    float DmgSkillByLevel = 1;  // the level's multiplier of the shot damage
    RS_FIELDS(RS_F(DmgSkillByLevel))

    // Writes the shot damage and reads the gun's combination, just before each shot.
    void CheckDamageWeapon(const GameSkill& gameSkill);
    // Where every shoot point of the gun is: the active tank model's muzzle.
    static rs::Transform* Muzzle();
    // Whether the combination at that position is made this run.
    static bool CombinationMade(int position);

protected:
    void BeginCycle() final;
    void ApplyLevel(int level) final;

    virtual float LevelMultiplier(int level) const = 0;
    virtual void EditWeapon(int level, Corvex::Weapon& weapon) = 0;
    virtual const char* ShootCue() const = 0;
    // Whether the gun holds fire from the end of a wave until the next fight.
    virtual bool HoldsBetweenWaves() const { return true; }
    // The gun's combination, read at every shot: before the damage write (answers a damage factor)
    // and after it.
    virtual float BeforeDamageWrite(Corvex::Weapon& /*weapon*/) { return 1; }
    virtual void AfterDamageWrite(Corvex::Weapon& /*weapon*/) {}

    static void FirstPointToMuzzle(Corvex::Weapon& weapon);
    static void AddPoint(Corvex::Weapon& weapon, int count = 1);

private:
    rs::Routine WaitToShoot(float Time);
    void Shoot();
};
