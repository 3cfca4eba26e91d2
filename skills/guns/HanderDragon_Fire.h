#pragma once

#include "skills/guns/MainGunHandler.h"

// Dragon Fire: a short cone of flame that reaches further and doubles up with its levels.
class HanderDragon_Fire : public MainGunHandler {
    RS_COMPONENT(HanderDragon_Fire, MainGunHandler)
public:
    static constexpr float kRangeStep = 1.3f;

protected:
    float LevelMultiplier(int level) const override;
    void EditWeapon(int level, Corvex::Weapon& weapon) override;
    const char* ShootCue() const override;
};
