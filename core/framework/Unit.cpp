/*
 * Runs a unit's life from pool to pool. Damage enters through ApplyAttack, which rolls it and
 * applies armour, or through ApplyDamage and ApplyDamagev2, which take a flat amount; both paths
 * adjust it by layer, lower hitPoint and call Destroyed at zero. Destroyed settles second chances,
 * spawns, drops and rewards, then ClearUnit tells the listeners and returns the object to the
 * pool. The flag destroyed stops further hits, and clearing_ makes clearing happen once per life.
 * Since objects are reused, OnEnable and ResetSpawn undo what the last life left.
 */
#include "core/framework/Unit.h"

#include <algorithm>
#include <string>

#include "core/framework/Arx.h"
#include "core/framework/DamageTable.h"
#include "core/framework/GameControl.h"
#include "core/framework/TextOverlay.h"
#include "core/framework/UnitAnimation.h"
#include "core/framework/UnitPlayer.h"
#include "core/framework/UnitTracker.h"
#include "core/framework/ads/GameAdsComtrol.h"
#include "core/framework/db/Effect_DB.h"
#include "core/framework/hooks/BoxDropHook.h"
#include "core/framework/hooks/DropManagerHook.h"
#include "core/framework/hooks/ExpOrbSpawnerHook.h"
#include "core/framework/hooks/HookSlot.h"
#include "core/framework/hooks/RunControllerHook.h"
#include "core/framework/hooks/RunRequestHook.h"
#include "core/framework/hooks/UnitSpawnerHook.h"
#include "core/services/MyEventManager.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/data/DeviceInfo.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/MathUtil.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "platform/tween/Tweens.h"

