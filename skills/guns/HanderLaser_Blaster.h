#pragma once

#include "skills/guns/MainGunHandler.h"

// The Laser Blaster: a long beam that keeps firing through the break between waves.
class HanderLaser_Blaster : public MainGunHandler {
    RS_COMPONENT(HanderLaser_Blaster, MainGunHandler)
public:
protected:
    float LevelMultiplier(int level) const override;
    void EditWeapon(int level, Corvex::Weapon& weapon) override;
    const char* ShootCue() const override;
    bool HoldsBetweenWaves() const override { return false; }
};
