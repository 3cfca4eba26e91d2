/*
 * Declares the component that turns player input into driving, turret aim and weapon fire on top
 * of the shared unit behaviour. Steering collects in drive_ and motion lives in velocity, while
 * firing and ammo queries go through the weapon picked out by weaponID in weaponList. Shots,
 * dashes and temporary weapons run as routines, so the state they use has to stay valid after the
 * call that started them returns. Stat getters come in base, level and perk parts, with separate
 * totals that the unit overrides expose.
 */
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "core/framework/ShootObject.h"
#include "core/framework/Unit.h"
#include "core/framework/db/Weapon.h"

namespace rs {
class Camera;
}

namespace Corvex {

class Ability;
class Perk;
class PlayerPerk;
class PlayerProgression;

// The player tank: camera-relative driving (rigid or free-form with boost, brake and dash), turret
// aim by screen direction, terrain ray or nearest enemy, the carried weapons with their firing,
// reloads and temporary weapons, and the stat totals of its base values, level and perks.
class UnitPlayer : public Unit {
    RS_COMPONENT(UnitPlayer, Unit)
public:
    enum class _MovementMode { Rigid = 0, FreeForm = 1 };
    enum class _TurretAimMode { ScreenSpace = 0, Raycast = 1 };

    // An infinite bound leaves its side open, since every finite position compares as inside it.
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Zero means no failure, so a reason code used as a bare condition is true when something
    // blocks the action. Compare against this constant instead.
    static constexpr int kNoFailure = 0;

    // These raw pointers do not own what they point to and start as null, so test them before use.
    rs::Camera* cam = nullptr;
    rs::Transform* camT = nullptr;
    rs::Transform* turretObjParent = nullptr;
    rs::Ref<rs::GameObject> LevelUpFx;
    rs::Ref<rs::GameObject> ImotalShield;
    rs::Ref<rs::Transform> weaponMountPoint;
    bool enableAllWeapons = true;
    std::vector<rs::Ref<Weapon>> weaponList;
    // An index into weaponList, so removing or reordering entries can make it name a different
    // weapon. It is 0 even while the list is empty, so check the list size before indexing.
    int weaponID = 0;
    bool weaponInitiated = false;
    bool enableAbility = true;
    bool enableAllAbilities = true;
    std::vector<int> abilityIDList;
    bool enableTurretRotate = true;
    _TurretAimMode turretAimMode = _TurretAimMode::ScreenSpace;
    bool aimAtTravelDirection = true;
    bool enableAutoAim = false;
    bool faceTravelDirection = true;
    bool enabledMovementX = true;
    bool enabledMovementZ = true;
    _MovementMode movementMode = _MovementMode::FreeForm;
    float acceleration = 3;
    float decceleration = 1;
    float boostEnergyRate = 0.2f;
    float boostMultiplier = 2;
    float activeBrakingRate = 1;
    glm::vec3 velocity{0.0f};
    bool useLimit = false;
    bool showGizmo = true;
    // Each side can be limited alone: with minPosX at -50 and the others left at their defaults, x
    // is bounded below and z stays free. Keep each minimum at or below its maximum, or no position
    // satisfies both.
    float minPosX = -kInfinity;
    float minPosZ = -kInfinity;
    float maxPosX = kInfinity;
    float maxPosZ = kInfinity;
    bool init = false;
    int tempWeapReturnID = 0;
    float obstacleStopMultiplier = 0;
    bool disableFire = false;
    float recoilSignTH = 0.5f;
    int playerID = 0;
    bool loadProgress = false;
    bool saveProgress = false;
    bool saveUponChange = false;
    // Null until assigned, and the getters below hand progress and perk out unchecked, so callers
    // have to handle null.
    PlayerProgression* progress = nullptr;
    PlayerPerk* perk = nullptr;
    float hitPointBase = 0;
    float energyBase = 0;
    bool dashing = false;
    // Fields are registered here by name, so a new or renamed member must be updated in this list
    // too. The camera and turret parent pointers, progress, perk and drive_ are left out and have
    // to be set up at run time.
    RS_FIELDS(RS_F(LevelUpFx), RS_F(ImotalShield), RS_F(weaponMountPoint), RS_F(enableAllWeapons),
              RS_F(weaponList), RS_F(weaponID), RS_F(weaponInitiated), RS_F(enableAbility),
              RS_F(enableAllAbilities), RS_F(abilityIDList), RS_F(enableTurretRotate), RS_F(turretAimMode),
              RS_F(aimAtTravelDirection), RS_F(enableAutoAim), RS_F(faceTravelDirection),
              RS_F(enabledMovementX), RS_F(enabledMovementZ), RS_F(movementMode), RS_F(acceleration),
              RS_F(decceleration), RS_F(boostEnergyRate), RS_F(boostMultiplier), RS_F(activeBrakingRate),
              RS_F(velocity), RS_F(useLimit), RS_F(showGizmo), RS_F(minPosX), RS_F(minPosZ), RS_F(maxPosX),
              RS_F(maxPosZ), RS_F(init), RS_F(tempWeapReturnID), RS_F(obstacleStopMultiplier),
              RS_F(disableFire), RS_F(recoilSignTH), RS_F(playerID), RS_F(loadProgress), RS_F(saveProgress),
              RS_F(saveUponChange), RS_F(hitPointBase), RS_F(energyBase), RS_F(dashing))

