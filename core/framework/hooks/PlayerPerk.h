#pragma once

#include <string>
#include <vector>

namespace Corvex {

class Perk;
class UnitPlayer;

// The perk totals of the player tank and its per-weapon and per-ability bonuses, implemented by a
// component on the tank's object. Every bonus is read as a factor of 1 + value, so 0 is neutral.
class PlayerPerk {
public:
    virtual ~PlayerPerk() = default;

    virtual void SetPlayer(UnitPlayer* /*player*/) {}

    virtual float GetBonusHitPoint() const { return 0; }
    virtual float GetBonusEnergy() const { return 0; }
    virtual float GetBonusHitPointRegen() const { return 0; }
    virtual float GetBonusEnergyRegen() const { return 0; }
    virtual float GetMoveSpeedMul() const { return 0; }
    virtual float GetDamageMul() const { return 0; }
    virtual float GetCritMul() const { return 0; }
    virtual float GetCirtMulMul() const { return 0; }
    virtual float GetExpGainMul() const { return 0; }
    virtual float GetCreditGainMul() const { return 0; }
    virtual float GetScoreGainMul() const { return 0; }
    virtual float GetHitPointGainMul() const { return 0; }
    virtual float GetEnergyGainMul() const { return 0; }

    virtual float GetWeaponDamageMul(int /*weaponID*/) const { return 0; }
    virtual float GetWeaponCritMul(int /*weaponID*/) const { return 0; }
    virtual float GetWeaponCritMulMul(int /*weaponID*/) const { return 0; }
    virtual float GetWeaponAOEMul(int /*weaponID*/) const { return 0; }
    virtual float GetWeaponRangeMul(int /*weaponID*/) const { return 0; }
    virtual float GetWeaponCDMul(int /*weaponID*/) const { return 0; }
    virtual float GetWeaponClipSizeMul(int /*weaponID*/) const { return 0; }
    virtual float GetWeaponAmmoCapMul(int /*weaponID*/) const { return 0; }
    virtual float GetWeaponReloadDurMul(int /*weaponID*/) const { return 0; }
    virtual float GetWeaponRecoilMagMul(int /*weaponID*/) const { return 0; }

    virtual float GetAbilityCostMul(int /*abilityID*/) const { return 0; }
    virtual float GetAbilityCooldownMul(int /*abilityID*/) const { return 0; }
    virtual float GetAbilityRangeMul(int /*abilityID*/) const { return 0; }
    virtual float GetAbilityDamageMul(int /*abilityID*/) const { return 0; }
    virtual float GetAbilityCritMul(int /*abilityID*/) const { return 0; }
    virtual float GetAbilityCritMulMul(int /*abilityID*/) const { return 0; }
    virtual float GetAbilityAOEMul(int /*abilityID*/) const { return 0; }

    virtual int GetPerkCurrency() const { return 0; }
    virtual int GetPerkPoint() const { return 0; }
    virtual void GainCurrency(int /*value*/) {}
    virtual std::vector<Perk*> GetPerkList() { return {}; }
    // Buys the first perk with that id; empty on success, else the refusal.
    virtual std::string PurchasePerk(int /*perkID*/, bool /*useCurrency*/) { return "no perks"; }

    virtual void Save() {}
    virtual void Load() {}
    virtual void DeleteSave(int /*playerID*/) {}
};

}  // namespace Corvex