namespace Corvex {

RS_REGISTER_COMPONENT(Unit);

namespace {

constexpr int kKillsPerHeal = 100;
constexpr int kKillsPerBigTally = 200;
constexpr float kChallengeDropPercent = 20;  // of a draw in 0..99, so 21 in 100 kills drop
constexpr glm::vec4 kCriticalAttackColour{1.0f, 0.9f, 0.9f, 1.0f};
constexpr float kCriticalAttackScale = 1.5f;
constexpr glm::vec4 kCriticalSkillColour{1.0f, 0.1f, 0.1f, 1.5f};
constexpr glm::vec4 kBlockedHitColour{1.0f, 0.99f, 0.1f, 1.5f};
constexpr float kHitFlashSeconds = 0.1f;

RunControllerHook& RunController() {
    return HookSlot<RunControllerHook>::Get();
}

// Can be null, so callers test the pointer before asking about an offer.
GameAdsComtrol* AdOffers() {
    return GameAdsComtrol::Instance.get();
}

bool InPlayMode(int mode) {
    const RunRequestHook& request = HookSlot<RunRequestHook>::Get();
    return request.Exists() && request.PlayMode() == mode;
}

// Gives a fresh copy on each call, so the countdown of one unit's effect does not run down
// another's. Null when the lookup yields nothing, which ApplyEffect accepts.
std::shared_ptr<Effect> CloneEffect(int effectIndex) {
    std::optional<Effect> effect = Effect_DB::CloneItem(effectIndex);
    return effect ? std::make_shared<Effect>(std::move(*effect)) : nullptr;
}

std::string WholeNumber(float value) {
    return std::to_string(rs::Math::RoundToInt(value));
}

}  // namespace

// ---- Lifecycle --------------------------------------------------------------------------------

void Unit::Awake() {
    thisT = transform();
    thisObj = gameObject();
    // With the flag off, the configured hitPoint is kept unclamped; energy is forced into
    // 0..energyFull in the same case.
    if (startHitPointAtFull) {
        hitPoint = hitPointFull;
    }
    energy = startEnergyAtFull ? energyFull : std::clamp(energy, 0.0f, energyFull);
    currentCD = 0;
    thisCollider = GetComponent<rs::Collider>();
    FixBody();
    attackStats.Init();
    contactAttackStats.Init();
    if (shootObject) {
        ObjectPoolManager::New(shootObject.get(), 2);
    }
    if (destroyedEffectObj) {
        ObjectPoolManager::New(destroyedEffectObj.get(), 2);
    }
}

// An anchored unit is frozen and loses its speeds even when it has no rigidbody. A mobile one
// keeps its height and is not turned by physics.
void Unit::FixBody() {
    rs::Rigidbody* body = GetComponent<rs::Rigidbody>();
    if (anchorDown) {
        if (body) {
            body->constraints = rs::kFreezeAll;
            body->isKinematic = true;
        }
        moveSpeed = 0;
        rotateSpeed = 0;
    } else if (body) {
        body->constraints = rs::kFreezePositionY | rs::kFreezeRotation;
    }
}

void Unit::OnEnable() {
    // Only the clearing flag is reset here; destroyed stays as it was until ResetSpawn.
    clearing_ = false;
    // The first enable skips this branch because Start registers the unit then, after giving it
    // its instanceID.
    if (firstFrameDone_) {
        // Handed out again by the pool: a fresh life with no effects, registered again on its
        // next frame as on its first, once its spawner has set it up.
        ForgetEffects();
        EndCutFlash();
        StartRoutine(RegisterNextFrame());
    }
}

rs::Routine Unit::RegisterNextFrame() {
    co_await rs::NextFrame{};
    // The unit can be cleared during the frame it waited, and must not become a target then.
    if (!clearing_) {
        Register();
    }
}

void Unit::Start() {
    // Drawn once per object, so a unit handed out again by the pool keeps its number.
    instanceID = GameControl::GetUnitInstanceID();
    firstFrameDone_ = true;
    if (!clearing_) {
        Register();  // cleared before its first frame: no target while it fades out
    }
}

// Only hostile units enter the tracker, but Arx hears of each unit that registers.
void Unit::Register() {
    if (hostileUnit) {
        UnitTracker::AddUnit(this);
    }
    Arx::NewUnit(this);
}

void Unit::Update() {
    UpdateVitals(rs::Time::deltaTime());
}

void Unit::OnDisable() {
    // Deactivation ended the effect routine; an inactive unit is no target.
    effCoroutine = false;
    // Often the second removal, since ClearUnit has already taken a hostile unit out, and units
    // that are not hostile were never added by Register.
    UnitTracker::RemoveUnit(this);
}

void Unit::OnDestroy() {
    UnitTracker::RemoveUnit(this);
}

// Advances the timers that depend on dt. Regeneration reads the virtual getters, so a derived
// unit's bonuses count without changes here.
void Unit::UpdateVitals(float dt) {
    const float fullEnergy = GetFullEnergy();
    const float energyRegen = GetEnergyRegen();
    if (energy < fullEnergy && energyRegen > 0) {
        energy = std::clamp(energy + energyRegen * dt, 0.0f, fullEnergy);
    }
    hpRegenStaggerCounter -= dt;
    const float hitPointRegen = GetHitPointRegen();
    // Damage sets the counter to hpRegenStagger. With the default of 5, healing resumes once five
    // seconds pass without another hit; the counter then simply runs on below zero.
    if (hpRegenStaggerCounter <= 0 && hitPointRegen > 0) {
        hitPoint = std::min(GetFullHitPoint(), hitPoint + hitPointRegen * dt);
    }
    if (immunityCounter > 0) {
        immunityCounter -= dt;
    }
    // While PlayerHitReady is true the hit window is closed. When the time is up it opens again
    // and TimeHitBack is refilled for the next closing.
    if (PlayerHitReady) {
        TimeHitBack -= dt;
        if (TimeHitBack <= 0) {
            PlayerHitReady = false;
            TimeHitBack = TimeStep;
        }
    }
}

// ---- Hit points, energy and effects -----------------------------------------------------------

float Unit::GainHitPoint(float value) {
    // The result is the room before the change, not the amount gained: at 8 of 10 points, a gain
    // of 5 stops at 10 and returns 2, and a gain of 1 also returns 2. A negative value is always
    // below a positive room, so it is taken off in full.
    const float room = GetFullHitPoint() - hitPoint;
    hitPoint += std::min(value, room);
    if (value < 0) {
        hpRegenStaggerCounter = hpRegenStagger;
        if (IsOnPlayerLayer()) {
            Arx::PlayerDamaged(value);
        }
    }
    if (hitPoint <= 0) {
        // Loss by this route has no source player, so a death here pays no rewards.
        Destroyed(nullptr);
    }
    return room;
}

// Capped at full like hit points, and likewise returns the earlier room; a negative value has no
// floor here.
float Unit::GainEnergy(float value) {
    const float room = GetFullEnergy() - energy;
    energy += std::min(value, room);
    return room;
}

// Returns true only when the effect was added. A hitChance of 0.3 lets about 30 in 100 through.
// The totals are rebuilt at once, so a stun counts before the routine has taken its next step.
bool Unit::ApplyEffect(std::shared_ptr<Effect> effect) {
    if (!effect || !effect->Applicable()) {
        return false;
    }
    if (rs::Random::Value() > effect->hitChance) {
        return false;
    }
    effectList.push_back(std::move(effect));
    UpdateActiveEffect();
    if (!effCoroutine) {
        StartEffectRoutine();
    }
    return true;
}

// Routines are started only on an active object. If the unit is inactive, effCoroutine stays false
// and a later ApplyEffect tries again.
void Unit::StartEffectRoutine() {
    if (gameObject()->activeInHierarchy()) {
        effCoroutine = static_cast<bool>(StartRoutine(EffectRoutine()));
    }
}

// Rebuilds the totals from nothing instead of undoing single effects, so removal leaves no
// rounding drift and a multiplier of 0 needs no division. Restores add up, flags combine by or,
// and multipliers multiply: speedMul 0.5 and 0.8 give 0.4.
void Unit::UpdateActiveEffect() {
    Effect combined;  // a new effect is neutral
    for (const std::shared_ptr<Effect>& effect : effectList) {
        combined.restoreHitPoint += effect->restoreHitPoint;
        combined.restoreEnergy += effect->restoreEnergy;
        combined.stun = combined.stun || effect->stun;
        combined.invincible = combined.invincible || effect->invincible;
        combined.speedMul *= effect->speedMul;
        combined.damageMul *= effect->damageMul;
        combined.critChanceMul *= effect->critChanceMul;
        combined.critMultiplierMul *= effect->critMultiplierMul;
    }
    activeEffect = combined;
}

// One routine serves the whole effect list. It keeps looping when the list is empty and ends with
// the object's deactivation, so effCoroutine must stay true while it runs or ApplyEffect would
// start a second one and double the restores.
rs::Routine Unit::EffectRoutine() {
    while (true) {
        const float dt = rs::Time::deltaTime();
        // Restores are rates per second and are applied before durations are cut, so an effect
        // still counts in the frame in which it runs out.
        if (activeEffect.restoreHitPoint != 0) {
            GainHitPoint(activeEffect.restoreHitPoint * dt);
        }
        if (activeEffect.restoreEnergy != 0) {
            GainEnergy(activeEffect.restoreEnergy * dt);
        }
        bool anyRemoved = false;
        // The index advances only when nothing was erased, because erasing moves the next effect
        // into the current slot.
        for (size_t i = 0; i < effectList.size();) {
            Effect& effect = *effectList[i];
            effect.duration -= dt;
            if (effect.duration <= 0) {
                // The effect is shared, so other holders learn from this flag that it has ended.
                effect.expired = true;
                effectList.erase(effectList.begin() + static_cast<std::ptrdiff_t>(i));
                anyRemoved = true;
            } else {
                ++i;
            }
        }
        if (anyRemoved) {
            UpdateActiveEffect();
        }
        co_await rs::NextFrame{};
    }
}

void Unit::ClearAllEffect() {
    for (const std::shared_ptr<Effect>& effect : effectList) {
        effect->expired = true;
    }
    effectList.clear();
    UpdateActiveEffect();
}

// For a new life: the old routine died with the deactivation, so the flag has to drop or no
// routine would start for the next effect.
void Unit::ForgetEffects() {
    ClearAllEffect();
    effCoroutine = false;
}

// Changes the stats passed in and returns the same object. Callers pass a copy, as repeated calls
// on lasting stats would compound: damageMul 1.5 applied twice gives 2.25.
AttackStats& Unit::ModifyAttackStatsToExistingEffect(AttackStats& stats) const {
    stats.damageMin *= activeEffect.damageMul;
    stats.damageMax *= activeEffect.damageMul;
    stats.critChance *= activeEffect.critChanceMul;
    stats.critMultiplier *= activeEffect.critMultiplierMul;
    return stats;
}

// ---- Small operations -------------------------------------------------------------------------

void Unit::SetUnitAnimation(UnitAnimation* driver) {
    uAnimation = driver;
}

// Refills the unit as well. From a full value of 10, a value of 2 gives 2 with Replace, 12 with
// Addition and 20 with Multiply.
void Unit::OverrideHitPoint(float value, _OverrideMode mode) {
    switch (mode) {
        case _OverrideMode::Replace:
            hitPointFull = value;
            break;
        case _OverrideMode::Addition:
            hitPointFull += value;
            break;
        case _OverrideMode::Multiply:
            hitPointFull *= value;
            break;
    }
    hitPoint = hitPointFull;
}

void Unit::SetWaveID(rs::Component* unitSpawner, int id) {
    spawner = unitSpawner;
    waveID = id;
}

// Null when there is no spawner or when the stored component does not implement the hook.
UnitSpawnerHook* Unit::GetSpawner() const {
    return dynamic_cast<UnitSpawnerHook*>(spawner.get());
}

void Unit::ResetSpawn() {
    destroyed = false;
    clearing_ = false;
}

bool Unit::IsOnPlayerLayer() const {
    return gameObject()->layer() == Arx::GetLayerPlayer();
}

bool Unit::IsOnEnemyLayer() const {
    return gameObject()->layer() == Arx::GetLayerAIUnit();
}

void Unit::DestroyedEffect(const glm::vec3& position) {
    if (!destroyedEffectObj) {
        return;
    }
    const float activeDuration = autoDestroyDObj ? dObjActiveDuration : -1;
    ObjectPoolManager::Spawn(destroyedEffectObj.get(), position, transform()->rotation(), activeDuration);
}

// ---- Clearing ---------------------------------------------------------------------------------

void Unit::ClearUnit(bool showDestroyEffect, float delay) {
    if (clearing_) {
        return;  // already on its way back to the pool: counted once
    }
    // Both flags go up before anything is notified, so a callback that clears or hits this unit
    // again gets an early return.
    clearing_ = true;
    destroyed = true;
    // A negative waveID means the unit belongs to no wave, and no wave is told.
    if (UnitSpawnerHook* unitSpawner = GetSpawner(); unitSpawner && waveID >= 0) {
        unitSpawner->UnitCleared(waveID);
    }
    if (hostileUnit) {
        UnitTracker::RemoveUnit(this);
        GameControl::UnitDestroyed(this);
    }
    for (const std::shared_ptr<Effect>& effect : effectList) {
        effect->expired = true;
    }
    // Walks a copy, since a callback may add to destroyCallbackList and so invalidate the
    // iteration.
    for (const DestroyCallback& callback : std::vector<DestroyCallback>(destroyCallbackList)) {
        callback();
    }
    if (hostileUnit) {
        MyEventManager::OnKillEnemy(this);
        CountKill();
    }
    if (showDestroyEffect) {
        DestroyedEffect(transform()->position() + glm::vec3(0, 0.1f, 0));
    }
    // The wait needs an active object to run on; an inactive unit goes back to the pool
    // immediately, whatever the delay.
    if (delay > 0 && gameObject()->activeInHierarchy()) {
        StartRoutine(UnspawnAfter(delay));
    } else {
        ObjectPoolManager::Unspawn(gameObject());
    }
}

rs::Routine Unit::UnspawnAfter(float delay) {
    co_await rs::WaitForSeconds{delay};
    ObjectPoolManager::Unspawn(gameObject());
}

// The tally holds references, so the additions write straight into the run's counters. No tally
// means nothing to count.
void Unit::CountKill() {
    RunControllerHook& run = RunController();
    const std::optional<KillTallyRefs> tally = run.KillTally();
    if (!tally) {
        return;
    }
    tally->TotalKillNum += 1;
    run.InitGameHUD();
    tally->CountTo100 += 1;
    tally->CountTo200 += 1;
    // The 100 and 200 counters run separately: kill 200 completes the second round of the first
    // and the first round of the other. The counter restarts even if there is no player to heal.
    if (tally->CountTo100 >= kKillsPerHeal) {
        if (UnitPlayer* player = GameControl::GetPlayer()) {
            player->GainHitPoint(player->hitPointBase * run.Item_HEAL100KIll10());
        }
        tally->CountTo100 = 0;
        tally->Kill100Time += 1;
    }
    if (tally->CountTo200 >= kKillsPerBigTally) {
        tally->CountTo200 = 0;
        tally->Kill200Time += 1;
    }
}

// ---- Damage -----------------------------------------------------------------------------------

void Unit::CloseHitWindow() {
    // Closed means that further hits are turned to 0 until UpdateVitals has counted TimeStep
    // seconds down.
    PlayerHitReady = true;
    TimeHitBack = TimeStep;
}

// Asking has a side effect: the first hit passes and closes the window behind it. Call it once per
// hit, or the second call would block the very hit that the first let through.
bool Unit::HitWindowBlocks() {
    if (PlayerHitReady) {
        return true;
    }
    CloseHitWindow();
    return false;
}

void Unit::VibrateOnHit() const {
    if (RunController().IsRung()) {
        rs::DeviceInfo::Vibrate();
    }
}

void Unit::ShowDamageNumber(float damage, bool critical, const glm::vec4& criticalColour,
                            float criticalScale) const {
    // Rises 0.5 to 1.5 above the unit, so numbers from quick hits overlap less.
    const glm::vec3 at = transform()->position() + glm::vec3(0, rs::Random::Value() + 0.5f, 0);
    if (critical) {
        // The temporary is enough, because its constructor raises the event before it is gone.
        TextOverlay(at, WholeNumber(damage), criticalColour, criticalScale);
    } else {
        TextOverlay(at, WholeNumber(damage));
    }
}

void Unit::ShowBlockedHit() const {
    const glm::vec3 at = transform()->position() + glm::vec3(0, rs::Random::Value() + 0.5f, 0);
    TextOverlay(at, "0", kBlockedHitColour, 1);
}

void Unit::FlashHit() {
    rs::MeshRenderer* renderer = MainMaterial.get();
    if (!renderer) {
        return;
    }
    // A flash still under way has to be undone first, otherwise flashBase_ would record a half-red
    // tint as the body's own colour.
    EndCutFlash();
    rs::Tweens::Kill(renderer, true);
    flashBase_ = renderer->material.color;
    // Keeps the current alpha, so a translucent body does not turn opaque.
    const glm::vec4 red(1, 0, 0, renderer->material.color.a);
    // The kept tween is bound to one renderer; if MainMaterial has changed, a new one is built.
    if (hitFlash_ && hitFlash_->target() == renderer) {
        hitFlash_->Restart(red);
        return;
    }
    auto& flash = rs::Tweens::Color(renderer, red, kHitFlashSeconds);
    // Two yoyo loops are one run to red and one back, 0.2 seconds in all.
    flash.SetLoops(2, rs::LoopType::Yoyo);
    hitFlash_ = std::static_pointer_cast<rs::PropertyTween<glm::vec4>>(flash.shared_from_this());
}

// A flash ended before its end (its body hidden mid-way, or the unit pooled) leaves its tint:
// the body takes back the colour the flash began from.
void Unit::EndCutFlash() {
    rs::MeshRenderer* renderer = MainMaterial.get();
    if (!hitFlash_ || hitFlash_->completed() || renderer == nullptr || hitFlash_->target() != renderer) {
        return;
    }
    hitFlash_->Kill();
    renderer->material.color = flashBase_;
}

void Unit::ApplyAttack(const AttackInstance& attack) {
    if (destroyed || immunityCounter > 0) {
        return;
    }
    if (activeEffect.invincible) {
        rs::DevLog().info("Immuned");
        return;
    }
    const AttackStats& stats = attack.aStats;
    float damage = rs::Random::Range(stats.damageMin, stats.damageMax);
    if (attack.isAOE && stats.diminishingAOE) {
        // Falls off in a straight line: radius 4 and distance 1 leave 0.75 of the damage, and the
        // edge or beyond leaves 0. A radius of 0 is kept out of the division and also gives 0.
        const float falloff = stats.aoeRadius > 0 ? 1 - attack.aoeDistance / stats.aoeRadius : 0;
        damage *= std::clamp(falloff, 0.0f, 1.0f);
    }
    const bool critical = rs::Random::Value() < stats.critChance;
    if (critical) {
        damage *= stats.critMultiplier;
    }
    // Armour comes after the critical multiplier. A roll of 10 with multiplier 2 and modifier 0.5
    // ends at 10.
    damage *= DamageTable::GetModifier(armorType, stats.damageType);

    const bool onPlayerLayer = IsOnPlayerLayer();
    if (onPlayerLayer) {
        // The window is asked before the immortality checks, so a hit that those cancel still
        // closes it.
        if (HitWindowBlocks()) {
            damage = 0;
        }
        const RunControllerHook& run = RunController();
        if (run.ImotalHoisinh()) {
            damage = 0;
            ShowBlockedHit();
        }
        if (run.ImotalStatus()) {
            damage = 0;
            ShowBlockedHit();
        }
        VibrateOnHit();
        damage = CheckNefDamage(damage);
    } else {
        damage = CheckDoubleDamage(damage);
    }
    // Runs after the layer's own adjustments and can still cancel the hit on an enemy in duel
    // mode.
    damage = CheckDuelAiDamage(damage);

    if (damage > 0) {
        ShowDamageNumber(damage, critical, kCriticalAttackColour, kCriticalAttackScale);
        // Only critical hits from the player's side on units off the player layer count towards
        // the run's tally.
        if (critical && attack.IsFromPlayerSide() && !onPlayerLayer) {
            RunController().AddCritTime();
        }
        if (onPlayerLayer) {
            Arx::PlayerDamaged(damage);
        }
        if (IsOnEnemyLayer() && !destroyed) {
            FlashHit();
        }
        if (BoxDropHook* boxDrop = GetComponent<BoxDropHook>()) {
            boxDrop->SpawnDropObj();
        }
        // Last of the damage steps, because a lethal hit can return the object to the pool within
        // this call; number, flash and box drop need it still in place.
        TakeDamage(damage, attack.GetSrcPlayer());
    }
    // Needs a surviving unit, but not a damaging hit: damage of 0 also gets here. A negative
    // effectIdx means the attack carries no effect.
    if (hitPoint > 0 && stats.effectIdx >= 0 && !destroyed) {
        ApplyEffect(CloneEffect(stats.effectIdx));
    }
}

void Unit::TakeDamage(float damage, UnitPlayer* sourcePlayer) {
    hpRegenStaggerCounter = hpRegenStagger;
    hitPoint -= damage;
    if (hitPoint <= 0) {
        Destroyed(sourcePlayer);
    } else if (UnitAnimation* animation = uAnimation.get()) {
        animation->Hit();
    }
}

// The flat counterpart to the adjustments in ApplyAttack. It changes state through the hit window
// and the duel check, so it must run once per hit.
float Unit::AdjustIncomingDamage(float damage) {
    damage = std::max(0.0f, damage);  // a flat hit never heals
    if (IsOnPlayerLayer()) {
        if (HitWindowBlocks()) {
            damage = 0;
        }
        VibrateOnHit();
        damage = CheckNefDamage(damage);
    } else {
        damage = CheckDoubleDamage(damage);
    }
    return CheckDuelAiDamage(damage);
}

void Unit::ApplyDamage(float damage) {
    ApplyDamagev2(damage, false);
}

// The caller supplies the final amount: critical does not multiply it and affects just the
// number's look and the critical tally. Armour is not consulted.
void Unit::ApplyDamagev2(float damage, bool critical) {
    if (destroyed || immunityCounter > 0) {
        return;
    }
    // Set before the adjustment, so a flat hit reduced to 0 still delays regeneration, whereas
    // ApplyAttack delays it only through TakeDamage.
    hpRegenStaggerCounter = hpRegenStagger;
    const float dealt = AdjustIncomingDamage(damage);
    if (dealt <= 0) {
        return;
    }
    const bool onPlayerLayer = IsOnPlayerLayer();
    ShowDamageNumber(dealt, critical, kCriticalSkillColour, 1);
    if (critical && !onPlayerLayer) {
        RunController().AddCritTime();
    }
    if (onPlayerLayer) {
        Arx::PlayerDamaged(dealt);
    }
    hitPoint -= dealt;
    if (hitPoint <= 0) {
        Destroyed(nullptr);
    } else if (UnitAnimation* animation = uAnimation.get()) {
        animation->Hit();
    }
}

// The two reductions stack by multiplication: 10 damage with a reduction of 0.2 becomes 8, and an
// active shield then makes it 4.
float Unit::CheckNefDamage(float damage) const {
    if (damage <= 0 || destroyed) {
        return damage;
    }
    const float reduction = RunController().Skill_Buff_NefDmg();
    if (reduction > 0 && IsOnPlayerLayer()) {
        damage -= reduction * damage;
    }
    if (const GameAdsComtrol* offers = AdOffers(); offers && offers->DamageShieldActive()) {
        damage *= 0.5f;
    }
    return damage;
}

// Used for units off the player layer, so the offer doubles what they take and not what the player
// takes.
float Unit::CheckDoubleDamage(float damage) const {
    const GameAdsComtrol* offers = AdOffers();
    if (damage > 0 && !destroyed && offers && offers->DoubleDamageActive()) {
        return 2 * damage;
    }
    return damage;
}

// Lets the hit that finds DuelAiHitBlock down through and raises the flag; hits that find it up
// become 0. Other modes and layers pass unchanged.
float Unit::CheckDuelAiDamage(float damage) {
    if (!IsOnEnemyLayer() || !InPlayMode(RunRequestHook::kDuelMode)) {
        return damage;
    }
    if (DuelAiHitBlock) {
        return 0;
    }
    DuelAiHitBlock = true;
    return damage;
}

bool Unit::ApplyContactAttack(Unit& victim) {
    if (destroyed || victim.destroyed || !enableContactAttack || contactCurrentCD > 0) {
        return false;
    }
    if (UnitAnimation* animation = uAnimation.get()) {
        animation->AttackMelee();
    }
    contactCurrentCD = contactCooldown;
    // Works on a clone, so this unit's active multipliers do not pile up in contactAttackStats
    // with each contact.
    AttackStats stats = contactAttackStats.Clone();
    victim.ApplyAttack(AttackInstance(this, ModifyAttackStatsToExistingEffect(stats)));
    return true;
}

// ---- Destruction ------------------------------------------------------------------------------

bool Unit::DestroyPlayerSide() {
    RunControllerHook& run = RunController();
    // A last-hit-point charge is spent here: the unit stays at 1 point with the hit window closed,
    // so hits landing in the same moment cannot finish it.
    if (run.IsLastHp()) {
        CloseHitWindow();
        hitPoint = 1;
        run.SetIsLastHp(false);
        rs::DevLog().info("active LastHp");
        return false;
    }
    rs::Time::SetTimeScale(0);
    // The game already stands still at this point. An offered revive returns false, which leaves
    // destroyed unset and the unit uncleared.
    if (run.OfferRevive()) {
        return false;
    }
    rs::DevLog().info("Player Dead.");
    MyEventManager::OnWinLose(false);
    return true;
}

void Unit::Destroyed(UnitPlayer* sourcePlayer) {
    if (destroyed) {
        return;  // a second lethal hit neither ends the run again nor pays again
    }
    if (IsOnPlayerLayer() && !DestroyPlayerSide()) {
        return;
    }
    if (!sourcePlayer) {
        rs::DevLog().warn("unit destroyed by not source player has been detected");
    }
    // Raised before the steps below, so a lethal hit that they cause on this unit returns at the
    // top.
    destroyed = true;
    // Must precede ClearUnit: the copies join the wave before the spawner is told that this unit
    // is cleared.
    SpawnUnitsUponDestroy();
    if (IsOnEnemyLayer()) {
        ExplodeOnDeath();
    }
    DropOnDestroy();
    PayRewards(sourcePlayer);
    _Destroyed();
    Arx::CameraShake(destroyCamShake);
    // The driver's return value is the time the object remains before it is unspawned; without a
    // driver it goes at once.
    const float delay = uAnimation ? uAnimation->Destroyed() : 0;
    ClearUnit(true, delay);
}

void Unit::SpawnUnitsUponDestroy() {
    Unit* copyTemplate = spawnUponDestroy.get();
    if (!copyTemplate) {
        return;
    }
    UnitSpawnerHook* unitSpawner = GetSpawner();
    for (int i = 0; i < spawnUponDestroyCount; ++i) {
        rs::GameObject* copy = ObjectPoolManager::Spawn(copyTemplate->gameObject(), transform()->position(),
                                                        transform()->rotation(), -1);
        Unit* unit = copy ? copy->GetComponent<Unit>() : nullptr;
        if (!unit) {
            continue;
        }
        // The layer decides the damage rules, so the copies take over this unit's side.
        copy->SetLayer(gameObject()->layer());
        if (waveID >= 0) {
            // The id is set before the spawner receives the unit, so it can already be read there.
            unit->SetWaveID(spawner.get(), waveID);
            if (unitSpawner) {
                unitSpawner->AddUnitToWave(unit);
            }
        } else if (unitSpawner) {
            unitSpawner->AddUnit(unit);
        }
    }
}

void Unit::ExplodeOnDeath() {
    const RunControllerHook& run = RunController();
    const int roll = rs::Random::Range(0, 1000);
    const float chance = run.Item_EXPLOTIONDEAD();
    // Chance is a fraction: 0.05 is compared as 50 with a roll from 0 to 999. The test for a
    // positive chance is needed because a roll of 0 would otherwise pass with chance 0.
    if (chance > 0 && chance * 1000 >= static_cast<float>(roll)) {
        if (rs::GameObject* explosion = run.ExplosionDeadPrefab()) {
            ObjectPoolManager::Spawn(explosion, transform()->position(), glm::quat(1, 0, 0, 0), -1);
        }
    }
}

void Unit::DropOnDestroy() {
    // With the drop manager in use, dropObject and dropChance are not looked at.
    if (useDropManager) {
        HookSlot<DropManagerHook>::Get().UnitDestroyed(transform()->position());
        return;
    }
    if (!dropObject || rs::Random::Value() >= dropChance) {
        return;
    }
    const bool challengeLimited = InPlayMode(RunRequestHook::kChallenge1Mode);
    if (challengeLimited && static_cast<float>(rs::Random::Range(0, 100)) > kChallengeDropPercent) {
        return;
    }
    ExpOrbSpawnerHook& orbs = HookSlot<ExpOrbSpawnerHook>::Get();
    if (orbs.Exists()) {
        orbs.AddExp(dropObject.get(), transform()->position());
    }
}

// Only a known source player is paid; deaths through flat damage or draining effects arrive with
// null and give nothing, score included.
void Unit::PayRewards(UnitPlayer* sourcePlayer) const {
    if (!sourcePlayer) {
        return;
    }
    if (valueScore > 0) {
        GameControl::GainScore(valueScore);
    }
    if (valuePerkC > 0) {
        sourcePlayer->GainPerkCurrency(valuePerkC);
    }
    if (valueExp > 0) {
        sourcePlayer->GainExp(valueExp);
    }
    if (valueHitPoint > 0) {
        sourcePlayer->GainHitPoint(static_cast<float>(valueHitPoint));
    }
    if (valueEnergy > 0) {
        sourcePlayer->GainEnergy(static_cast<float>(valueEnergy));
    }
}

}  // namespace Corvex
