/*
 * Holds one tank's perks, buys them and keeps running totals of their effects. Init clones the
 * database into perkList and has to come before purchases and Load, which work on that list. A
 * purchase runs through Buy: the perk takes its price, other perks lose the prerequisite, the
 * effects are applied by type, and the result is saved if the player saves on change. Load
 * restores the totals by replaying saved purchases along the same path, free of currency cost and
 * without granting currency a second time.
 */
#include "progression/PlayerPerk.h"

#include <algorithm>

#include "core/framework/AbilityManager.h"
#include "core/framework/Arx.h"
#include "core/framework/UnitPlayer.h"
#include "core/framework/db/Weapon_DB.h"
#include "platform/data/Preferences.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "progression/Perk_DB.h"

namespace Corvex_Progression {

using Corvex::_PerkType;
using Corvex::Perk;

RS_REGISTER_COMPONENT(PlayerPerk);

// Bonuses add up instead of multiplying: two perks with weapDmg 0.1 raise dmg by 0.2. Effect and
// ability IDs can't be summed, so ApplyModifyWeapon passes those to the player.
void PlayerPerk::WeaponStatMultiplier::ModifyWithPerk(const Perk& perk) {
    dmg += perk.weapDmg;
    crit += perk.weapCrit;
    critMul += perk.weapCritMul;
    aoe += perk.weapAOE;
    range += perk.weapRange;
    cooldown += perk.weapCooldown;
    clipSize += perk.weapClipSize;
    ammoCap += perk.weapAmmoCap;
    reloadDuration += perk.weapReloadDuration;
    recoilMagnitude += perk.weapRecoilMagnitude;
}

// Sums like the weapon version; abEffectID is handled by ApplyModifyAbility.
void PlayerPerk::AbilityStatMultiplier::ModifyWithPerk(const Perk& perk) {
    abCost += perk.abCost;
    abCooldown += perk.abCooldown;
    abRange += perk.abRange;
    abDmg += perk.abDmg;
    abCrit += perk.abCrit;
    abCritMul += perk.abCritMul;
    abAOE += perk.abAOE;
}

void PlayerPerk::SetPlayer(Corvex::UnitPlayer* owner) {
    // Set before Init, which copies this pointer into the clones.
    player = owner;
    Init();
}

void PlayerPerk::Init() {
    if (init) {
        return;
    }
    // Raised before the cloning, so a repeated call cannot append the perks a second time.
    init = true;
    for (const Perk& authored : Corvex::Perk_DB::Load()) {
        const bool unavailable = std::find(unavailableIDList.begin(), unavailableIDList.end(), authored.ID) !=
                                 unavailableIDList.end();
        if (!unavailable) {
            // Purchase counts and pruned prerequisites belong to one tank, so the shared originals
            // must not be changed.
            perkList.push_back(authored.Clone());
        }
    }
    for (Perk& perk : perkList) {
        perk.SetPlayer(player);
    }
    StartRoutine(StartList());
}

// Buys the perks named in purchasedIDList two frames after the routine begins, at no currency cost
// but with their currency grants. An ID listed twice still gives one purchase here. Load clears
// the list and removes the IDs it replays, so perks it has restored by then are not bought again.
rs::Routine PlayerPerk::StartList() {
    co_await rs::WaitFrames{2};
    for (Perk& perk : perkList) {
        if (std::find(purchasedIDList.begin(), purchasedIDList.end(), perk.ID) != purchasedIDList.end()) {
            PurchasePerk(perk, false);
        }
    }
}

// ---- Purchases --------------------------------------------------------------------------------

std::string PlayerPerk::PurchasePerk(Perk& perk, bool useCurrency) {
    return Buy(perk, useCurrency, true);
}

// A refusal returns before anything is pruned or applied. Level, perk points and prerequisites are
// not tested on this path; callers who need them ask IsPerkAvailable first. Load passes
// grantsCurrency as false, PurchasePerk as true.
std::string PlayerPerk::Buy(Perk& perk, bool useCurrency, bool grantsCurrency) {
    std::string refusal = perk.Purchase(this, useCurrency);
    if (!refusal.empty()) {
        rs::DevLog().info("{}", refusal);
        return refusal;
    }
    PrunePrereq(perk.ID);
    // Announced before Apply, so the perk already counts as purchased while its effects are not
    // yet in the totals.
    Corvex::Arx::PerkPurchased(&perk);
    Apply(perk, grantsCurrency);
    // Saved after applying, so the stored currency already holds the perk's own grant.
    if (SavesUponChange()) {
        Save();
    }
    return "";
}

std::string PlayerPerk::PurchasePerk(int perkID, bool useCurrency) {
    if (Perk* perk = GetPerk(perkID)) {
        return PurchasePerk(*perk, useCurrency);
    }
    return "PerkID doesnt correspond to any perk in the list";
}

// A prerequisite is met by removing it: {2, 5} becomes {5} once perk 2 is bought, and an empty
// list satisfies IsAvailable. This changes the clones only, so a new store starts from the full
// lists again.
void PlayerPerk::PrunePrereq(int boughtID) {
    for (Perk& other : perkList) {
        if (!other.Purchased()) {
            std::erase(other.prereq, boughtID);
        }
    }
}

// A type outside the enum matches no case, so the purchase stands but has no effect.
void PlayerPerk::Apply(Perk& perk, bool grantsCurrency) {
    switch (perk.type) {
        case _PerkType::ModifyGeneralStats:
            ApplyGeneralStats(perk, grantsCurrency);
            break;
        case _PerkType::AddWeapon:
            ApplyAddWeapon(perk);
            break;
        case _PerkType::ModifyWeapon:
            ApplyModifyWeapon(perk);
            break;
        case _PerkType::AddAbility:
            ApplyAddAbility(perk);
            break;
        case _PerkType::ModifyAbility:
            ApplyModifyAbility(perk);
            break;
        case _PerkType::Custom:
            ApplyCustom(perk);
            break;
    }
}

void PlayerPerk::ApplyGeneralStats(const Perk& perk, bool grantsCurrency) {
    if (grantsCurrency) {
        // Added directly instead of through GainCurrency, which could save halfway through the
        // purchase; Buy saves after all effects are in.
        perkCurrency += perk.perkCurrencyGain;
    }
    // Each purchase adds the full amount again, so a repeatable perk with hitPointCap 10 bought
    // three times adds 30.
    hitPointCap += perk.hitPointCap;
    energyCap += perk.energyCap;
    hitPointRegen += perk.hitPointRegen;
    energyRegen += perk.energyRegen;
    moveSpeedMul += perk.moveSpeedMul;
    damageMul += perk.dmgMul;
    critMul += perk.critChanceMul;
    critMulMul += perk.CritMultiplierMul;
    expGainMul += perk.expGainMul;
    creditGainMul += perk.creditGainMul;
    scoreGainMul += perk.scoreGainMul;
    hitPointGainMul += perk.hitPointGainMul;
    energyGainMul += perk.energyGainMul;
    // Hit points and energy are handed to the tank at once and not kept as totals, so without a
    // player they are dropped.
    if (player) {
        player->GainHitPoint(perk.hitPoint);
        player->GainEnergy(perk.energy);
    }
}

void PlayerPerk::ApplyAddWeapon(const Perk& perk) {
    if (perk.newWeaponID < 0 || !player) {
        return;
    }
    if (const Corvex::Weapon* weaponTemplate = Corvex::Weapon_DB::GetPrefab(perk.newWeaponID)) {
        bool replace = perk.replaceExisting;
        // A specific weapon to replace is looked up among those carried and selected before
        // AddWeapon is asked to replace. If it isn't carried, replace stays false and the new
        // weapon is simply added. With replaceExisting set, replaceWeaponID is not consulted.
        if (!replace && perk.replaceWeaponID >= 0) {
            for (size_t i = 0; i < player->weaponList.size(); ++i) {
                const Corvex::Weapon* carried = player->weaponList[i].get();
                if (carried && carried->ID == perk.replaceWeaponID) {
                    player->SwitchWeapon(static_cast<int>(i));
                    replace = true;
                    break;
                }
            }
        }
        player->AddWeapon(weaponTemplate, replace, false, 0);
    }
    // Modifier perks bought earlier could not reach a weapon the tank did not have yet, so their
    // effect and ability are applied now. Their numeric bonuses need no replay, because those are
    // stored by weapon ID or for all weapons. Perks are visited in list order, not in order of
    // purchase.
    for (const Perk& modifier : perkList) {
        if (modifier.type != _PerkType::ModifyWeapon || !modifier.Purchased()) {
            continue;
        }
        const bool lists = std::find(modifier.weaponIDList.begin(), modifier.weaponIDList.end(),
                                     perk.newWeaponID) != modifier.weaponIDList.end();
        if (!modifier.appliedToAllWeapon && !lists) {
            continue;
        }
        if (modifier.weapEffectID >= 0) {
            player->ChangeWeaponEffect(perk.newWeaponID, modifier.weapEffectID);
        }
        if (modifier.weapAbilityID >= 0) {
            player->ChangeWeaponAbility(perk.newWeaponID, modifier.weapAbilityID);
        }
    }
}

// A perk feeds either the bonus shared by all weapons or the records of its listed weapons, never
// both; with appliedToAllWeapon set, weaponIDList is ignored. A negative effect or ability ID
// leaves that part of the weapon alone.
void PlayerPerk::ApplyModifyWeapon(const Perk& perk) {
    if (perk.appliedToAllWeapon) {
        weapStatG.ModifyWithPerk(perk);
        if (player && perk.weapEffectID >= 0) {
            player->ChangeAllWeaponEffect(perk.weapEffectID);
        }
        if (player && perk.weapAbilityID >= 0) {
            player->ChangeAllWeaponAbility(perk.weapAbilityID);
        }
        return;
    }
    for (const int id : perk.weaponIDList) {
        // The record is made even if the tank doesn't carry the weapon, so the bonus is waiting
        // when it is added. An ID listed twice receives the bonus twice.
        WeaponRecord(id).ModifyWithPerk(perk);
        if (player && perk.weapEffectID >= 0) {
            player->ChangeWeaponEffect(id, perk.weapEffectID);
        }
        if (player && perk.weapAbilityID >= 0) {
            player->ChangeWeaponAbility(id, perk.weapAbilityID);
        }
    }
}

void PlayerPerk::ApplyAddAbility(const Perk& perk) {
    if (perk.newAbilityID < 0) {
        return;
    }
    // The ability goes to AbilityManager even without a player; only the effect changes below need
    // one.
    Corvex::AbilityManager::AddAbility(perk.newAbilityID, perk.replaceAbilityID);
    if (!player) {
        return;
    }
    // As with weapons, effects from modifier perks bought earlier are carried over to the new
    // ability. Modifiers without an effect are skipped, as their numbers already sit in the
    // totals.
    for (const Perk& modifier : perkList) {
        if (modifier.type != _PerkType::ModifyAbility || !modifier.Purchased() || modifier.abEffectID < 0) {
            continue;
        }
        const bool lists = std::find(modifier.abilityIDList.begin(), modifier.abilityIDList.end(),
                                     perk.newAbilityID) != modifier.abilityIDList.end();
        if (modifier.appliedToAllAbility || lists) {
            player->ChangeAbilityEffect(perk.newAbilityID, modifier.abEffectID);
        }
    }
}

// Splits like ApplyModifyWeapon: the shared bonus and an early return, or one record for each
// listed ID.
void PlayerPerk::ApplyModifyAbility(const Perk& perk) {
    if (perk.appliedToAllAbility) {
        abilityStatG.ModifyWithPerk(perk);
        if (player && perk.abEffectID >= 0) {
            player->ChangeAllAbilityEffect(perk.abEffectID);
        }
        return;
    }
    for (const int id : perk.abilityIDList) {
        AbilityRecord(id).ModifyWithPerk(perk);
        if (player && perk.abEffectID >= 0) {
            player->ChangeAbilityEffect(id, perk.abEffectID);
        }
    }
}

void PlayerPerk::ApplyCustom(const Perk& perk) {
    if (!perk.customObject) {
        return;
    }
    // Created under this store's transform, then set to zero offset and no rotation so that it
    // sits exactly on its parent.
    rs::GameObject* object = rs::Instantiate(perk.customObject.get(), transform());
    if (object) {
        object->SetName(perk.name + "_CustomObject");
        object->transform()->SetLocalPosition(glm::vec3(0.0f));
        // glm takes w first, so 1, 0, 0, 0 is the identity rotation.
        object->transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
}

// ---- Currency ---------------------------------------------------------------------------------

void PlayerPerk::SetPerkCurrency(int value) {
    perkCurrency = value;
    CurrencyChanged();
}

void PlayerPerk::GainCurrency(int value) {
    perkCurrency += value;
    CurrencyChanged();
}

void PlayerPerk::SpendCurrency(int value) {
    // Never drops below zero: spending 5 from 3 leaves 0. Purchase has already refused a price
    // that is too high, so the clamp matters for direct calls.
    perkCurrency = std::max(0, perkCurrency - value);
    CurrencyChanged();
}

// Sends out the new amount and saves if wanted. During a purchase this can run from SpendCurrency
// before the perk's count has risen, so Buy saves again at the end.
void PlayerPerk::CurrencyChanged() {
    Corvex::Arx::OnPerkCurrency(perkCurrency);
    if (SavesUponChange()) {
        Save();
    }
}

bool PlayerPerk::SavesUponChange() const {
    // Without a player nothing is saved automatically; Save can still be called directly.
    return player && player->SaveUponChange();
}

// ---- Queries ----------------------------------------------------------------------------------

std::vector<Perk*> PlayerPerk::GetPerkList() {
    std::vector<Perk*> list;
    list.reserve(perkList.size());
    for (Perk& perk : perkList) {
        // These point into perkList itself, so changes reach the store, and they hold only until
        // the vector reallocates.
        list.push_back(&perk);
    }
    return list;
}

// An index out of range gives null, which lets GetPerk pass on the -1 of a failed search
// unchecked.
Perk* PlayerPerk::GetPerkFromIndex(int index) {
    return index >= 0 && index < GetPerkListCount() ? &perkList[static_cast<size_t>(index)] : nullptr;
}

Perk* PlayerPerk::GetPerk(int id) {
    return GetPerkFromIndex(GetPerkIndex(id));
}

// If two perks share an ID, the first one is found and the later one can't be reached by ID.
int PlayerPerk::GetPerkIndex(int id) const {
    for (size_t i = 0; i < perkList.size(); ++i) {
        if (perkList[i].ID == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool PlayerPerk::IsPerkPurchased(int id) {
    const Perk* perk = GetPerk(id);
    return perk && perk->Purchased();
}

std::string PlayerPerk::IsPerkAvailable(int id) {
    // An empty answer means the perk can be bought, so an unknown ID must return text and not an
    // empty string.
    if (const Perk* perk = GetPerk(id)) {
        return perk->IsAvailable();
    }
    return "PerkID doesnt correspond to any perk in the list   " + std::to_string(id);
}

// Finds only bonuses bought for this particular weapon. Bonuses for all weapons are in weapStatG
// and are not merged in; null means no perk has named the weapon.
const PlayerPerk::WeaponStatMultiplier* PlayerPerk::GetWeaponStatMul(int id) const {
    for (const WeaponStatMultiplier& record : weapStatList) {
        if (record.prefabID == id) {
            return &record;
        }
    }
    return nullptr;
}

const PlayerPerk::AbilityStatMultiplier* PlayerPerk::GetAbilityStatMul(int id) const {
    for (const AbilityStatMultiplier& record : abilityStatList) {
        if (record.prefabID == id) {
            return &record;
        }
    }
    return nullptr;
}

// The member pointer picks which bonus to read, so one lookup serves them all; a weapon without a
// record gives 0.
float PlayerPerk::WeaponPart(int id, float WeaponStatMultiplier::*field) const {
    const WeaponStatMultiplier* record = GetWeaponStatMul(id);
    return record ? record->*field : 0;
}

float PlayerPerk::AbilityPart(int id, float AbilityStatMultiplier::*field) const {
    const AbilityStatMultiplier* record = GetAbilityStatMul(id);
    return record ? record->*field : 0;
}

// Finds the weapon's record or adds one, so repeated perks build on the same totals. Adding can
// reallocate weapStatList, so the reference should be used at once and not kept.
PlayerPerk::WeaponStatMultiplier& PlayerPerk::WeaponRecord(int id) {
    for (WeaponStatMultiplier& record : weapStatList) {
        if (record.prefabID == id) {
            return record;
        }
    }
    WeaponStatMultiplier& added = weapStatList.emplace_back();
    added.prefabID = id;
    return added;
}

// Same find-or-add rule as WeaponRecord, with the same limit on how long the reference lasts.
PlayerPerk::AbilityStatMultiplier& PlayerPerk::AbilityRecord(int id) {
    for (AbilityStatMultiplier& record : abilityStatList) {
        if (record.prefabID == id) {
            return record;
        }
    }
    AbilityStatMultiplier& added = abilityStatList.emplace_back();
    added.prefabID = id;
    return added;
}

// ---- Storage ----------------------------------------------------------------------------------

std::string PlayerPerk::Key(int playerID, const std::string& suffix) const {
    // Player 0 with the suffix _perk_2_purchased gives p0_perk_2_purchased, which keeps the saves
    // of different players apart.
    return std::string("p").append(std::to_string(playerID)).append(suffix);
}

// Writes a marker, then a numbered slot with ID and count for each bought perk, then the number of
// slots and the currency. Load and DeleteSave build the same keys, so a change to a name must be
// made in all three.
void PlayerPerk::Save() {
    const int id = player ? player->playerID : 0;
    rs::Preferences& prefs = rs::Preferences::Default();
    prefs.SetInt(Key(id, "_perk"), 1);
    int n = 0;
    for (const Perk& perk : perkList) {
        if (perk.purchased <= 0) {
            continue;
        }
        prefs.SetInt(Key(id, "_perk_" + std::to_string(n)), perk.ID);
        prefs.SetInt(Key(id, "_perk_" + std::to_string(n) + "_purchased"), perk.purchased);
        // Counts bought perks only, so the slots run without gaps: if the first and fourth perks
        // are bought, they take slots 0 and 1.
        ++n;
    }
    prefs.SetInt(Key(id, "_perk_count"), n);
    prefs.SetInt(Key(id, "_perk_currency"), perkCurrency);
}

// Turns the saved counts into a list of IDs, then buys each one again to rebuild totals, weapons
// and abilities. Without the marker key the currency keeps its present value and nothing is
// replayed.
void PlayerPerk::Load() {
    const int id = player ? player->playerID : 0;
    const rs::Preferences& prefs = rs::Preferences::Default();
    purchasedIDList.clear();
    if (prefs.HasKey(Key(id, "_perk"))) {
        perkCurrency = prefs.GetInt(Key(id, "_perk_currency"), 0);
        rs::DevLog().info("{}    {}", Key(id, "_perk_currency"), perkCurrency);
        const int count = prefs.GetInt(Key(id, "_perk_count"), 0);
        for (int n = 0; n < count; ++n) {
            const int perkID = prefs.GetInt(Key(id, "_perk_" + std::to_string(n)), -1);
            const int times = prefs.GetInt(Key(id, "_perk_" + std::to_string(n) + "_purchased"), 0);
            // A perk saved with 3 purchases is listed three times and so bought three times below.
            // A missing ID reads as -1 and adds nothing.
            for (int k = 0; perkID >= 0 && k < times; ++k) {
                purchasedIDList.push_back(perkID);
            }
        }
    }
    for (Perk& perk : perkList) {
        for (auto at = std::find(purchasedIDList.begin(), purchasedIDList.end(), perk.ID);
             at != purchasedIDList.end();
             at = std::find(purchasedIDList.begin(), purchasedIDList.end(), perk.ID)) {
            // Removed before buying, so the loop ends even when the purchase is refused. The
            // search then starts over, because erase invalidates the iterator.
            purchasedIDList.erase(at);
            // The stored currency already holds what this purchase granted.
            Buy(perk, false, false);
        }
    }
}

void PlayerPerk::DeleteSave(int playerID) {
    rs::Preferences& prefs = rs::Preferences::Default();
    // Read before any key is deleted, since it tells how many slots there are to remove.
    const int count = prefs.GetInt(Key(playerID, "_perk_count"), 0);
    for (int n = 0; n < count; ++n) {
        prefs.DeleteKey(Key(playerID, "_perk_" + std::to_string(n)));
        prefs.DeleteKey(Key(playerID, "_perk_" + std::to_string(n) + "_purchased"));
    }
    prefs.DeleteKey(Key(playerID, "_perk_count"));
    prefs.DeleteKey(Key(playerID, "_perk_currency"));
    // With the marker gone, Load treats this player as having no save.
    prefs.DeleteKey(Key(playerID, "_perk"));
}

}  // namespace Corvex_Progression
