#pragma once

#include "skills/guns/MainGunHandler.h"

// The Blaster: a widening fan of shots; its combination lengthens its range once.
class HanderBlaster : public MainGunHandler {
    RS_COMPONENT(HanderBlaster, MainGunHandler)
public:
    static constexpr int kCombination = 2;
    static constexpr float kRangeStep = 1.3f;
    static constexpr float kCombinationRange = 1.5f;

    bool IsActiveShootRange = false;  // the combination's range has been applied
    RS_FIELDS(RS_F(IsActiveShootRange))

protected:
    float LevelMultiplier(int level) const override;
    void EditWeapon(int level, Corvex::Weapon& weapon) override;
    const char* ShootCue() const override;
    float BeforeDamageWrite(Corvex::Weapon& weapon) override;
};
