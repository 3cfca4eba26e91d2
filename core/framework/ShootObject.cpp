/*
 * Runs a pooled shot from firing to its return to the pool. Shoot resets the flight state and
 * builds the cast mask, then Update moves a simple or homing shot, or redraws a beam and times its
 * hits; a point shot lands through a routine instead. Trigger entries, range ends and beam hits
 * meet in Contact, which deals the attack and passes on to Hit for effects, splitting and the
 * ending. The state field ties these together: Contact refuses a shot already in Hit, so whatever
 * lets a shot strike again must first set it back to Shot.
 */
#include "core/framework/ShootObject.h"

#include <algorithm>
#include <cmath>

#include "core/framework/Arx.h"
#include "core/framework/ArxPhysics.h"
#include "core/framework/GameControl.h"
#include "core/framework/Unit.h"
#include "core/framework/UnitPlayer.h"
#include "core/framework/hooks/HookSlot.h"
#include "core/framework/hooks/RunControllerHook.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/MathUtil.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"

namespace Corvex {

RS_REGISTER_COMPONENT(ShootObject);

namespace {

constexpr float kBeamSpeed = 9999;
constexpr float kHomingLead = 5;             // a homing shot's first control point lies speed x this ahead
constexpr float kHomingRate = 0.125f;        // of speed / initialDist
constexpr float kHomingTurnBase = 1.5f;      // added to curveMod in the turn factor
constexpr float kHomingLockAngle = 65;       // degrees off the heading that lose the lock
constexpr float kShootThroughPeriod = 0.1f;  // seconds between a shoot-through beam's passes
constexpr float kBeamHitPeriod = 0.2f;       // seconds between a plain beam's hits
constexpr float kClockSlack = 1e-4f;         // frame times summed in floats fall just short of a period
constexpr float kBeamReturnEarly = 0.01f;
constexpr float kPointEffectLift = 0.2f;
constexpr float kSplitColliderOff = 0.1f;
const glm::quat kNoRotation(1, 0, 0, 0);

// Heading in degrees with height ignored: (0, 0, 1) gives 0 and (1, 0, 0) gives 90.
float FlatYaw(const glm::vec3& direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

// Offsets x and z independently, so the points fill a square on the ground plane and the height is
// kept.
glm::vec3 Scatter(float extent) {
    return {rs::Random::Range(-extent, extent), 0.0f, rs::Random::Range(-extent, extent)};
}

}  // namespace

// ---- Aim --------------------------------------------------------------------------------------

ShootObject::AimInfo ShootObject::AimInfo::FromPoint(const glm::vec3& point) {
    // With no unit set, a homing shot given this aim flies to the fixed point and has nothing to
    // track.
    AimInfo aim;
    aim.hitPoint = point;
    return aim;
}

ShootObject::AimInfo ShootObject::AimInfo::FromUnit(Unit& target) {
    AimInfo aim;
    aim.hitPoint = target.transform()->position();
    aim.targetT = target.transform();
    aim.collider = target.GetCollider();
    aim.unit = &target;
    return aim;
}

// The unit is looked up on the struck collider's own object, so it stays empty when that object
// carries no Unit.
ShootObject::AimInfo ShootObject::AimInfo::FromHit(const rs::RaycastHit& hit) {
    AimInfo aim;
    aim.hitPoint = hit.point;
    aim.targetT = hit.transform();
    aim.collider = hit.collider;
    aim.unit = hit.collider != nullptr ? hit.collider->gameObject()->GetComponent<Unit>() : nullptr;
    return aim;
}

// ---- Initialisation ---------------------------------------------------------------------------

void ShootObject::Awake() {
    Init();
}

// Reached from Awake and again from Shoot, so a shot can be fired whichever comes first; the init
// flag makes later calls do nothing.
void ShootObject::Init() {
    if (init) {
        return;
    }
    init = true;
    thisT = transform();
    thisObj = gameObject();
    thisObj->SetLayer(Arx::GetLayerShootObject());
    if (type == _SOType::Simple || type == _SOType::Homing) {
        MakeBody();
    }
    if (type == _SOType::Beam) {
        speed = kBeamSpeed;
        if (!line) {
            line = GetComponent<rs::LineRenderer>();
        }
    }
    // Looked up after MakeBody, which may have just added the sphere; any earlier and a shot
    // without an authored collider would keep a null here.
    thisCollider = GetComponent<rs::Collider>();
    if (shootEffect) {
        ObjectPoolManager::New(shootEffect.get(), 1);
    }
    if (hitEffect) {
        ObjectPoolManager::New(hitEffect.get(), 1);
    }
}

// Reuses a collider and body already on the object and adds them otherwise. An authored sphere
// radius is overwritten by hitRadius, so the trigger and the sphere casts agree on the shot's
// size.
void ShootObject::MakeBody() {
    rs::SphereCollider* sphere = GetComponent<rs::SphereCollider>();
    if (sphere == nullptr) {
        sphere = thisObj->AddComponent<rs::SphereCollider>();
    }
    sphere->radius = hitRadius;
    sphere->isTrigger = true;
    rs::Rigidbody* body = GetComponent<rs::Rigidbody>();
    if (body == nullptr) {
        body = thisObj->AddComponent<rs::Rigidbody>();
    }
    body->useGravity = false;
    body->constraints = rs::kFreezeAll;
    body->isKinematic = true;  // moved by its own step only; the simulation never integrates it
}

// ---- Firing -----------------------------------------------------------------------------------

void ShootObject::Shoot(int sourceLayer, float sourceRange, rs::Transform* shootPoint,
                        const AttackInstance& attack, const std::optional<AimInfo>& aim) {
    // The fields of the last flight are overwritten here, since a pooled object comes back with
    // them as they were left. Init must run first because thisObj and thisT are set there.
    Init();
    thisObj->SetActive(true);
    attInstance = attack;
    srcLayer = sourceLayer;
    srcRange = sourceRange;
    state = _State::Shot;
    shootTime = rs::Time::time();
    travelledDistance = 0;
    timeSinceFire = 0;
    if (hideObject) {
        hideObject->SetActive(true);
    }
    ShowMuzzleEffect(shootPoint);
    if (type == _SOType::Point) {
        StartRoutine(PointRoutine(aim));
    } else if (type == _SOType::Beam) {
        if (shootPoint != nullptr) {
            // As a child of the shoot point the beam follows its movement and turning while it
            // lasts.
            thisT->SetParent(shootPoint);
        }
        // The return is booked at firing, as Hit does nothing for a beam. With beamDuration 0.2 it
        // falls due after 0.19 seconds.
        ObjectPoolManager::Unspawn(thisObj, beamDuration - kBeamReturnEarly);
    } else if (type == _SOType::Homing) {
        AimHoming(shootPoint, aim);
    }
    // The previous flight may have ended with the collider switched off by Finish.
    if (thisCollider != nullptr) {
        thisCollider->SetEnabled(true);
    }
    // The settings say what shots may hit while the parameters say what to ignore, hence the
    // negations. It relies on srcLayer having been set above.
    UpdateSphereCastMask(!GameControl::SOHitFriendly(), !GameControl::SOHitShootObject(),
                         !GameControl::SOHitCollectible());
}

void ShootObject::ShowMuzzleEffect(rs::Transform* shootPoint) {
    if (!shootEffect) {
        return;
    }
    const float keepFor = destroyShootEffect ? destroyShootDuration : -1;
    rs::GameObject* effect =
        ObjectPoolManager::Spawn(shootEffect.get(), thisT->position(), thisT->rotation(), keepFor);
    if (effect != nullptr && shootPoint != nullptr) {
        effect->transform()->SetParent(shootPoint);
    }
}

void ShootObject::AimHoming(rs::Transform* shootPoint, const std::optional<AimInfo>& aim) {
    const glm::vec3 position = thisT->position();
    // At speed 15 the lead point lies 75 units ahead.
    const glm::vec3 lead = position + thisT->forward() * speed * kHomingLead;
    if (aim) {
        targetUnit = aim->unit;
        targetPos = aim->hitPoint + Scatter(spread);
    } else {
        // Split shots and abilities fire without aim: straight on to the lead point.
        targetUnit = nullptr;
        targetPos = lead;
    }
    const glm::vec3 from = shootPoint != nullptr ? shootPoint->position() : position;
    initialDist = glm::distance(from, targetPos);
    // A random share of the turn rate, so shots fired together at one target bend along different
    // paths.
    curveMod = rs::Random::Range(0.0f, 2.0f);
    // Steering starts toward the midpoint of target and lead point, which makes the path leave
    // along the muzzle heading and curve in. Without aim both points are the same and the path is
    // straight.
    dummyPos = (targetPos + lead) * 0.5f;
}

// Starts from all layers and takes some away. The trigger layer goes whatever the arguments say;
// the shooter's own layer, other shots and pickups go on request.
void ShootObject::UpdateSphereCastMask(bool ignoreFriendly, bool ignoreShots, bool ignorePickups) {
    mask = rs::kAllLayers & ~rs::LayerBit(Arx::GetLayerTrigger());
    if (ignoreFriendly) {
        mask &= ~rs::LayerBit(srcLayer);
    }
    if (ignoreShots) {
        mask &= ~rs::LayerBit(Arx::GetLayerShootObject());
    }
    if (ignorePickups) {
        mask &= ~rs::LayerBit(Arx::GetLayerCollectible());
    }
}

// The distance the next cast covers: one frame's travel for a flying shot, the full source range
// for a beam. A speed of 15 and a frame of 0.02 seconds give 0.3.
float ShootObject::GetRangePerFrame() const {
    switch (type) {
        case _SOType::Simple:
        case _SOType::Homing:
            return rs::Time::deltaTime() * speed;
        case _SOType::Beam:
            return srcRange;
        case _SOType::Point:
            return 0;
    }
    return 0;
}

void ShootObject::IgnoreCollider(rs::Collider* other) {
    if (thisCollider == nullptr || other == nullptr || !other->isActiveAndEnabled()) {
        return;
    }
    // The pair is made only with both colliders enabled, so this one is switched on first. It is
    // also remembered, for OnDisable to lift.
    thisCollider->SetEnabled(true);
    rs::Physics::IgnoreCollision(*thisCollider, *other);
    ignored_.emplace_back(other);
}

void ShootObject::DropIgnorePairs() {
    if (thisCollider != nullptr) {
        for (const rs::Ref<rs::Collider>& other : ignored_) {
            // A collider may have been destroyed since the pair was made; its reference is then
            // empty and is skipped.
            if (other) {
                rs::Physics::IgnoreCollision(*thisCollider, *other, false);
            }
        }
    }
    ignored_.clear();
}

void ShootObject::DisableCollider(float duration) {
    if (thisCollider == nullptr) {
        return;
    }
    thisCollider->SetEnabled(false);
    StartRoutine(ColliderOffRoutine(duration));
}

rs::Routine ShootObject::ColliderOffRoutine(float duration) {
    co_await rs::WaitForSeconds{duration};
    thisCollider->SetEnabled(true);
}

void ShootObject::OnDisable() {
    // Back in the pool: the ignore pairs belonged to that flight.
    DropIgnorePairs();
}

// ---- Flight -----------------------------------------------------------------------------------

void ShootObject::Update() {
    // A beam goes on after a contact, because it still has to be redrawn and to time its next hit.
    // The others stand still once they have hit.
    if (type != _SOType::Beam && state != _State::Shot) {
        return;
    }
    float step = GetRangePerFrame();
    rs::RaycastHit hit;
    // May shorten step to the distance of the first collider met. Only the beam uses the hit
    // itself; a flying shot just moves the shorter step and leaves the contact to its trigger.
    const bool struck = CastStep(step, hit);
    switch (type) {
        case _SOType::Simple:
            FlySimple(step);
            break;
        case _SOType::Homing:
            FlyHoming(step);
            break;
        case _SOType::Beam:
            UpdateBeam(step, struck ? &hit : nullptr);
            break;
        case _SOType::Point:
            break;
    }
}

// step goes in as the distance to search and comes out as the distance to the hit point, unchanged
// on a miss. With a step of 1.5 and a hit point 0.6 away, the shot moves 0.6 rather than passing
// through a thin collider in one frame. The shot's own collider is left out of the query.
bool ShootObject::CastStep(float& step, rs::RaycastHit& hit) const {
    if (type == _SOType::Point) {
        return false;
    }
    const rs::Collider* const own[] = {thisCollider};
    const rs::Ray ray(thisT->position(), thisT->forward());
    if (!rs::Physics::SphereCast(ray, hitRadius, hit, step, mask, rs::QueryTriggerInteraction::Collide,
                                 own)) {
        return false;
    }
    step = glm::distance(thisT->position(), hit.point);
    return true;
}

void ShootObject::SweepFrom(const glm::vec3& origin) {
    if ((type != _SOType::Simple && type != _SOType::Homing) || state != _State::Shot) {
        return;
    }
    // An enemy pressed against the shooter stands between its centre and the muzzle, where a
    // sweep from the muzzle alone would never meet it.
    const glm::vec3 toShot = thisT->position() - origin;
    const float length = glm::length(toShot);
    // At the origin itself there is no direction to sweep, and the division below would be by
    // zero.
    if (!(length > 0)) {
        return;
    }
    const rs::Collider* const own[] = {thisCollider};
    rs::RaycastHit hit;
    if (rs::Physics::SphereCast(rs::Ray(origin, toShot / length), hitRadius, hit, length, mask,
                                rs::QueryTriggerInteraction::Collide, own)) {
        Contact(hit.collider);
    }
}

bool ShootObject::LifetimeOver() const {
    return rs::Time::time() - shootTime > destroyTime;
}

// Range usually ends the flight before time does: at the default speed 15 and range 50 that is
// after about 3.3 seconds, against a destroyTime of 5. Running out of range goes through Contact,
// so an area attack still goes off there, while running out of time deals no attack.
void ShootObject::FlySimple(float step) {
    travelledDistance += step;
    thisT->Translate(thisT->forward() * step, true);
    if (LifetimeOver()) {
        Hit();  // finished: no range-end contact from a shot already back in the pool
    } else if (travelledDistance > srcRange) {
        Contact(nullptr);
    }
}

void ShootObject::FlyHoming(float step) {
    // initialDist is a divisor below, so zero must leave here.
    if (!(initialDist > 0)) {
        Contact(nullptr);  // fired at its own target point: it has arrived
        return;
    }
    // Measured before steering and moving, so the arrival test further down judges where the shot
    // stood at the start of the frame.
    const float distance = glm::distance(thisT->position(), targetPos);
    SteerHoming();
    const float dt = rs::Time::deltaTime();
    // Farther targets give a slower rate: speed 15 over 30 units gives 0.0625 per second.
    const float rate = speed / initialDist * kHomingRate;
    curveMod += dt * rate;
    // Despite its name this is not in seconds: it grows by rate and serves as the blend fraction
    // that pulls dummyPos onto the target ever more strongly.
    timeSinceFire += rate * dt;
    dummyPos = rs::Math::Lerp(dummyPos, targetPos, rs::Math::Clamp01(timeSinceFire));
    const glm::vec3 toDummy = dummyPos - thisT->position();
    // With the shot exactly on dummyPos there is no direction to look along, so it keeps its
    // heading.
    if (glm::length(toDummy) > 0) {
        const glm::quat wanted = rs::Math::LookRotation(toDummy);
        thisT->SetRotation(
            rs::Math::Slerp(thisT->rotation(), wanted, dt * speed * (curveMod + kHomingTurnBase)));
    }
    thisT->Translate(thisT->forward() * step, true);
    travelledDistance += step;
    if (hitRadius > distance) {
        Contact(nullptr);
    } else if (LifetimeOver()) {
        Hit();
    }
}

// Refreshes targetPos while the lock holds. Once targetUnit is cleared, later calls leave
// targetPos alone and the shot flies on to the last point set.
void ShootObject::SteerHoming() {
    Unit* unit = targetUnit.get();
    if (unit == nullptr || !unit->gameObject()->activeInHierarchy()) {
        targetUnit = nullptr;
        return;
    }
    const glm::vec3 position = thisT->position();
    const glm::vec3 unitPosition = unit->transform()->position();
    targetPos = unitPosition;
    const glm::vec3 toTarget = unitPosition - position;
    // Yaws compared round the circle: 350 and 10 are 20 apart.
    const float off = std::abs(rs::Math::DeltaAngle(FlatYaw(thisT->forward()), FlatYaw(toTarget)));
    if (off > kHomingLockAngle) {
        // The unit has slipped too far aside: the shot heads for a point one second of flight
        // ahead, at the unit's height, instead of swinging round.
        targetPos = position + thisT->forward() * speed;
        targetPos.y = unitPosition.y;
        targetUnit = nullptr;
    } else if (rs::Time::time() - shootTime > trackingDuration) {
        targetUnit = nullptr;
        // Tracking time is up, so the target freezes near the unit's present position; a spread of
        // 1 moves it by at most 0.5 on each ground axis.
        targetPos += Scatter(spread * 0.5f);
    }
}

void ShootObject::UpdateBeam(float step, const rs::RaycastHit* hit) {
    // A piercing beam is drawn to full range; a plain one stops at the distance CastStep left in
    // step.
    const float length = shootThrough ? srcRange : step;
    if (line) {
        line->SetPositionCount(2);
        line->SetPosition(0, glm::vec3(0.0f));
        line->SetPosition(1, glm::vec3(0, 0, length));
    }
    const float now = rs::Time::time();
    if (shootThrough) {
        if (now - lastHitCD < kShootThroughPeriod - kClockSlack) {
            return;
        }
        BeamShootThrough();
    } else {
        if (hit == nullptr || hit->collider == nullptr || !(now - lastHitCD > kBeamHitPeriod - kClockSlack)) {
            return;
        }
        // Comes before Contact, which moves the state to Hit and would suppress the effect.
        if (state == _State::Shot) {
            HitEffect(hit->point);
        }
        Contact(hit->collider);
        lastHitCD = now;
    }
    // Rearms the beam for its next period. Without this a plain beam strikes once per firing,
    // since Contact then refuses the later hits.
    if (continousEffect) {
        state = _State::Shot;
    }
}

void ShootObject::BeamShootThrough() {
    lastHitCD = rs::Time::time();
    // The shot's own mask: trigger volumes and pickups stay untouched.
    const rs::Collider* const own[] = {thisCollider};
    const rs::Ray ray(thisT->position(), thisT->forward());
    const std::vector<rs::RaycastHit> hits =
        rs::Physics::SphereCastAll(ray, hitRadius, srcRange, mask, rs::QueryTriggerInteraction::Collide, own);
    for (const rs::RaycastHit& hit : hits) {
        // Once a contact has landed in this pass, the state is Hit here and the remaining
        // colliders get no effect of their own.
        if (state == _State::Shot) {
            HitEffect(hit.point);
        }
        // Contact would otherwise refuse the second and later colliders along the beam.
        state = _State::Shot;
        if (hit.collider != nullptr) {
            Contact(hit.collider);
        }
    }
}

// Takes the aim by value because the routine resumes a frame later, when the caller's argument may
// be gone.
rs::Routine ShootObject::PointRoutine(std::optional<AimInfo> aim) {
    co_await rs::NextFrame{};
    if (aim) {
        thisT->SetPosition(aim->hitPoint);
        Contact(aim->collider.get());
    } else {
        Contact(nullptr);  // nothing aimed at: it lands where it stands
    }
}

// ---- Contact ----------------------------------------------------------------------------------

void ShootObject::Contact(rs::Collider* other) {
    if (state == _State::Hit) {
        return;
    }
    // Returns with the state still Shot, so the shot flies on past its own side and can strike
    // something else.
    if (other != nullptr && !GameControl::SOHitFriendly() && other->gameObject()->layer() == srcLayer) {
        return;
    }
    // Set before anything is dealt, so a contact raised in the course of this one is refused.
    state = _State::Hit;
    Arx::CameraShake(impactCamShake);
    // With nothing struck, -1 matches none of the layers tested below.
    const int otherLayer = other != nullptr ? other->gameObject()->layer() : -1;
    // A beam ends the shot it meets by calling Hit on it directly, so that shot deals no attack.
    if (type == _SOType::Beam && otherLayer == Arx::GetLayerShootObject()) {
        if (ShootObject* shot = other->gameObject()->GetComponent<ShootObject>()) {
            shot->Hit();
        }
    }
    // A pickup is removed and uses up the contact without any attack being dealt.
    if (otherLayer == Arx::GetLayerCollectible()) {
        ObjectPoolManager::Unspawn(other->gameObject());
        Hit();
        return;
    }
    DealAttack(other);
    // Last, because Hit may return the object to the pool or put a piercing shot back in flight.
    Hit();
}

void ShootObject::DealAttack(rs::Collider* other) {
    if (!attInstance) {
        return;
    }
    const glm::vec3 position = thisT->position();
    const AttackStats& stats = attInstance->aStats;
    if (stats.aoeRadius > 0) {
        const bool friendlyHits = GameControl::SOHitFriendly();
        for (rs::Collider* collider : rs::Physics::OverlapSphere(position, stats.aoeRadius)) {
            Unit* unit = collider->gameObject()->GetComponent<Unit>();
            if (unit == nullptr) {
                continue;
            }
            // The collider struck directly takes the plain attack, while others in the radius take
            // a copy marked as area with their distance from the shot. Contact has already checked
            // the struck collider's layer, so only the others are checked here.
            if (collider == other) {
                unit->ApplyAttack(attInstance->Clone());
            } else if (friendlyHits || collider->gameObject()->layer() != srcLayer) {
                AttackInstance area = attInstance->Clone();
                area.isAOE = true;
                area.aoeDistance = glm::distance(position, collider->transform()->position());
                unit->ApplyAttack(area);
            }
        }
    } else if (other != nullptr) {
        if (Unit* unit = other->gameObject()->GetComponent<Unit>()) {
            unit->ApplyAttack(*attInstance);
        }
    }
    // The push does not depend on a Unit being there. Its heading uses yaw alone, so a shot diving
    // or climbing still pushes level.
    if (other != nullptr) {
        const glm::vec3 heading = rs::Math::Euler(0, thisT->yaw(), 0) * glm::vec3(0, 0, 1);
        ArxPhysics::ApplyAttackForce(position, heading, other->gameObject(), stats);
    }
}

void ShootObject::Hit() {
    switch (type) {
        case _SOType::Simple:
        case _SOType::Homing: {
            HitEffect(thisT->position());
            // Must come before Finish, as the copies are spawned from this object at its position.
            // Nothing is spared, so the unit just struck may be aimed at again.
            if (splitUponHit) {
                SplitByMode(nullptr);
            }
            // A piercing shot goes on only while it has time and range left; 20 units into a range
            // of 50 it is rearmed, beyond 50 it ends.
            const bool spent = LifetimeOver() || travelledDistance > srcRange;
            if (shootThrough && !spent) {
                state = _State::Shot;
            } else {
                Finish();
            }
            break;
        }
        case _SOType::Point:
            HitEffect(thisT->position() + glm::vec3(0, kPointEffectLift, 0));
            ObjectPoolManager::Unspawn(thisObj);
            break;
        case _SOType::Beam:
            break;  // the beam ends by its timed return
    }
}

void ShootObject::HitEffect(const glm::vec3& point) {
    Unit* source = attInstance ? attInstance->srcUnit.get() : nullptr;
    const RunControllerHook& run = HookSlot<RunControllerHook>::Get();
    const bool playerShot = source != nullptr && source->GetUnitPlayer() != nullptr &&
                            source->gameObject()->layer() == Arx::GetLayerPlayer();
    if (playerShot) {
        const int roll = rs::Random::Range(0, 1000);
        // The roll runs from 0 to 999, so a chance of 0.05 gives 50 and succeeds on rolls 0 to 49,
        // or 5 percent.
        if (run.Item_LIGHTING1() * 1000 > static_cast<float>(roll)) {
            if (rs::GameObject* lightning = run.ItemSkill_Lighting()) {
                ObjectPoolManager::Spawn(lightning, point, kNoRotation, -1);
            }
        }
    }
    if (hitEffect) {
        ObjectPoolManager::Spawn(hitEffect.get(), point, kNoRotation,
                                 destroyHitEffect ? destroyHitDuration : -1);
    }
}

void ShootObject::Finish() {
    if (projectileDestroyDelay <= 0) {
        ObjectPoolManager::Unspawn(thisObj);
        return;
    }
    // Hit can arrive here with the state still Shot, as when the lifetime runs out; left so,
    // Update would keep flying the shot through the delay. The collider and hidden object are
    // restored by the next Shoot.
    state = _State::Hit;
    if (thisCollider != nullptr) {
        thisCollider->SetEnabled(false);
    }
    if (hideObject) {
        hideObject->SetActive(false);
    }
    ObjectPoolManager::Unspawn(thisObj, projectileDestroyDelay);
}

// ---- Splitting --------------------------------------------------------------------------------

void ShootObject::Split(rs::Collider* spared) {
    if (type == _SOType::Simple) {
        SplitByMode(spared);
    }
}

void ShootObject::SplitByMode(rs::Collider* spared) {
    if (splitMode == _SplitMode::AOE) {
        AreaSplit();
    } else {
        AimedSplit(spared);
    }
}

void ShootObject::AreaSplit() {
    for (int i = 0; i < splitCount; ++i) {
        // Spreads the shots evenly round the full circle in world headings: 8 shots leave at 0,
        // 45, 90 and so on to 315 degrees. A count of 0 skips the loop and with it the division.
        const float yaw = 360.0f / static_cast<float>(splitCount) * static_cast<float>(i);
        FireSplitShot(rs::Math::Euler(0, yaw, 0));
    }
}

void ShootObject::AimedSplit(rs::Collider* spared) {
    const glm::vec3 position = thisT->position();
    std::vector<rs::Collider*> targets = rs::Physics::OverlapSphere(position, static_cast<float>(splitRange),
                                                                    rs::LayerBit(Arx::GetLayerAIUnit()));
    std::erase(targets, spared);
    if (targets.empty()) {
        rs::DevLog().info("no target in range");
        return;
    }
    // Each shot takes a different target, so the number fired is the smaller of splitCount and the
    // targets found: 8 allowed with 3 in range fires 3.
    for (int i = 0; i < splitCount && !targets.empty(); ++i) {
        const size_t pick = static_cast<size_t>(rs::Random::Range(0, static_cast<int>(targets.size())));
        const glm::vec3 toTarget = targets[pick]->transform()->position() - position;
        targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(pick));
        // A target at the very same position gives no direction, so the shot's own rotation is
        // used.
        FireSplitShot(glm::length(toTarget) > 0 ? rs::Math::LookRotation(toTarget) : thisT->rotation());
    }
}

void ShootObject::FireSplitShot(const glm::quat& rotation) {
    rs::GameObject* copy = ObjectPoolManager::Spawn(thisObj, thisT->position(), rotation, -1);
    ShootObject* shot = copy != nullptr ? copy->GetComponent<ShootObject>() : nullptr;
    if (shot == nullptr || !attInstance) {
        return;
    }
    // Halving in whole numbers ends the recursion: 8, 4, 2, 1, then 0. Without recursion the
    // copies get 0 at once and do not split.
    shot->splitCount = splitRecursively ? splitCount / 2 : 0;
    shot->Shoot(srcLayer, static_cast<float>(splitRange), thisT, *attInstance, std::nullopt);
    // After Shoot, which switches the collider on. The 0.1 seconds without it let the copy leave
    // the spot before its trigger can touch what the parent has just struck.
    shot->DisableCollider(kSplitColliderOff);
}

}  // namespace Corvex
