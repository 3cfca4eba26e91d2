#pragma once

namespace Corvex {

// Implemented by the player tank's perk store (PlayerPerk): the per-ability bonuses, each added to
// 1 to make the factor an ability's value is scaled by.
class AbilityPerkHook {
public:
    virtual ~AbilityPerkHook() = default;
    virtual float GetAbilityCostMul(int abilityID) const = 0;
    virtual float GetAbilityCooldownMul(int abilityID) const = 0;
    virtual float GetAbilityRangeMul(int abilityID) const = 0;
    virtual float GetAbilityDamageMul(int abilityID) const = 0;
    virtual float GetAbilityCritMul(int abilityID) const = 0;
    virtual float GetAbilityCritMulMul(int abilityID) const = 0;
    virtual float GetAbilityAOEMul(int abilityID) const = 0;
};

}  // namespace Corvex
