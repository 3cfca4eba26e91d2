/*
 * Holds the bonuses a tank gets from its perks and answers questions about them through the
 * Corvex::PlayerPerk hook. SetPlayer ties the store to its tank, PurchasePerk is the way in for a
 * purchase, and the bonus getters read members without changing them. Tank-wide bonuses are single
 * floats, while a weapon or ability getter adds a record shared by all ids to the part found for
 * one id. The sums start at 0, so a store without bonuses reports 0 and not a neutral factor of 1.
 */
#pragma once

#include <string>
#include <vector>

#include "core/framework/hooks/PlayerPerk.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Fields.h"
#include "progression/Perk.h"

namespace Corvex {
// A forward declaration is enough for the pointer and the SetPlayer parameter; code that reaches
// into the tank has to include core/framework/UnitPlayer.h itself.
class UnitPlayer;
}

namespace Corvex_Progression {

// The player tank's perk store: its own copies of the database perks, the perk currency, the
// purchases and the running totals and per-weapon and per-ability bonuses that the tank reads.
class PlayerPerk : public rs::Component, public Corvex::PlayerPerk {
    RS_COMPONENT(PlayerPerk, rs::Component)
public:
    // One set of weapon bonuses, used both for the shared record weapStatG and for the entries of
    // weapStatList. A new stat needs its float, a place in RS_FIELDS and a getter that adds both
    // parts.
    class WeaponStatMultiplier {
        RS_RECORD(WeaponStatMultiplier)
    public:
        int prefabID = -1;
        // The names shift by one step: crit answers GetWeaponCritMul and critMul answers
        // GetWeaponCritMulMul, while among the tank-wide floats critMul answers GetCritMul.
        float dmg = 0, crit = 0, critMul = 0, aoe = 0, range = 0, cooldown = 0, clipSize = 0, ammoCap = 0,
              reloadDuration = 0, recoilMagnitude = 0;
        RS_FIELDS(RS_F(prefabID), RS_F(dmg), RS_F(crit), RS_F(critMul), RS_F(aoe), RS_F(range),
                  RS_F(cooldown), RS_F(clipSize), RS_F(ammoCap), RS_F(reloadDuration), RS_F(recoilMagnitude))
        void ModifyWithPerk(const Corvex::Perk& perk);
    };
    // A type of its own, so a member pointer such as &AbilityStatMultiplier::abDmg does not
    // compile when passed to WeaponPart.
    class AbilityStatMultiplier {
        RS_RECORD(AbilityStatMultiplier)
    public:
        int prefabID = -1;
        float abCost = 0, abCooldown = 0, abRange = 0, abDmg = 0, abCrit = 0, abCritMul = 0, abAOE = 0;
        RS_FIELDS(RS_F(prefabID), RS_F(abCost), RS_F(abCooldown), RS_F(abRange), RS_F(abDmg), RS_F(abCrit),
                  RS_F(abCritMul), RS_F(abAOE))
        void ModifyWithPerk(const Corvex::Perk& perk);
    };

    int perkCurrency = 0;
    int perkPoint = 0;
    std::vector<int> unavailableIDList;
    std::vector<int> purchasedIDList;
    // Holds the perks by value, so a pointer to an element is good only until the vector
    // reallocates or the element goes. Keep the id across such changes.
    std::vector<Corvex::Perk> perkList;
    // Null until SetPlayer, and the one data member absent from RS_FIELDS below. The class
    // declares no destructor that would delete the tank.
    Corvex::UnitPlayer* player = nullptr;
    bool init = false;
    float hitPointCap = 0, hitPointRegen = 0, energyCap = 0, energyRegen = 0, moveSpeedMul = 0, damageMul = 0,
          critMul = 0, critMulMul = 0, expGainMul = 0, creditGainMul = 0, scoreGainMul = 0,
          hitPointGainMul = 0, energyGainMul = 0;
    // weapStatG counts for every weapon id and weapStatList for single ones. The getters add the
    // two, so a bonus written to both would count twice for that weapon.
    WeaponStatMultiplier weapStatG;
    std::vector<WeaponStatMultiplier> weapStatList;
    AbilityStatMultiplier abilityStatG;
    std::vector<AbilityStatMultiplier> abilityStatList;
    RS_FIELDS(RS_F(perkCurrency), RS_F(perkPoint), RS_F(unavailableIDList), RS_F(purchasedIDList),
              RS_F(perkList), RS_F(init), RS_F(hitPointCap), RS_F(hitPointRegen), RS_F(energyCap),
              RS_F(energyRegen), RS_F(moveSpeedMul), RS_F(damageMul), RS_F(critMul), RS_F(critMulMul),
              RS_F(expGainMul), RS_F(creditGainMul), RS_F(scoreGainMul), RS_F(hitPointGainMul),
              RS_F(energyGainMul), RS_F(weapStatG), RS_F(weapStatList), RS_F(abilityStatG),
              RS_F(abilityStatList))

