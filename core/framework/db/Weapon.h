#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/framework/AttackStats.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace Corvex {

class Ability;
class PlayerPerk;

// One weapon the player tank carries: its projectile, shoot points, rate, clip and reserve, recoil,
// spread and attack values. Templates live in the databases; the tank always carries copies, so a
// copy's values may change during a run without touching its template.
class Weapon : public rs::Component {
    RS_COMPONENT(Weapon, rs::Component)
public:
    using FireCallback = std::function<void()>;

    std::vector<FireCallback> fireCallbackList;  // invoked on every shot, in order of registration
    int ID = 0;
    std::string icon;  // resource path of the picture
    std::string weaponName = "Weapon";
    std::string desp;
    rs::Ref<rs::GameObject> shootObject;                 // projectile template
    std::vector<rs::Ref<rs::Transform>> shootPointList;  // in firing order; may repeat
    float shootPointDelay = 0.05f;
    bool continousFire = true;
    float range = 20;
    float cooldown = 0.15f;
    float currentCD = 0;
    bool useEnergyAsAmmo = false;
    float energyCost = 1;
    int clipSize = 30;
    int currentClip = 30;
    int ammoCap = 300;  // -1: an unlimited reserve
    int ammo = 300;     // -1: unlimited
    float reloadDuration = 2;
    float currentReload = 0;
    float recoilMagnitude = 0.2f;
    float recoilCamShake = 0;
    int spread = 0;  // shots per volley; below 2 means one
    float spreadAngle = 15;
    AttackStats aStats;
    std::string shootSFX;  // sound cue names
    std::string reloadSFX;
    bool temporary = false;
    bool reloading = false;
    int abilityID = -1;  // alternate-fire ability; below 0 means none
    bool requireAiming = false;
    bool randCursorForRecoil = false;
    RS_FIELDS(RS_F_COPY(fireCallbackList), RS_F(ID), RS_F(icon), RS_F(weaponName), RS_F(desp),
              RS_F(shootObject), RS_F(shootPointList), RS_F(shootPointDelay), RS_F(continousFire),
              RS_F(range), RS_F(cooldown), RS_F(currentCD), RS_F(useEnergyAsAmmo), RS_F(energyCost),
              RS_F(clipSize), RS_F(currentClip), RS_F(ammoCap), RS_F(ammo), RS_F(reloadDuration),
              RS_F(currentReload), RS_F(recoilMagnitude), RS_F(recoilCamShake), RS_F(spread),
              RS_F(spreadAngle), RS_F(aStats), RS_F(shootSFX), RS_F(reloadSFX), RS_F(temporary),
              RS_F(reloading), RS_F(abilityID), RS_F(requireAiming), RS_F(randCursorForRecoil))
    PlayerPerk* perk = nullptr;        // the tank's perk component, for the per-weapon bonuses
    std::shared_ptr<Ability> ability;  // this weapon's own copy of its alternate-fire ability

    // Effective values: the authored value scaled by the perk bonus for this weapon's ID.
    int GetClipSize() const;
    int GetAmmoCap() const;  // -1 stays unlimited whatever the bonus
    float GetCoolDown() const;
    float GetRange() const;
    float GetRecoilMagnitude() const;
    float GetReloadDuration() const;

    void Fire();
    // Launches the weapon's ability when it is ready, else reports why not.
    void FireAlt();
    // Starts a reload unless the reserve is empty, one runs or the clip is full.
    bool Reload();
    void Reset();
    void FullAmmo();
    // Adds to the reserve up to its cap; answers the room there was before.
    int GainAmmo(int amount);
    void InitShootObject();
    AttackStats GetRuntimeAttackStats() const;
    AttackStats CloneAttackStats() const { return aStats.Clone(); }
    AttackStats& ModifyAttackStatsToPerk(AttackStats& stats) const;
    void SetFireCallback(FireCallback callback) { fireCallbackList.push_back(std::move(callback)); }
    void SetPlayerPerk(PlayerPerk* playerPerk) { perk = playerPerk; }
    void ChangeEffect(int effectID, int effectIdx);
    // Takes a fresh, ready copy of that database ability (none when the database lacks the id).
    void ChangeAbility(int newAbilityID);

    bool OnCoolDown() const { return currentCD > 0; }
    bool OutOfAmmo() const { return currentClip == 0; }
    // An unlimited reserve refilling the clip at once: the gun never stops for its clip.
    bool NeverRunsDry() const { return ammo < 0 && reloadDuration <= 0; }
    bool Reloading() const { return reloading; }
    bool RequireAiming() const { return requireAiming; }
    bool RandCursorForRecoil() const { return randCursorForRecoil; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    float PerkFactor(float (PlayerPerk::*bonus)(int) const) const;
    void KeepValidShootPoints();
    rs::Routine ReloadRoutine();
};

}  // namespace Corvex
