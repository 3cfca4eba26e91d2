#pragma once

#include "skills/guns/MainGunHandler.h"

// Eternal Light: volleys of missiles, one more volley at levels 2 and 6.
class HanderEternal_Light : public MainGunHandler {
    RS_COMPONENT(HanderEternal_Light, MainGunHandler)
public:
protected:
    float LevelMultiplier(int level) const override;
    void EditWeapon(int level, Corvex::Weapon& weapon) override;
    const char* ShootCue() const override;
};
