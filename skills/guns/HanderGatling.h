#pragma once

#include "skills/guns/MainGunHandler.h"

// The Gatling: quick bursts that grow by a volley a level; its combination adds damage.
class HanderGatling : public MainGunHandler {
    RS_COMPONENT(HanderGatling, MainGunHandler)
public:
    static constexpr int kCombination = 1;
    static constexpr float kCombinationDamage = 1.5f;

protected:
    float LevelMultiplier(int level) const override;
    void EditWeapon(int level, Corvex::Weapon& weapon) override;
    const char* ShootCue() const override;
    float BeforeDamageWrite(Corvex::Weapon& weapon) override;
};
