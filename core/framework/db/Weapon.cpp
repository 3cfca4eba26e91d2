/*
 * Runs a weapon's clip, reserve, cooldowns, reload and attached ability, applying perk bonuses
 * whenever a value is read. Awake prepares the shoot points, ability and full ammunition; Fire
 * spends a round and may start Reload, whose routine refills the clip over several frames. Fire
 * does not test the cooldown or the reload state, so its caller decides whether a shot is due.
 */
#include "core/framework/db/Weapon.h"

#include <algorithm>

#include "core/framework/AbilityManager.h"
#include "core/framework/Arx.h"
#include "core/framework/AudioManager.h"
#include "core/framework/GameControl.h"
#include "core/framework/ShootObject.h"
#include "core/framework/UnitPlayer.h"
#include "core/framework/db/Ability.h"
#include "core/framework/db/Ability_DB.h"
#include "core/framework/hooks/PlayerPerk.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/MathUtil.h"
#include "platform/runtime/Time.h"

namespace Corvex {

RS_REGISTER_COMPONENT(Weapon);

namespace {

constexpr int kUnlimited = -1;
constexpr int kPrewarmedShots = 3;

}  // namespace

// ---- Effective values -------------------------------------------------------------------------

float Weapon::PerkFactor(float (PlayerPerk::*bonus)(int) const) const {
    // The member pointer selects which bonus to read for this weapon's ID; without perks the
    // factor is a neutral 1.
    return perk ? 1 + (perk->*bonus)(ID) : 1;
}

int Weapon::GetClipSize() const {
    // The fraction is dropped: a clip of 15 with a bonus of 0.25 gives 18.75, hence 18 rounds.
    return rs::Math::TruncToInt(static_cast<float>(clipSize) * PerkFactor(&PlayerPerk::GetWeaponClipSizeMul));
}

int Weapon::GetAmmoCap() const {
    // The marker must skip the scaling: a bonus of 1 would turn -1 into -2, which no longer means
    // unlimited.
    if (ammoCap == kUnlimited) {
        return kUnlimited;
    }
    return rs::Math::TruncToInt(static_cast<float>(ammoCap) * PerkFactor(&PlayerPerk::GetWeaponAmmoCapMul));
}

float Weapon::GetCoolDown() const {
    return cooldown * PerkFactor(&PlayerPerk::GetWeaponCDMul);
}

float Weapon::GetRange() const {
    return range * PerkFactor(&PlayerPerk::GetWeaponRangeMul);
}

float Weapon::GetRecoilMagnitude() const {
    return recoilMagnitude * PerkFactor(&PlayerPerk::GetWeaponRecoilMagMul);
}

float Weapon::GetReloadDuration() const {
    return reloadDuration * PerkFactor(&PlayerPerk::GetWeaponReloadDurMul);
}

// ---- Lifecycle --------------------------------------------------------------------------------

void Weapon::Awake() {
    KeepValidShootPoints();
    if (shootObject) {
        InitShootObject();
    }
    aStats.Init();
    ChangeAbility(abilityID);
    if (shootObject) {
        ObjectPoolManager::New(shootObject.get(), kPrewarmedShots);
    } else {
        rs::DevLog().warn("shoot object for weapon unassigned ({})", gameObject()->name());
    }
    Reset();
}

void Weapon::KeepValidShootPoints() {
    // Empty references go first, then the weapon's own transform fills an empty list, so at least
    // one shoot point remains.
    std::erase_if(shootPointList, [](const rs::Ref<rs::Transform>& point) { return !point; });
    if (shootPointList.empty()) {
        shootPointList.emplace_back(transform());
    }
}

void Weapon::Update() {
    const float dt = rs::Time::deltaTime();
    // The value may run below zero; the ability's own readiness test likewise treats zero and
    // below as ready.
    currentCD -= dt;
    if (ability) {
        ability->currentCD -= dt;
    }
}

void Weapon::OnDisable() {
    // The routine ends with the object: the clip keeps its count until the next reload.
    reloading = false;
}

// ---- Firing and ammunition --------------------------------------------------------------------

void Weapon::InitShootObject() {
    // A missing shoot object or ShootObject component counts as Simple, which switches both aiming
    // flags off.
    const ShootObject* shot = shootObject ? shootObject->GetComponent<ShootObject>() : nullptr;
    const _SOType type = shot ? shot->type : _SOType::Simple;
    requireAiming = type == _SOType::Homing || type == _SOType::Point;
    randCursorForRecoil = type == _SOType::Point;
}

void Weapon::Fire() {
    // The copy lets a callback change the registered list without disturbing this loop.
    for (const FireCallback& callback : std::vector<FireCallback>(fireCallbackList)) {
        callback();
    }
    currentCD = GetCoolDown();
    AudioManager::PlaySound(shootSFX);
    // An energy weapon with an empty clip still fires but stops here, so the clip never drops
    // below 0 and no reload is requested.
    if (useEnergyAsAmmo && currentClip < 1) {
        return;
    }
    currentClip -= 1;
    if (currentClip > 0) {
        return;
    }
    if (temporary) {
        if (UnitPlayer* player = GameControl::GetPlayer()) {
            player->RemoveWeapon();
        }
    } else if (GameControl::EnableAutoReload()) {
        Reload();
    }
}

void Weapon::FireAlt() {
    if (!ability || abilityID < 0) {
        return;
    }
    if (const std::string refusal = ability->IsReady(); !refusal.empty()) {
        Arx::FireAltFail(refusal);
        return;
    }
    AbilityManager::LaunchAbility(*ability);
}

bool Weapon::Reload() {
    // Only a reserve of exactly 0 refuses; the unlimited marker passes. The reloading test keeps a
    // second routine from running beside the first.
    if (ammo == 0 || reloading || currentClip == GetClipSize()) {
        return false;
    }
    // The event and sound wait until the routine has really started.
    if (!StartRoutine(ReloadRoutine())) {
        return false;
    }
    Arx::Reloading();
    AudioManager::PlaySound(reloadSFX);
    return true;
}

rs::Routine Weapon::ReloadRoutine() {
    reloading = true;
    currentReload = 0;
    // The duration is read again each frame, so a perk gained during the reload counts at once. A
    // duration of 0 finishes without waiting.
    while (currentReload < GetReloadDuration()) {
        currentReload += rs::Time::deltaTime();
        co_await rs::NextFrame{};
    }
    const int fullClip = GetClipSize();
    // With a clip size of 8, a reserve of 20 gives a clip of 8 and leaves 12; a reserve of 5 gives
    // 5 and leaves 0.
    currentClip = ammo == kUnlimited ? fullClip : std::min(fullClip, ammo);
    // Skipping the unlimited marker matters, since the subtraction below would clamp -1 to 0 and
    // empty the reserve.
    if (ammo >= 1) {
        // A whole clip leaves the reserve whatever the old clip still held.
        ammo = std::max(0, ammo - fullClip);
    }
    reloading = false;
}

void Weapon::Reset() {
    currentClip = GetClipSize();
    ammo = GetAmmoCap();
    currentCD = 0;
}

void Weapon::FullAmmo() {
    ammo = GetAmmoCap();
}

// Returns the room there was before the gain, not the amount added: with a cap of 40 and 30 held,
// gaining 4 gives 34 and returns 10.
int Weapon::GainAmmo(int amount) {
    const int room = GetAmmoCap() - ammo;
    ammo += std::min(amount, room);
    return room;
}

// ---- Attack values ----------------------------------------------------------------------------

AttackStats Weapon::GetRuntimeAttackStats() const {
    AttackStats stats = aStats.Clone();
    return ModifyAttackStatsToPerk(stats);
}

// Changes the given stats in place, so pass a fresh clone as GetRuntimeAttackStats does; repeated
// calls on one object would compound the bonuses.
AttackStats& Weapon::ModifyAttackStatsToPerk(AttackStats& stats) const {
    if (!perk) {
        return stats;
    }
    const float damage = 1 + perk->GetWeaponDamageMul(ID);
    stats.damageMin *= damage;
    stats.damageMax *= damage;
    stats.critChance *= 1 + perk->GetWeaponCritMul(ID);
    stats.critMultiplier *= 1 + perk->GetWeaponCritMulMul(ID);
    stats.aoeRadius *= 1 + perk->GetWeaponAOEMul(ID);
    return stats;
}

void Weapon::ChangeEffect(int effectID, int effectIdx) {
    aStats.effectID = effectID;
    aStats.effectIdx = effectIdx;
}

void Weapon::ChangeAbility(int newAbilityID) {
    abilityID = newAbilityID;
    std::optional<Ability> copy = Ability_DB::CloneItem(newAbilityID);
    // An ID the database does not know removes the current ability, while abilityID keeps the
    // requested value.
    if (!copy) {
        ability.reset();
        return;
    }
    // Init clears the cooldown and resolves the effect; the clone carries no perk until
    // SetPlayerPerk is called on it.
    copy->Init();
    ability = std::make_shared<Ability>(std::move(*copy));
}

}  // namespace Corvex
