/*
 * Runs one enemy. Each Update takes the player as target, counts the cooldowns down and hands the
 * distance to the current behaviour, which aims, shoots and moves in that order. Movement goes to
 * the navigation agent if there is one; otherwise the unit steers itself, and pause and side-step
 * routines may interrupt it. Volleys run as routines that outlast the frame, so they look at the
 * destroyed flag and the target again when they fire. Update and the routines share plain flags
 * and timers such as stopping, evading and currentCD.
 */
#include "core/framework/UnitAI.h"

#include <algorithm>

#include "core/framework/Arx.h"
#include "core/framework/GameControl.h"
#include "core/framework/ShootObject.h"
#include "core/framework/UnitAnimation.h"
#include "core/framework/UnitPlayer.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Collision.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/MathUtil.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"

namespace Corvex {

RS_REGISTER_COMPONENT(UnitAI);

namespace {

constexpr float kTurretRestRangeFactor = 1.25f;  // beyond this share of its range the turret rests
constexpr float kTurretBodyTurnAngle = 90;       // a unit with a turret turns its body only beyond this
constexpr float kDriveAngleOffset = 45;
constexpr float kSideStepStop = 2;
constexpr float kDuelHitWindow = 0.6f;
const glm::quat kIdentity(1, 0, 0, 0);

glm::quat FlatLook(const glm::vec3& from, const glm::vec3& to, const glm::quat& fallback) {
    glm::vec3 direction = to - from;
    direction.y = 0;
    return glm::length(direction) > 0 ? rs::Math::LookRotation(direction) : fallback;
}

}  // namespace

// ---- Lifecycle --------------------------------------------------------------------------------

void UnitAI::Awake() {
    Unit::Awake();
    gameObject()->SetLayer(Arx::GetLayerAIUnit());
    hostileUnit = true;
    // Random first delays spread the opening shots of units that appear together; with
    // firstAttackDelay 2 the first shot comes due after 0 to 2 seconds.
    currentCD = randFirstAttackDelay ? rs::Random::Range(0.0f, firstAttackDelay) : firstAttackDelay;
    SetUpRangeAttack();
    agent = GetComponent<rs::NavMeshAgent>();
    if (agent != nullptr) {
        agent->stoppingDistance = brakeRange;
        agent->speed = moveSpeed;
    }
    evadeCD = evadeCooldown;
    stopCD = stopCooldown;
}

void UnitAI::SetUpRangeAttack() {
    if (!enableRangeAttack) {
        return;
    }
    if (shootPointList.empty()) {
        shootPointList.emplace_back(transform());
    }
    if (!shootObject) {
        rs::DevLog().warn("shoot object unassigned for range attack unit, attack disabled");
        enableRangeAttack = false;
    }
}

void UnitAI::Start() {
    Unit::Start();
    DuelAiHitBlock = false;
    DuelAiHitTime = kDuelHitWindow;
    DuelAiTimeStep = kDuelHitWindow;
}

void UnitAI::Update() {
    // A stun also stops the clocks: neither the cooldowns nor the duel window advance until it is
    // over.
    if (GameControl::IsGameOver() || destroyed || IsStunned()) {
        return;
    }
    UnitPlayer* player = GameControl::GetPlayer();
    target = player != nullptr && player->gameObject()->activeInHierarchy() ? player : nullptr;
    const float dt = rs::Time::deltaTime();
    currentCD -= dt;
    contactCurrentCD -= dt;
    // Periodic fire runs before the target check and passes distance 0, which clears the range
    // test, so the unit shoots even with nobody to aim at.
    if (shootPeriodically) {
        ShootTarget(0);
    }
    if (!target) {
        ResetTurret();
        return;
    }
    FollowBehaviour(glm::distance(transform()->position(), target->transform()->position()));
    TickDuelWindow(dt);
}

// StandGuard has a gap between its two limits: with aggroRange 20 it wakes at 20 or less and gives
// up beyond 40, so a player hovering near 20 does not flip it on and off. Aggressive_Trigger turns
// into Aggressive once, and nothing here turns it back.
void UnitAI::FollowBehaviour(float distance) {
    switch (behaviour) {
        case _Behaviour::StandGuard:
            if (guardTriggered) {
                EngageHostile(distance);
                if (distance > 2 * aggroRange) {
                    guardTriggered = false;
                    // Must follow EngageHostile, whose ChaseTarget has just given the agent a
                    // speed and a destination.
                    StopNavMeshAgent();
                }
            } else if (distance <= aggroRange) {
                guardTriggered = true;  // engages from the next frame
            }
            break;
        case _Behaviour::Aggressive:
            EngageHostile(distance);
            break;
        case _Behaviour::Aggressive_Trigger:
            if (distance <= aggroRange) {
                behaviour = _Behaviour::Aggressive;
            }
            break;
        case _Behaviour::Passive:
            break;
    }
}

void UnitAI::TickDuelWindow(float dt) {
    if (!DuelAiHitBlock) {
        return;
    }
    DuelAiHitTime -= dt;
    if (DuelAiHitTime <= 0) {
        DuelAiHitBlock = false;
        DuelAiHitTime = DuelAiTimeStep;
    }
}

void UnitAI::LateUpdate() {
    moved = false;
}

void UnitAI::_Destroyed() {
    StopNavMeshAgent();
}

// The unit's own position as destination leaves the agent nowhere to go. ChaseTarget sets the
// speed again on each call, so the stop is not permanent.
void UnitAI::StopNavMeshAgent() {
    if (agent == nullptr || !agent->isActiveAndEnabled()) {
        return;
    }
    agent->speed = 0;
    agent->SetVelocity(glm::vec3(0.0f));
    agent->SetDestination(transform()->position());
}

// ---- Engaging ---------------------------------------------------------------------------------

void UnitAI::EngageHostile(float distance) {
    AimAtTarget(distance);
    ShootTarget(distance);
    // Pauses and side-steps apply to self-steered units alone: with an agent the test ends at its
    // first half, and their timers do not even count down. Aiming and shooting come first and go
    // on during a pause.
    if (agent == nullptr && PausedOrSideStepping()) {
        return;
    }
    ChaseTarget();
}

// Both timers count here and not in Update, so they advance only in frames where the unit engages.
// The two routines are independent and may overlap.
bool UnitAI::PausedOrSideStepping() {
    const float dt = rs::Time::deltaTime();
    stopCD -= dt;
    evadeCD -= dt;
    if (stopOccasionally && !stopping && stopCD < 0) {
        StartRoutine(PauseRoutine());
    }
    if (evadeOccasionally && !evading && evadeCD < 0) {
        StartRoutine(SideStepRoutine());
    }
    return stopping || evading;
}

void UnitAI::ChaseTarget() {
    if (!target) {
        return;
    }
    const glm::vec3 goal = target->transform()->position();
    if (agent != nullptr) {
        agent->speed = moveSpeed * GetSpeedMultiplier();
        agent->SetDestination(goal);
    } else {
        MoveToPoint(goal, brakeRange, 1);
    }
}

// The timer is set before the dice roll, so a refused pause also has to wait for its next chance.
// With stopDuration 1.5 and stopCooldown 3, the pause lasts 1.2 to 1.8 s and stopCD becomes 4.2 to
// 4.8.
rs::Routine UnitAI::PauseRoutine() {
    const float duration = rs::Random::Range(0.8f * stopDuration, 1.2f * stopDuration);
    stopCD = duration + stopCooldown;
    if (rs::Random::Value() > stopRate) {
        co_return;
    }
    stopping = true;
    co_await rs::WaitForSeconds{duration};
    stopping = false;
}

rs::Routine UnitAI::SideStepRoutine() {
    float duration = rs::Random::Range(0.8f * evadeDuration, 1.2f * evadeDuration);
    evadeCD = duration + evadeCooldown;
    if (rs::Random::Value() > evadeRate) {
        co_return;
    }
    float sideways = rs::Random::Range(0.5f, 1.0f);
    if (rs::Random::Value() < 0.5f) {
        sideways = -sideways;
    }
    const glm::vec3 local = glm::normalize(glm::vec3(sideways, 0, rs::Random::Range(0.1f, 0.5f)));
    // The goal lies twice as far as moveSpeed covers in the time, so the unit does not normally
    // arrive early: speed 4 for 1.5 s covers 6 units, and the goal is 12 away.
    const glm::vec3 goal = transform()->TransformPoint(local * moveSpeed * duration * 2.0f);
    evading = true;
    while (duration > 0) {
        MoveToPoint(goal, kSideStepStop, 1);
        duration -= rs::Time::deltaTime();
        co_await rs::NextFrame{};
    }
    evading = false;
}

// ---- Moving and aiming ------------------------------------------------------------------------

float UnitAI::GetRotateSpeed(const glm::quat& from, const glm::quat& to, float degreesPerSecond) const {
    const float angle = rs::Math::Angle(from, to);
    // Equal rotations return before the division by angle. Otherwise the fraction shrinks as the
    // angle grows, which keeps the turning rate constant: 90 degrees a second for 0.02 s is 1.8
    // degrees, or 0.04 of a 45 degree turn.
    if (from == to || !(angle > 0)) {
        return 0;
    }
    return rs::Time::deltaTime() * degreesPerSecond * GetSpeedMultiplier() / angle;
}

void UnitAI::MoveToPoint(const glm::vec3& point, float stop, float factor) {
    if (moveSpeed <= 0) {
        return;
    }
    rs::Transform* self = transform();
    const glm::quat rotation = self->rotation();
    const glm::quat wanted = FlatLook(self->position(), point, rotation);
    const float distance = glm::distance(self->position(), point);
    // Once stopped, the limit widens by moveSpeed, so small target movements do not restart the
    // drive: stop 5 and moveSpeed 4 halt at 5 and set off again beyond 9.
    if (distance <= stop + (inRange ? moveSpeed : 0)) {
        inRange = true;
        if (!turretObj || rs::Math::Angle(rotation, wanted) > kTurretBodyTurnAngle) {
            self->SetRotation(
                rs::Math::Slerp(rotation, wanted, GetRotateSpeed(rotation, wanted, rotateSpeed)));
        }
        return;
    }
    inRange = false;
    const glm::quat turned =
        rs::Math::Slerp(rotation, wanted, GetRotateSpeed(rotation, wanted, rotateSpeed * factor));
    self->SetRotation(turned);
    // Drives slower the further it still has to turn: 75 % facing the goal, none from 135 degrees.
    const float remaining = std::min(180.0f, rs::Math::Angle(turned, wanted) + kDriveAngleOffset);
    // With 45 degrees left to turn, remaining is 90 and the unit drives at half speed. The cap at
    // 180 keeps the share from going negative, which would drive it backwards.
    const float drive =
        rs::Time::deltaTime() * moveSpeed * GetSpeedMultiplier() * factor * (180 - remaining) / 180;
    self->Translate(self->forward() * drive, true);
    moved = true;
}

void UnitAI::AimAtTarget(float distance) {
    rs::Transform* turret = turretObj.get();
    if (turret == nullptr) {
        return;
    }
    // With a range of 20 the turret rests beyond 25, so it already tracks a target shortly before
    // it can be shot at.
    if (!target || distance > kTurretRestRangeFactor * GetRange()) {
        ResetTurret();
        return;
    }
    const glm::quat wanted =
        FlatLook(turret->position(), target->transform()->position(), turret->rotation());
    if (!smoothTurretRotation) {
        turret->SetRotation(wanted);
        return;
    }
    const glm::quat current = turret->rotation();
    turret->SetRotation(
        rs::Math::Slerp(current, wanted, GetRotateSpeed(current, wanted, turretTrackingSpeed)));
}

void UnitAI::ResetTurret() {
    rs::Transform* turret = turretObj.get();
    if (turret == nullptr) {
        return;
    }
    if (!smoothTurretRotation) {
        turret->SetRotation(kIdentity);
        return;
    }
    turret->SetLocalRotation(
        rs::Math::Slerp(turret->localRotation(), kIdentity, rs::Time::deltaTime() * turretTrackingSpeed));
}

// ---- Shooting ---------------------------------------------------------------------------------

void UnitAI::ShootTarget(float distance) {
    if (enableRangeAttack && currentCD <= 0) {
        StartRoutine(ShotRoutine(distance));
    }
}

// The cooldown starts when the attack is accepted, not when the shot leaves the muzzle, so it
// includes the wind-up: a cooldown of 2 with a ShootDelayTime of 0.5 still gives volleys about 2 s
// apart.
rs::Routine UnitAI::ShotRoutine(float distance) {
    if (ShootReady) {
        if (distance > GetRange()) {
            co_return;  // the expired cooldown lets it try again next frame
        }
        currentCD = cooldown;
        if (UnitAnimation* animation = uAnimation.get()) {
            animation->AttackRange();
        }
        StartRoutine(VolleyRoutine(ShootDelayTime));
    }
    co_await rs::NextFrame{};
}

rs::Routine UnitAI::VolleyRoutine(float delay) {
    co_await rs::WaitForSeconds{delay};
    std::vector<rs::Ref<rs::Collider>> volley;
    // A copy, because the routine sleeps between shots and the list could change under the index.
    // Three muzzles with a shootPointDelay of 0.2 fire 0, 0.2 and 0.4 s after the wind-up.
    const std::vector<rs::Ref<rs::Transform>> muzzles = shootPointList;
    for (size_t i = 0; i < muzzles.size(); ++i) {
        if (destroyed) {
            co_return;  // a destroyed enemy fires no further shot
        }
        if (rs::Transform* muzzle = muzzles[i].get()) {
            FireFromMuzzle(muzzle, volley);
        }
        if (shootPointDelay > 0 && i + 1 < muzzles.size()) {
            co_await rs::WaitForSeconds{shootPointDelay};
        }
    }
}

void UnitAI::FireFromMuzzle(rs::Transform* muzzle, std::vector<rs::Ref<rs::Collider>>& volley) {
    AttackStats stats = attackStats.Clone();
    const AttackInstance attack(this, ModifyAttackStatsToExistingEffect(stats));
    std::optional<ShootObject::AimInfo> aim;
    glm::quat rotation = muzzle->rotation();
    // The target is read at the moment of firing, after the wind-up. Without one, the shot goes
    // for the position stored by the last shot that had a target.
    if (Unit* aimed = target.get()) {
        targetLastPos = aimed->transform()->position();
        aim = ShootObject::AimInfo::FromUnit(*aimed);
        if (alwaysShootTowardsTarget) {
            const glm::vec3 toTarget = targetLastPos - transform()->position();
            rotation = glm::length(toTarget) > 0 ? rs::Math::LookRotation(toTarget) : rotation;
        }
    } else {
        aim = ShootObject::AimInfo::FromPoint(targetLastPos);
    }
    rs::GameObject* object = ObjectPoolManager::Spawn(shootObject.get(), muzzle->position(), rotation, -1);
    ShootObject* shot = object != nullptr ? object->GetComponent<ShootObject>() : nullptr;
    if (shot == nullptr) {
        return;
    }
    shot->IgnoreCollider(thisCollider);
    // Each shot ignores the earlier ones of its volley as well as the shooter, and this has to be
    // set before Shoot sends it off.
    for (const rs::Ref<rs::Collider>& sibling : volley) {
        shot->IgnoreCollider(sibling.get());
    }
    volley.emplace_back(shot->GetCollider());
    shot->Shoot(gameObject()->layer(), GetRange(), muzzle, attack, aim);
}

// ---- Contact ----------------------------------------------------------------------------------

void UnitAI::OnCollisionStay(const rs::Collision& collision) {
    if (collision.gameObject == nullptr || collision.gameObject->layer() != Arx::GetLayerPlayer()) {
        return;
    }
    OnPlayerContact();
    if (destroyUponPlayerContact) {
        ClearUnit(true, 0);  // no destruction step: no rewards or drops, yet a counted kill
    }
}

void UnitAI::OnPlayerContact() {
    if (UnitPlayer* player = GameControl::GetPlayer()) {
        ApplyContactAttack(*player);
    }
}

}  // namespace Corvex
