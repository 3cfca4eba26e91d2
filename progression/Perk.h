#pragma once

#include <string>
#include <vector>

#include "core/framework/db/Item.h"
#include "platform/runtime/Ref.h"

namespace rs {
class GameObject;
}

namespace Corvex_Progression {
class PlayerPerk;
}

namespace Corvex {

class UnitPlayer;

enum class _PerkType {
    ModifyGeneralStats = 0,
    AddWeapon = 1,
    ModifyWeapon = 2,
    AddAbility = 3,
    ModifyAbility = 4,
    Custom = 5
};

// A purchasable upgrade of the player tank. The database holds the authored originals; each tank's
// perk store works on its own clones, which count their purchases.
class Perk : public Item {
    RS_RECORD_BASE(Perk, Item)
public:
    std::string desp;
    _PerkType type = _PerkType::ModifyGeneralStats;
    bool repeatable = false;
    int limit = 0;
    int purchased = 0;
    float energyCost = 0;
    int cost = 1;
    int minLevel = 1;
    int minPerkPoint = 0;
    std::vector<int> prereq;
    UnitPlayer* player = nullptr;  // set when the store copies the perk; never authored

    int perkCurrencyGain = 0;
    float hitPoint = 0;
    float hitPointCap = 0;
    float hitPointRegen = 0;
    float energy = 0;
    float energyCap = 0;
    float energyRegen = 0;
    float moveSpeedMul = 0;
    float dmgMul = 0;
    float critChanceMul = 0;
    float CritMultiplierMul = 0;
    float expGainMul = 0;
    float creditGainMul = 0;
    float scoreGainMul = 0;
    float hitPointGainMul = 0;
    float energyGainMul = 0;

    int newWeaponID = -1;
    bool replaceExisting = false;
    int replaceWeaponID = -1;

    bool appliedToAllWeapon = false;
    std::vector<int> weaponIDList;
    float weapDmg = 0;
    float weapCrit = 0;
    float weapCritMul = 0;
    float weapAOE = 0;
    float weapRange = 0;
    float weapCooldown = 0;
    float weapClipSize = 0;
    float weapAmmoCap = 0;
    float weapReloadDuration = 0;
    float weapRecoilMagnitude = 0;
    int weapEffectID = -1;
    int weapAbilityID = -1;

    int newAbilityID = -1;
    int replaceAbilityID = -1;

    bool appliedToAllAbility = true;
    std::vector<int> abilityIDList;
    float abCost = 0;
    float abCooldown = 0;
    float abRange = 0;
    float abDmg = 0;
    float abCrit = 0;
    float abCritMul = 0;
    float abAOE = 0;
    int abEffectID = -1;

    rs::Ref<rs::GameObject> customObject;

    RS_FIELDS(RS_F(desp), RS_F(type), RS_F(repeatable), RS_F(limit), RS_F(purchased), RS_F(energyCost),
              RS_F(cost), RS_F(minLevel), RS_F(minPerkPoint), RS_F(prereq), RS_F(perkCurrencyGain),
              RS_F(hitPoint), RS_F(hitPointCap), RS_F(hitPointRegen), RS_F(energy), RS_F(energyCap),
              RS_F(energyRegen), RS_F(moveSpeedMul), RS_F(dmgMul), RS_F(critChanceMul),
              RS_F(CritMultiplierMul), RS_F(expGainMul), RS_F(creditGainMul), RS_F(scoreGainMul),
              RS_F(hitPointGainMul), RS_F(energyGainMul), RS_F(newWeaponID), RS_F(replaceExisting),
              RS_F(replaceWeaponID), RS_F(appliedToAllWeapon), RS_F(weaponIDList), RS_F(weapDmg),
              RS_F(weapCrit), RS_F(weapCritMul), RS_F(weapAOE), RS_F(weapRange), RS_F(weapCooldown),
              RS_F(weapClipSize), RS_F(weapAmmoCap), RS_F(weapReloadDuration), RS_F(weapRecoilMagnitude),
              RS_F(weapEffectID), RS_F(weapAbilityID), RS_F(newAbilityID), RS_F(replaceAbilityID),
              RS_F(appliedToAllAbility), RS_F(abilityIDList), RS_F(abCost), RS_F(abCooldown), RS_F(abRange),
              RS_F(abDmg), RS_F(abCrit), RS_F(abCritMul), RS_F(abAOE), RS_F(abEffectID), RS_F(customObject))

    // Empty when the perk may be bought now, else the first reason it may not.
    std::string IsAvailable() const;
    // The buy itself: every refusal is decided before anything is taken.
    std::string Purchase(Corvex_Progression::PlayerPerk* store, bool usePerkCurrency);
    // What the buy would refuse with, taking nothing; empty when it would succeed.
    std::string PurchaseRefusal(const Corvex_Progression::PlayerPerk* store, bool usePerkCurrency) const;
    bool Purchased() const { return purchased > 0; }
    void SetPlayer(UnitPlayer* owner) { player = owner; }
    Perk Clone() const { return *this; }

private:
    std::string RepeatRefusal(const char* notRepeatable) const;
    std::string PrereqRefusal() const;
};

}  // namespace Corvex