    void SetPlayer(Corvex::UnitPlayer* owner) override;

    std::string PurchasePerk(Corvex::Perk& perk, bool useCurrency);
    // PlayerProgression calls this with useCurrency false for the free perks of a new level and
    // ignores the returned string. It raises the level only after the grant, so an exception from
    // here would stop the level-up.
    std::string PurchasePerk(int perkID, bool useCurrency) override;

    int GetPerkCurrency() const override { return perkCurrency; }
    void SetPerkCurrency(int value);
    void GainCurrency(int value) override;
    void SpendCurrency(int value);

    int GetPerkPoint() const override { return perkPoint; }
    std::vector<Corvex::Perk*> GetPerkList() override;
    int GetPerkListCount() const { return static_cast<int>(perkList.size()); }
    // Takes a position in the list, whereas GetPerk takes an id. Both are plain ints, so the
    // compiler cannot catch a mix-up.
    Corvex::Perk* GetPerkFromIndex(int index);
    Corvex::Perk* GetPerk(int id);
    int GetPerkIndex(int id) const;
    bool IsPerkPurchased(int id);
    std::string IsPerkAvailable(int id);

    float GetBonusHitPoint() const override { return hitPointCap; }
    float GetBonusEnergy() const override { return energyCap; }
    float GetBonusHitPointRegen() const override { return hitPointRegen; }
    float GetBonusEnergyRegen() const override { return energyRegen; }
    float GetMoveSpeedMul() const override { return moveSpeedMul; }
    float GetDamageMul() const override { return damageMul; }
    float GetCritMul() const override { return critMul; }
    // The spelling has to match the hook: with override, renaming it only here does not compile.
    float GetCirtMulMul() const override { return critMulMul; }
    float GetExpGainMul() const override { return expGainMul; }
    float GetCreditGainMul() const override { return creditGainMul; }
    float GetScoreGainMul() const override { return scoreGainMul; }
    float GetHitPointGainMul() const override { return hitPointGainMul; }
    float GetEnergyGainMul() const override { return energyGainMul; }

    const WeaponStatMultiplier* GetWeaponStatMul(int id) const;
    // The two parts are summed, not compounded: 0.10 in weapStatG.dmg and 0.20 for this id give
    // 0.30, not 0.32. The other weapon getters work the same way.
    float GetWeaponDamageMul(int id) const override {
        return weapStatG.dmg + WeaponPart(id, &WeaponStatMultiplier::dmg);
    }
    float GetWeaponCritMul(int id) const override {
        return weapStatG.crit + WeaponPart(id, &WeaponStatMultiplier::crit);
    }
    float GetWeaponCritMulMul(int id) const override {
        return weapStatG.critMul + WeaponPart(id, &WeaponStatMultiplier::critMul);
    }
    float GetWeaponAOEMul(int id) const override {
        return weapStatG.aoe + WeaponPart(id, &WeaponStatMultiplier::aoe);
    }
    float GetWeaponRangeMul(int id) const override {
        return weapStatG.range + WeaponPart(id, &WeaponStatMultiplier::range);
    }
    float GetWeaponCDMul(int id) const override {
        return weapStatG.cooldown + WeaponPart(id, &WeaponStatMultiplier::cooldown);
    }
    float GetWeaponClipSizeMul(int id) const override {
        return weapStatG.clipSize + WeaponPart(id, &WeaponStatMultiplier::clipSize);
    }
    float GetWeaponAmmoCapMul(int id) const override {
        return weapStatG.ammoCap + WeaponPart(id, &WeaponStatMultiplier::ammoCap);
    }
    float GetWeaponReloadDurMul(int id) const override {
        return weapStatG.reloadDuration + WeaponPart(id, &WeaponStatMultiplier::reloadDuration);
    }
    float GetWeaponRecoilMagMul(int id) const override {
        return weapStatG.recoilMagnitude + WeaponPart(id, &WeaponStatMultiplier::recoilMagnitude);
    }

