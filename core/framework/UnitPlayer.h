#pragma once

#include "core/framework/Unit.h"

namespace Corvex {

// The player tank as the battle state and the damage model see it: its base hit points and energy,
// its score multiplier and where its experience and perk currency go. Movement, aiming, weapons and
// perks build on this.
class UnitPlayer : public Unit {
    RS_COMPONENT(UnitPlayer, Unit)
public:
    float hitPointBase = 0;
    float energyBase = 0;
    RS_FIELDS(RS_F(hitPointBase), RS_F(energyBase))

    UnitPlayer* GetUnitPlayer() override { return this; }
    virtual float GetScoreMultiplier() const { return 1; }
    virtual void GainExp(int /*value*/) {}
    virtual void GainPerkCurrency(int /*value*/) {}
    // The tank's current movement speed, read by the camera's zoom and the engine sound.
    virtual float GetVelocity() const { return 0; }
    // A quick move of range along the tank's facing over duration seconds.
    virtual void Dash(float /*range*/, float /*duration*/) {}

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Corvex