    // ---- Overrides of the unit ----
    float GetRange() const override;
    float GainHitPoint(float value) override;
    float GainEnergy(float value) override;
    float GetSpeedMultiplier() const override;
    bool ApplyEffect(std::shared_ptr<Effect> effect) override;
    float GetFullHitPoint() const override;
    float GetFullEnergy() const override;
    float GetHitPointRegen() const override;
    float GetEnergyRegen() const override;
    // Lets code that holds a plain Unit pointer reach the player type without a cast.
    UnitPlayer* GetUnitPlayer() override { return this; }

    // ---- Movement and aiming ----
    void Move(float x, float y, bool boosting);
    void Brake();
    void Dash(float dashRange, float duration);
    bool IsDashing() const { return dashing; }
    void AimTurretMouse(const glm::vec3& screenPoint);
    void AimTurretDPad(float x, float y);
    bool CheckObstacle(const glm::vec3& direction) const;
    // The speed the camera zoom and the engine sound follow; tests stand in their own.
    virtual float GetVelocity() const;
    float GetEffSpeedMultiplier() const { return activeEffect.speedMul; }
    // The factors multiply: an effect at 0.5 with a unit multiplier of 1.2 gives 0.6, and a zero
    // in either gives zero. GetSpeedMultiplier must leave the effect factor out, or it would count
    // twice.
    float GetTotalSpeedMultiplier() const { return activeEffect.speedMul * GetSpeedMultiplier(); }

    // ---- Weapon list ----
    rs::GameObject* MountWeapon(rs::GameObject* object, const std::string& objectName);
    void AddWeapon(const Weapon* weaponTemplate, bool replace, bool temporary, float temporaryTime);
    void RemoveWeapon();
    void SwitchWeapon(int index);
    void ScrollWeapon(int direction);
    void GainAmmo(int id, int amount);
    Weapon* GetCurrentWeapon() const;

    // ---- Firing ----
    void FireWeapon();
    int CanFire() const;
    void Reload();
    // A plain flag, not a counter: after two calls to DisableFire, a single EnableFire allows
    // firing again.
    void DisableFire() { disableFire = true; }
    void EnableFire() { disableFire = false; }
    bool ContinousFire() const;
    int GetCurrentClip() const;
    int GetAmmo() const;
    bool UseEnergyAsAmmo() const;
    bool Reloading() const;
    float GetReloadDuration() const;
    float GetCurrentReload() const;
    float GetRecoil() const;
    int GetCurrentWeaponIndex() const { return weaponID; }
    Ability* GetWeaponAbility() const;

    // ---- Alternate fire and abilities ----
    void FireAbility();
    void FireAbilityAlt();

    // ---- Effect changes of the carried weapons ----
    void ChangeAllWeaponEffect(int effectID);
    void ChangeWeaponEffect(int weaponIdentity, int effectID);
    void ChangeAllWeaponAbility(int abilityID);
    void ChangeWeaponAbility(int weaponIdentity, int abilityID);
    void ChangeAllAbilityEffect(int effectID);
    void ChangeAbilityEffect(int abilityID, int effectID);