    const AbilityStatMultiplier* GetAbilityStatMul(int id) const;
    // The same sum as for weapons, returned without a clamp: -0.2 in abilityStatG and 0.2 for this
    // id cancel to 0.
    float GetAbilityCostMul(int id) const override {
        return abilityStatG.abCost + AbilityPart(id, &AbilityStatMultiplier::abCost);
    }
    float GetAbilityCooldownMul(int id) const override {
        return abilityStatG.abCooldown + AbilityPart(id, &AbilityStatMultiplier::abCooldown);
    }
    float GetAbilityRangeMul(int id) const override {
        return abilityStatG.abRange + AbilityPart(id, &AbilityStatMultiplier::abRange);
    }
    float GetAbilityDamageMul(int id) const override {
        return abilityStatG.abDmg + AbilityPart(id, &AbilityStatMultiplier::abDmg);
    }
    float GetAbilityCritMul(int id) const override {
        return abilityStatG.abCrit + AbilityPart(id, &AbilityStatMultiplier::abCrit);
    }
    float GetAbilityCritMulMul(int id) const override {
        return abilityStatG.abCritMul + AbilityPart(id, &AbilityStatMultiplier::abCritMul);
    }
    float GetAbilityAOEMul(int id) const override {
        return abilityStatG.abAOE + AbilityPart(id, &AbilityStatMultiplier::abAOE);
    }

    void Save() override;
    void Load() override;
    void DeleteSave(int playerID) override;

private:
    void Init();
    rs::Routine StartList();
    void CurrencyChanged();
    bool SavesUponChange() const;
    void PrunePrereq(int boughtID);
    // PurchasePerk has no grantsCurrency parameter, so its callers cannot choose it. Of the
    // handlers below Apply, only ApplyGeneralStats receives the flag; the weapon, ability and
    // custom ones cannot tell the two cases apart.
    std::string Buy(Corvex::Perk& perk, bool useCurrency, bool grantsCurrency);
    void Apply(Corvex::Perk& perk, bool grantsCurrency);
    void ApplyGeneralStats(const Corvex::Perk& perk, bool grantsCurrency);
    void ApplyAddWeapon(const Corvex::Perk& perk);
    void ApplyModifyWeapon(const Corvex::Perk& perk);
    void ApplyAddAbility(const Corvex::Perk& perk);
    void ApplyModifyAbility(const Corvex::Perk& perk);
    void ApplyCustom(const Corvex::Perk& perk);
    // A reference cannot say that an id is unknown, unlike the pointer from GetWeaponStatMul. Do
    // not keep a reference into weapStatList while records are added, since growth can move them.
    WeaponStatMultiplier& WeaponRecord(int id);
    AbilityStatMultiplier& AbilityRecord(int id);
    // The member pointer picks the stat, so one lookup serves all ten weapon getters.
    float WeaponPart(int id, float WeaponStatMultiplier::*field) const;
    float AbilityPart(int id, float AbilityStatMultiplier::*field) const;
    std::string Key(int playerID, const std::string& suffix) const;
};

}  // namespace Corvex_Progression
