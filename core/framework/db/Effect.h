#pragma once

#include <string>

#include "core/framework/db/Item.h"

namespace Corvex {

// A timed status effect put on units by attacks and pickups. Authored effects stay in the effect
// database; every effect on a unit is a Clone.
class Effect : public Item {
    RS_RECORD_BASE(Effect, Item)
public:
    // Marks a temporary weapon of the player tank.
    static constexpr int kTemporaryWeaponID = 999;

    std::string desp;
    bool showOnUI = true;
    float hitChance = 1;  // 0..1
    float duration = 2.5f;
    float restoreHitPoint = 0;  // per second while active
    float restoreEnergy = 0;    // per second while active
    float speedMul = 1;
    bool stun = false;
    bool invincible = false;
    float damageMul = 1;
    float critChanceMul = 1;
    float critMultiplierMul = 1;
    bool expired = false;
    RS_FIELDS(RS_F(desp), RS_F(showOnUI), RS_F(hitChance), RS_F(duration), RS_F(restoreHitPoint),
              RS_F(restoreEnergy), RS_F(speedMul), RS_F(stun), RS_F(invincible), RS_F(damageMul),
              RS_F(critChanceMul), RS_F(critMultiplierMul), RS_F(expired))

    bool Applicable() const { return ID >= 0 && hitChance > 0 && duration > 0; }

    // Every authored value travels, hit chance and description included, so an authored hit chance
    // below 1 still holds on the unit that receives the copy; the copy starts unexpired.
    Effect Clone() const {
        Effect copy = *this;
        copy.expired = false;
        return copy;
    }
};

}  // namespace Corvex