    // ---- Stat totals and intake ----
    float GetDamageMultiplier() const;
    float GetCritChanceMultiplier() const;
    float GetCritMulMultiplier() const;
    // Takes the stats by mutable reference, so changes land in the caller's object. Pass a copy
    // when the unscaled values are still needed.
    AttackStats& ModifyAttackStatsToLevel(AttackStats& stats) const;
    virtual float GetScoreMultiplier() const;
    virtual void GainExp(int value);
    virtual void GainPerkCurrency(int value);
    int GetLevel() const;
    int GetPerkCurrency() const;
    int GetPerkPoint() const;
    // The vector is a copy, so editing it leaves the source list alone, but its pointers still
    // lead to the shared perks.
    std::vector<Perk*> GetPerkList() const;
    float GetBaseHitPoint() const { return hitPointBase; }
    float GetHitPontBase() const { return hitPointBase; }
    // Writes the base value alone. Going from 100 to 150 shows at once in both base getters, while
    // current hit points are not adjusted here.
    void SetHitPontBase(float value) { hitPointBase = value; }
    float GetBaseEnergy() const { return energyBase; }
    PlayerProgression* GetPlayerProgression() const { return progress; }
    PlayerPerk* GetPlayerPerk() const { return perk; }
    float GetLevelHitPoint() const;
    float GetLevelEnergy() const;
    float GetLevelHitPointRegen() const;
    float GetLevelEnergyRegen() const;
    float GetLevelDamageMul() const;
    float GetLevelCritMul() const;
    float GetLevelCritMulMul() const;
    float GetLevelSpeedMul() const;
    float GetPerkHitPoint() const;
    float GetPerkEnergy() const;
    float GetPerkHitPointRegen() const;
    float GetPerkEnergyRegen() const;
    float GetPerkDamageMul() const;
    float GetPerkCritMul() const;
    float GetPerkCritMulMul() const;
    float GetPerkSpeedMul() const;

    // ---- Save hooks ----
    void Load();
    void Save();
    // Needs both flags: saveUponChange has no effect here while saveProgress is off.
    bool SaveUponChange() const { return saveUponChange && saveProgress; }
    void DeleteSave();

protected:
    // A subclass that overrides one of these hooks replaces the player's version, so it should
    // call the base method to keep that behaviour.
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    // True if either condition holds; a destroyed unit skips the stun check.
    bool Incapable() const { return destroyed || IsStunned(); }
    glm::vec3 CameraRelativeDirection(float x, float y) const;
    float Boost(bool boosting);
    void MoveFreeForm(const glm::vec3& direction, float multiplier);
    void MoveRigid(const glm::vec3& direction, float multiplier);
    // The steering sum belongs to one frame: direction (1,0,0) at boost 2 plus (0,0,1) at boost 1
    // gives (2,0,1). It must return to zero between frames, or old input would keep pushing the
    // tank.
    void ApplyFreeFormMotion(float dt);
    // Being const, it cannot change velocity itself; the caller has to apply the result.
    glm::vec3 FreeFormAcceleration(const glm::vec3& current, float dragFactor) const;
    void FaceTravelDirection(const glm::vec3& direction);
    bool TurretDetachesWhileTurning() const;
    void ClampToLimits();
    rs::Routine DashRoutine(float dashRange, float duration);
    // An empty result means there is no rotation to aim for, which differs from an identity
    // rotation, so check it before reading the value.
    std::optional<glm::quat> TurretAimTarget(const glm::vec3& screenPoint) const;
    void FindCamera();
    void SetupAbilities() const;

    void OnPlayerDestroyed();
    void InitWeapons();
    void MountListedWeapons();
    void BuildDefaultWeapon();
    Weapon* InstantiateMounted(const Weapon& weaponTemplate);
    bool IsMountedCopy(const Weapon* weapon) const;
    void ResetWeapon(Weapon& weapon) const;
    void ReportFireFailure(int reason) const;
    std::optional<ShootObject::AimInfo> CameraAim(const Weapon& weapon) const;
    // The aim is passed by value so the routine keeps its own copy after the caller returns. An
    // empty aim is a valid argument.
    rs::Routine ShootRoutine(std::optional<ShootObject::AimInfo> aim);
    float NextRecoilSign();
    // Takes a Ref by value, so the routine carries its own handle while it waits instead of
    // borrowing the caller's.
    rs::Routine TemporaryTimer(rs::Ref<Weapon> weapon, float duration);
    // The free-form steering gathered this frame: the sum of each Move's direction times its boost.
    glm::vec3 drive_{0.0f};
};

}  // namespace Corvex
