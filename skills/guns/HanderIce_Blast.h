#pragma once

#include "skills/guns/MainGunHandler.h"

// Ice Blast: freezing shells whose blast grows with the level; its combination enlarges the base.
class HanderIce_Blast : public MainGunHandler {
    RS_COMPONENT(HanderIce_Blast, MainGunHandler)
public:
    static constexpr int kCombination = 5;
    static constexpr float kBaseAoeRadius = 3.5f;
    static constexpr float kCombinationScale = 1.3f;

    bool IsX2BulletScale = false;        // the combination's larger blast has been applied
    float WPAoeRadius = kBaseAoeRadius;  // the base blast radius the levels scale
    RS_FIELDS(RS_F(IsX2BulletScale), RS_F(WPAoeRadius))

protected:
    float LevelMultiplier(int level) const override;
    void EditWeapon(int level, Corvex::Weapon& weapon) override;
    const char* ShootCue() const override;
    void AfterDamageWrite(Corvex::Weapon& weapon) override;
};
