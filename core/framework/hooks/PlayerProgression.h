#pragma once

namespace Corvex {

class UnitPlayer;

// The in-run level and experience of the player tank, implemented by a component on the tank's
// object. A tank without one stays at its own level and gains nothing per level.
class PlayerProgression {
public:
    virtual ~PlayerProgression() = default;

    virtual void SetPlayer(UnitPlayer* /*player*/) {}
    virtual void GainExp(int /*gain*/) {}
    virtual int GetLevel() const { return 1; }

    // What the levels above 1 add to the tank's own stats.
    virtual float GetHitPointGain() const { return 0; }
    virtual float GetHitPointRegenGain() const { return 0; }
    virtual float GetEnergyGain() const { return 0; }
    virtual float GetEnergyRegenGain() const { return 0; }
    virtual float GetSpeedMulGain() const { return 0; }
    virtual float GetDamageMulGain() const { return 0; }
    virtual float GetCritChanceMulGain() const { return 0; }
    virtual float GetCritMultiplierMulGain() const { return 0; }

    virtual void Save() {}
    virtual void Load() {}
    virtual void DeleteSave(int /*playerID*/) {}
};

}  // namespace Corvex
