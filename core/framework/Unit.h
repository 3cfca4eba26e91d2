/*
 * Declares the state and the overridable steps that combat units share. Configuration fields sit
 * beside live counters, and derived kinds adjust behaviour through the virtual getters, which
 * regeneration and healing read instead of the raw fields. Which side a unit is on is expressed
 * twice: its object's layer selects the damage rules, while hostileUnit decides about tracking and
 * kill counting. Objects are pooled, so a field changed during one life keeps its value in the
 * next unless something resets it.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/framework/AttackInstance.h"
#include "core/framework/AttackStats.h"
#include "core/framework/db/Effect.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/PropertyTween.h"

namespace rs {
class Collider;
}

namespace Corvex {

class UnitAI;
class UnitAnimation;
class UnitPlayer;
class UnitSpawnerHook;

// Base of every combat unit of a run: the player tank, enemies, bosses and boxes. Holds hit points
// and energy with regeneration, attack settings, rewards, spawn immunity and timed effects, and
// ends its life through the clearing routine, which hands its object back to the pool.
class Unit : public rs::Component {
    RS_COMPONENT(Unit, rs::Component)
public:
    using DestroyCallback = std::function<void()>;
    enum class _OverrideMode { Replace = 0, Addition = 1, Multiply = 2 };

    // Called by ClearUnit, after the unit has been marked destroyed and before it is unspawned.
    std::vector<DestroyCallback> destroyCallbackList;
    rs::Transform* thisT = nullptr;
    rs::GameObject* thisObj = nullptr;

    int prefabID = 0;
    int instanceID = 0;
    std::string icon;
    std::string unitName = "Unit";
    std::string desp;
    // Makes Register add the unit to the tracker and ClearUnit count it as a kill. The layer
    // checks do not read it.
    bool hostileUnit = false;
    bool isPlayer = false;
    rs::Ref<rs::MeshRenderer> MainMaterial;  // its colour flashes red when hit
    bool isBoss = false;
    int level = 1;

    float hitPointFull = 10;
    float hitPoint = 10;
    bool startHitPointAtFull = true;
    // Points per second; 0 turns regeneration off.
    float hpRegenRate = 0;
    // Seconds without regeneration after damage.
    float hpRegenStagger = 5;
    float hpRegenStaggerCounter = 0;
    float energyFull = 10;
    float energy = 10;
    // Points per second, with no pause after damage.
    float energyRate = 0.5f;
    bool startEnergyAtFull = true;
    // Paired with the attack's damage type to look up the damage modifier.
    int armorType = 0;

    // Makes Awake freeze the body and set both speeds to 0, overriding the values below.
    bool anchorDown = false;
    float moveSpeed = 5;
    float brakeRange = 2;
    float rotateSpeed = 90;
    rs::Ref<Unit> target;

    bool enableRangeAttack = false;
    rs::Ref<rs::GameObject> shootObject;
    std::vector<rs::Ref<rs::Transform>> shootPointList;
    float shootPointDelay = 0;
    rs::Ref<rs::Transform> turretObj;
    bool smoothTurretRotation = true;
    float turretTrackingSpeed = 90;
    float range = 30;
    float cooldown = 5;
    float currentCD = 0.25f;
    AttackStats attackStats;

    // Off by default; ApplyContactAttack then returns false without touching the cooldown.
    bool enableContactAttack = false;
    float contactCooldown = 1;
    float contactCurrentCD = 0;
    AttackStats contactAttackStats;

    int valueCredits = 0;
    // The rewards from here to valuePerkC are paid only when positive and only to a known source
    // player.
    int valueScore = 0;
    int valueHitPoint = 0;
    int valueEnergy = 0;
    int valueExp = 0;
    int valuePerkC = 0;
    float destroyCamShake = 0;
    rs::Ref<rs::GameObject> destroyedEffectObj;
    // When off, the destroyed effect is spawned with a duration of -1 in place of
    // dObjActiveDuration.
    bool autoDestroyDObj = true;
    float dObjActiveDuration = 2;
    bool useDropManager = true;
    rs::Ref<rs::GameObject> dropObject;
    // A fraction from 0 to 1, read only when useDropManager is off and dropObject is set.
    float dropChance = 0.5f;
    // Copies of this unit appear at the place of death, on the same layer and in the same wave.
    rs::Ref<Unit> spawnUponDestroy;
    int spawnUponDestroyCount = 2;

    // True while the player is shielded by the last hit, so true means that the next hit is
    // blocked.
    bool PlayerHitReady = false;
    // Time left in the closed window, refilled from TimeStep; the two should start out equal.
    float TimeHitBack = 0.7f;
    float TimeStep = 0.7f;
    // Raised by the first duel-mode hit on an enemy; while it is up, CheckDuelAiDamage turns that
    // enemy's hits to 0.
    bool DuelAiHitBlock = false;
    float DuelAiHitTime = 1.6f;
    float DuelAiTimeStep = 1.6f;

    // Set as death begins and also by ClearUnit, so a unit removed without being killed counts as
    // destroyed too.
    bool destroyed = false;
    rs::Collider* thisCollider = nullptr;
    float spawnImmunity = 3;
    // Above 0, attacks and flat damage are ignored completely. The start value of -1 means no
    // immunity until InitSpawnImmunity is called.
    float immunityCounter = -1;
    rs::Ref<UnitAnimation> uAnimation;
    bool moved = false;
    // Negative means no wave.
    int waveID = -1;
    rs::Ref<rs::Component> spawner;  // a component implementing UnitSpawnerHook

    std::vector<std::shared_ptr<Effect>> effectList;
    // True while the effect routine runs; it prevents a second one.
    bool effCoroutine = false;
    // The combined result of effectList. Change the list and then rebuild this, as the next
    // rebuild overwrites direct edits.
    Effect activeEffect;

    RS_FIELDS(RS_F(prefabID), RS_F(instanceID), RS_F(icon), RS_F(unitName), RS_F(desp), RS_F(hostileUnit),
              RS_F(isPlayer), RS_F(MainMaterial), RS_F(isBoss), RS_F(level), RS_F(hitPointFull),
              RS_F(hitPoint), RS_F(startHitPointAtFull), RS_F(hpRegenRate), RS_F(hpRegenStagger),
              RS_F(hpRegenStaggerCounter), RS_F(energyFull), RS_F(energy), RS_F(energyRate),
              RS_F(startEnergyAtFull), RS_F(armorType), RS_F(anchorDown), RS_F(moveSpeed), RS_F(brakeRange),
              RS_F(rotateSpeed), RS_F(target), RS_F(enableRangeAttack), RS_F(shootObject),
              RS_F(shootPointList), RS_F(shootPointDelay), RS_F(turretObj), RS_F(smoothTurretRotation),
              RS_F(turretTrackingSpeed), RS_F(range), RS_F(cooldown), RS_F(currentCD), RS_F(attackStats),
              RS_F(enableContactAttack), RS_F(contactCooldown), RS_F(contactCurrentCD),
              RS_F(contactAttackStats), RS_F(valueCredits), RS_F(valueScore), RS_F(valueHitPoint),
              RS_F(valueEnergy), RS_F(valueExp), RS_F(valuePerkC), RS_F(destroyCamShake),
              RS_F(destroyedEffectObj), RS_F(autoDestroyDObj), RS_F(dObjActiveDuration), RS_F(useDropManager),
              RS_F(dropObject), RS_F(dropChance), RS_F(spawnUponDestroy), RS_F(spawnUponDestroyCount),
              RS_F(PlayerHitReady), RS_F(TimeHitBack), RS_F(TimeStep), RS_F(DuelAiHitBlock),
              RS_F(DuelAiHitTime), RS_F(DuelAiTimeStep), RS_F(destroyed), RS_F(spawnImmunity),
              RS_F(immunityCounter), RS_F(waveID), RS_F(spawner))

    // Overridable stats and steps.
    virtual float GetRange() const { return range; }
    // Takes negative values as damage over time, which can destroy the unit. Returns the room
    // below full before the change.
    virtual float GainHitPoint(float value);
    virtual float GainEnergy(float value);
    virtual float GetSpeedMultiplier() const { return activeEffect.speedMul; }
    // Null or inapplicable effects are refused with false.
    virtual bool ApplyEffect(std::shared_ptr<Effect> effect);
    virtual float GetFullHitPoint() const { return hitPointFull; }
    virtual float GetFullEnergy() const { return energyFull; }
    virtual float GetHitPointRegen() const { return hpRegenRate; }
    virtual float GetEnergyRegen() const { return energyRate; }
    // Null here; the kinds that are a player or an AI unit can override this and the next to spare
    // callers a cast.
    virtual UnitPlayer* GetUnitPlayer() { return nullptr; }
    virtual UnitAI* GetUnitAI() { return nullptr; }

    void SetDestroyCallback(DestroyCallback callback) { destroyCallbackList.push_back(std::move(callback)); }
    bool IsDestroyed() const { return destroyed; }
    rs::Collider* GetCollider() const { return thisCollider; }
    // Restarts the full time, even if some immunity is left.
    void InitSpawnImmunity() { immunityCounter = spawnImmunity; }
    void SetUnitAnimation(UnitAnimation* driver);
    void OverrideHitPoint(float value, _OverrideMode mode);
    bool IsStunned() const { return activeEffect.stun; }
    bool IsInvincible() const { return activeEffect.invincible; }
    void SetWaveID(rs::Component* unitSpawner, int id);
    UnitSpawnerHook* GetSpawner() const;
    // Makes a pooled unit hittable again; without it destroyed stays true and attacks return
    // early.
    void ResetSpawn();
    // Removes the unit without drops, rewards or death animation; Destroyed goes through those
    // first. Later calls in the same life do nothing.
    void ClearUnit(bool showDestroyEffect, float delay);
    bool IsBeingCleared() const { return clearing_; }
    void DestroyedEffect(const glm::vec3& position);
    void ClearAllEffect();
    // Writes into its argument, so pass a clone of lasting stats.
    AttackStats& ModifyAttackStatsToExistingEffect(AttackStats& stats) const;

    // Damage model.
    void ApplyAttack(const AttackInstance& attack);
    void ApplyDamage(float damage);
    // Ends like ApplyAttack but names no source player, so a kill made this way pays no rewards.
    void ApplyDamagev2(float damage, bool critical);
    float CheckNefDamage(float damage) const;
    float CheckDoubleDamage(float damage) const;
    float CheckDuelAiDamage(float damage);
    // Does not guarantee death: on the player layer a last-hit-point charge or a revive offer can
    // stop it, and the unit then stays undestroyed.
    void Destroyed(UnitPlayer* sourcePlayer);
    // The contact attack on target, at most once per contactCooldown; neither side may be destroyed.
    bool ApplyContactAttack(Unit& victim);

    bool IsOnPlayerLayer() const;
    bool IsOnEnemyLayer() const;
    // Regeneration, spawn immunity and the player's hit window over dt seconds.
    void UpdateVitals(float dt);
    // Flashes the body red and back to the colour it had.
    void FlashHit();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Stops the unit's own movement when it is destroyed (enemies stop their navigation).
    virtual void _Destroyed() {}

private:
    void FixBody();
    void UpdateActiveEffect();
    void StartEffectRoutine();
    rs::Routine EffectRoutine();
    rs::Routine UnspawnAfter(float delay);
    void ForgetEffects();
    void Register();
    rs::Routine RegisterNextFrame();
    void CountKill();
    void CloseHitWindow();
    bool HitWindowBlocks();
    float AdjustIncomingDamage(float damage);
    void TakeDamage(float damage, UnitPlayer* sourcePlayer);
    void ShowDamageNumber(float damage, bool critical, const glm::vec4& criticalColour,
                          float criticalScale) const;
    void ShowBlockedHit() const;
    void VibrateOnHit() const;
    void EndCutFlash();
    bool DestroyPlayerSide();
    void SpawnUnitsUponDestroy();
    void ExplodeOnDeath();
    void DropOnDestroy();
    void PayRewards(UnitPlayer* sourcePlayer) const;

    // Separates the first enable, where Start registers the unit, from later ones out of the pool.
    bool firstFrameDone_ = false;
    // Up from ClearUnit until the next enable or ResetSpawn. It differs from destroyed, which
    // Destroyed raises earlier, before the drops and rewards.
    bool clearing_ = false;
    // Kept and restarted on every damaging hit, so a hit makes no new tween.
    std::shared_ptr<rs::PropertyTween<glm::vec4>> hitFlash_;
    glm::vec4 flashBase_{1.0f};  // the body's colour when the last flash began
};

}  // namespace Corvex
