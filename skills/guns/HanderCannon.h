#pragma once

#include "skills/guns/MainGunHandler.h"

// The Cannon: heavy single shells; its combination adds one more shell once and a damage bonus.
class HanderCannon : public MainGunHandler {
    RS_COMPONENT(HanderCannon, MainGunHandler)
public:
    static constexpr int kCombination = 0;
    static constexpr float kCombinationDamage = 1.5f;

    bool AddCombileBullet = false;  // the combination's shoot point has been added
    RS_FIELDS(RS_F(AddCombileBullet))

protected:
    float LevelMultiplier(int level) const override;
    void EditWeapon(int level, Corvex::Weapon& weapon) override;
    const char* ShootCue() const override;
    float BeforeDamageWrite(Corvex::Weapon& weapon) override;
};
