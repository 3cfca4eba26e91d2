/*
 * Declares the settings and running state of an enemy, along with the steps that Update drives.
 * The settings are listed in RS_FIELDS, while stopping, evading, their timers, inRange and
 * targetLastPos are left out of it and change as the unit runs. AimAtTarget and ChaseTarget work
 * on the target that Update has chosen for the frame, and ShootTarget on the cooldown it counts.
 */
#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/framework/Unit.h"
#include "platform/nav/NavMeshAgent.h"

namespace Corvex {

// The enemy unit: always after the player tank, by one of four behaviours; chases on its
// navigation agent or steers itself, pauses and side-steps, aims its turret, fires volleys from
// its muzzles after a wind-up and hurts the tank on contact.
class UnitAI : public Unit {
    RS_COMPONENT(UnitAI, Unit)
public:
    enum class _Behaviour { StandGuard = 0, Aggressive = 1, Aggressive_Trigger = 2, Passive = 3 };
    enum class EnemyType { Tiny = 0, Shoot = 1, Special = 2, MidBoss = 3, Boss = 4 };

    rs::NavMeshAgent* agent = nullptr;
    bool destroyUponPlayerContact = false;
    int SpawnMin = 5;
    int SpawnMax = 7;
    EnemyType enemyType = EnemyType::Tiny;
    _Behaviour behaviour = _Behaviour::Aggressive;
    // Distance at which StandGuard and Aggressive_Trigger react; StandGuard lets go beyond twice
    // this value.
    float aggroRange = 20;
    bool guardTriggered = false;
    bool stopOccasionally = false;
    // Chance from 0 to 1 that a pause that is due takes place; evadeRate does the same for
    // side-steps.
    float stopRate = 0.5f;
    float stopDuration = 1.5f;
    float stopCooldown = 3;
    bool stopping = false;
    // Seconds until the next pause may be tried; below zero it is due.
    float stopCD = 0;
    bool evadeOccasionally = false;
    float evadeRate = 0.5f;
    float evadeDuration = 1.5f;
    float evadeCooldown = 3;
    bool evading = false;
    float evadeCD = 0;
    // Wind-up in seconds between the attack animation and the first shot of the volley.
    float ShootDelayTime = 0.5f;
    bool shootPeriodically = false;
    bool alwaysShootTowardsTarget = false;
    bool randFirstAttackDelay = true;
    float firstAttackDelay = 0;
    bool ShootReady = true;
    // Remembers that MoveToPoint has stopped, which widens its stop distance by moveSpeed until
    // the unit drives again.
    bool inRange = false;
    // Target position stored by the latest shot that had a target, used as the aim point when
    // there is none.
    glm::vec3 targetLastPos{0.0f};
    bool anchorToPoint = false;
    rs::Ref<rs::Transform> anchorT;
    float anchorRadius = 5;
    glm::vec3 anchorPoint{0.0f};
    glm::vec3 currentAnchor{0.0f};
    RS_FIELDS(RS_F(destroyUponPlayerContact), RS_F(SpawnMin), RS_F(SpawnMax), RS_F(enemyType),
              RS_F(behaviour), RS_F(aggroRange), RS_F(guardTriggered), RS_F(stopOccasionally), RS_F(stopRate),
              RS_F(stopDuration), RS_F(stopCooldown), RS_F(evadeOccasionally), RS_F(evadeRate),
              RS_F(evadeDuration), RS_F(evadeCooldown), RS_F(ShootDelayTime), RS_F(shootPeriodically),
              RS_F(alwaysShootTowardsTarget), RS_F(randFirstAttackDelay), RS_F(firstAttackDelay),
              RS_F(ShootReady), RS_F(anchorToPoint), RS_F(anchorT), RS_F(anchorRadius), RS_F(anchorPoint),
              RS_F(currentAnchor))

    UnitAI* GetUnitAI() override { return this; }

    // Clears the flag alone; a PauseRoutine that is still waiting runs on and clears it again
    // later.
    void resetStop() { stopping = false; }
    void ShootTarget(float distance);
    void OnPlayerContact();
    void MoveToPoint(const glm::vec3& point, float stop, float factor);
    void AimAtTarget(float distance);
    void ResetTurret();
    void ChaseTarget();
    void EngageHostile(float distance);
    // One frame's interpolation fraction that turns at degreesPerSecond, scaled by effects.
    float GetRotateSpeed(const glm::quat& from, const glm::quat& to, float degreesPerSecond) const;

    void OnCollisionStay(const rs::Collision& collision) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void _Destroyed() override;

private:
    void SetUpRangeAttack();
    void FollowBehaviour(float distance);
    void TickDuelWindow(float dt);
    void StopNavMeshAgent();
    bool PausedOrSideStepping();
    rs::Routine ShotRoutine(float distance);
    rs::Routine VolleyRoutine(float delay);
    void FireFromMuzzle(rs::Transform* muzzle, std::vector<rs::Ref<rs::Collider>>& volley);
    rs::Routine PauseRoutine();
    rs::Routine SideStepRoutine();
};

}  // namespace Corvex
