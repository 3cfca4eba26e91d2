/*
 * Turns player input into driving, turret aim, shots and weapon changes for the tank. In free-form
 * mode Move gathers steering, and LateUpdate turns it into velocity and distance; rigid mode moves
 * at once. weaponList and weaponID together define the current weapon, which firing, range and
 * recoil read through GetCurrentWeapon. Awake finds the progression and perk components and loads
 * them before Start sets up abilities and weapons; their bonuses are added anew on each query.
 * Incapable() gates moving, aiming and firing, and a dash suspends the ordinary motion.
 */
#include "core/framework/UnitPlayer.h"

#include <algorithm>
#include <cmath>

#include "core/framework/AbilityManager.h"
#include "core/framework/Arx.h"
#include "core/framework/GameControl.h"
#include "core/framework/UnitAnimation.h"
#include "core/framework/UnitTracker.h"
#include "core/framework/db/Ability.h"
#include "core/framework/db/Effect_DB.h"
#include "core/framework/db/Weapon_DB.h"
#include "core/framework/hooks/HookSlot.h"
#include "core/framework/hooks/PlayerPerk.h"
#include "core/framework/hooks/PlayerProgression.h"
#include "core/framework/hooks/RunControllerHook.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/data/Assets.h"
#include "platform/input/Input.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/MathUtil.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"

namespace Corvex {

RS_REGISTER_COMPONENT(UnitPlayer);

namespace {

constexpr glm::vec3 kWorldForward{0, 0, 1};
// Each held call closes this share of the gap to full speed per second (2.5 % a frame at 60 fps).
constexpr float kFreeFormGainRate = 0.025f * 60;
// The longest step the free-form motion is integrated over, so a slow frame drives like many fast ones.
constexpr float kMotionSubstep = 1.0f / 240;
constexpr float kSpaceDragFactor = 2;
constexpr float kBrakeStrength = 5;
constexpr float kProbeHeight = 0.25f;
constexpr float kProbeLength = 1.1f;  // of the capsule radius
constexpr float kTurretSmoothing = 15;
constexpr float kDPadScreenReach = 100;
constexpr float kRigidSpeedReport = 0.15f;
constexpr float kRecoilSignStep = 0.25f;
constexpr float kFanDepth = 1.5f;
constexpr float kPointRecoilCursor = 4;
constexpr float kDefaultWeaponDamage = 2;
constexpr int kObstacleLayer = 0;
constexpr const char* kDefaultShootObject = "Prefab_Corvex/DefaultShootObject";
// Indexed by the FireFailure codes, so a new text and its code have to take the same place.
constexpr const char* kFireFailTexts[] = {"",
                                          "attack disabled",
                                          "weapon's on cooldown",
                                          "weapon's out of ammo",
                                          "weapon's reloading",
                                          "out of energy"};

enum FireFailure { kFireDisabled = 1, kOnCooldown = 2, kClipEmpty = 3, kIsReloading = 4, kNoEnergy = 5 };

// Signed heading in degrees: Angle does not tell left from right, so x supplies the sign. (1, 0,
// 0) gives 90 and (-1, 0, 0) gives -90; straight back gives -180, the same heading as 180.
float Yaw(const glm::vec3& direction) {
    const float sign = direction.x > 0 ? 1.0f : -1.0f;
    return sign * rs::Math::Angle(kWorldForward, direction);
}

std::optional<glm::quat> LookAlongGround(const glm::vec3& from, const glm::vec3& to) {
    glm::vec3 flat = to - from;
    flat.y = 0;
    // Points straight above one another leave no heading; the empty result tells the caller to
    // keep the present rotation.
    if (glm::dot(flat, flat) <= 0) {
        return std::nullopt;
    }
    return rs::Math::LookRotation(flat);
}

}  // namespace

// ---- Lifecycle --------------------------------------------------------------------------------

void UnitPlayer::Awake() {
    isPlayer = true;
    Unit::Awake();
    gameObject()->SetLayer(Arx::GetLayerPlayer());
    // Registered by every copy for itself: a respawned tank reports its own destruction.
    SetDestroyCallback([this] { OnPlayerDestroyed(); });
    if (enableAllWeapons) {
        weaponList = Weapon_DB::Load();
    }
    if (!weaponMountPoint) {
        weaponMountPoint = thisT;
    }
    // Without a turret both aiming switches go off, so AimTurretMouse returns early. With one, its
    // parent is kept for FaceTravelDirection, which takes the turret off and puts it back.
    if (!turretObj) {
        enableTurretRotate = false;
        enableAutoAim = false;
    } else {
        turretObjParent = turretObj->parent();
    }
    // The bases hold the values without bonuses. GetFullHitPoint and GetFullEnergy add level and
    // perk gains to them on each call, so a bonus is not counted twice.
    hitPointBase = hitPointFull;
    energyBase = energyFull;
    InitSpawnImmunity();
    progress = GetComponent<PlayerProgression>();
    perk = GetComponent<PlayerPerk>();
    if (progress) {
        progress->SetPlayer(this);
    }
    if (perk) {
        perk->SetPlayer(this);
    }
    // Comes last because loading goes through the two components found above, which have been
    // given their player by then.
    Load();
}

void UnitPlayer::Start() {
    // The tank takes no instance id and stays out of the target registry.
    FindCamera();
    SetupAbilities();
    InitWeapons();
}

void UnitPlayer::SetupAbilities() const {
    if (enableAbility && GameControl::EnableAbility()) {
        AbilityManager::SetupAbility(abilityIDList, enableAllAbilities);
    }
    if (!perk) {
        return;
    }
    for (const std::shared_ptr<Ability>& ability : AbilityManager::GetAbilityList()) {
        ability->SetPlayerPerk(perk);
    }
}

void UnitPlayer::FindCamera() {
    cam = rs::Camera::main();
    camT = cam ? cam->transform() : nullptr;
}

void UnitPlayer::Update() {
    // Clamped before the gate below, so the limits hold in a paused game and during a dash too.
    if (useLimit) {
        ClampToLimits();
    }
    if (!GameControl::IsGamePlaying() || Incapable() || dashing) {
        return;
    }
    Unit::Update();
    if (!enableTurretRotate && aimAtTravelDirection && turretObj) {
        turretObj->SetRotation(thisT->rotation());
    }
}

// The free-form motion runs after every Update, so this frame's steering counts in this frame.
void UnitPlayer::LateUpdate() {
    if (movementMode == _MovementMode::FreeForm && GameControl::IsGamePlaying() && !Incapable() && !dashing) {
        ApplyFreeFormMotion(rs::Time::deltaTime());
        if (useLimit) {
            ClampToLimits();  // the frame's own motion never ends outside the limits either
        }
    }
    // Cleared even in frames that skipped the motion, so steering gathered there does not pile up
    // for a later frame. velocity is kept.
    drive_ = glm::vec3(0.0f);
    moved = false;
}

// Height is left alone. std::clamp needs each minimum to be no larger than its maximum; otherwise
// the behaviour is undefined.
void UnitPlayer::ClampToLimits() {
    glm::vec3 position = thisT->position();
    position.x = std::clamp(position.x, minPosX, maxPosX);
    position.z = std::clamp(position.z, minPosZ, maxPosZ);
    thisT->SetPosition(position);
}

void UnitPlayer::OnPlayerDestroyed() {
    if (const Weapon* current = GetCurrentWeapon(); current && current->temporary) {
        RemoveWeapon();
    }
    GameControl::PlayerDestroyed();
}

// ---- Overrides of the unit --------------------------------------------------------------------

float UnitPlayer::GetRange() const {
    const Weapon* current = GetCurrentWeapon();
    return current ? current->GetRange() : range;
}

float UnitPlayer::GainHitPoint(float value) {
    const float gainMul = perk ? perk->GetHitPointGainMul() : 0;
    return Unit::GainHitPoint(value * (1 + gainMul));
}

float UnitPlayer::GainEnergy(float value) {
    const float gainMul = perk ? perk->GetEnergyGainMul() : 0;
    return Unit::GainEnergy(value * (1 + gainMul));
}

float UnitPlayer::GetSpeedMultiplier() const {
    // Level and perk shares are added before they apply, so 0.1 and 0.2 give 1.3 and not 1.1 times
    // 1.2.
    return 1 + GetLevelSpeedMul() + GetPerkSpeedMul();
}

bool UnitPlayer::ApplyEffect(std::shared_ptr<Effect> effect) {
    // Taken before the move, which empties effect, and used only when the base class has accepted
    // it.
    Effect* applied = effect.get();
    if (!Unit::ApplyEffect(std::move(effect))) {
        return false;
    }
    Arx::GainEffect(applied);
    return true;
}

float UnitPlayer::GetFullHitPoint() const {
    return hitPointBase + GetLevelHitPoint() + GetPerkHitPoint();
}

float UnitPlayer::GetFullEnergy() const {
    return energyBase + GetLevelEnergy() + GetPerkEnergy();
}

float UnitPlayer::GetHitPointRegen() const {
    return hpRegenRate + GetLevelHitPointRegen() + GetPerkHitPointRegen();
}

float UnitPlayer::GetEnergyRegen() const {
    return energyRate + GetLevelEnergyRegen() + GetPerkEnergyRegen();
}

// ---- Movement ---------------------------------------------------------------------------------

void UnitPlayer::Move(float x, float y, bool boosting) {
    if (Incapable()) {
        return;
    }
    const glm::vec3 direction = CameraRelativeDirection(x, y);
    // Charged once per call in both modes, so holding boost costs energy even when there is no
    // direction to drive in.
    const float multiplier = Boost(boosting);
    if (movementMode == _MovementMode::FreeForm) {
        MoveFreeForm(direction, multiplier);
    } else {
        MoveRigid(direction, multiplier);
    }
    FaceTravelDirection(direction);
}

// Only the camera's yaw counts, so its tilt does not slow the drive. The first normalising makes a
// diagonal no faster than a straight line. The second restores full length when an axis is
// switched off: input (1, 1) then leaves 0.71 on the other axis, which is stretched back to 1. A
// half-pressed stick therefore drives like a full one.
glm::vec3 UnitPlayer::CameraRelativeDirection(float x, float y) const {
    const glm::vec2 input = rs::Math::Normalize(glm::vec2(x, y));
    const float cameraYaw = camT ? camT->yaw() : 0;
    const glm::vec3 forward = rs::Math::Euler(0, cameraYaw, 0) * kWorldForward;
    const glm::vec3 right = rs::Math::Euler(0, cameraYaw + 90, 0) * kWorldForward;
    const float alongZ = enabledMovementZ ? 1.0f : 0.0f;
    const float alongX = enabledMovementX ? 1.0f : 0.0f;
    return rs::Math::Normalize(forward * input.y * alongZ + right * input.x * alongX);
}

// The cost is a share of energyFull per second: with 100 full and a rate of 0.1, a 0.02 s frame
// costs 0.2.
float UnitPlayer::Boost(bool boosting) {
    if (!boosting || energy <= 0) {
        return 1;
    }
    // One call may take the energy below zero; the next finds none left.
    energy -= rs::Time::deltaTime() * energyFull * boostEnergyRate;
    return boostMultiplier;
}

// Only gathers the frame's steering: the velocity changes over the frame's time in LateUpdate.
void UnitPlayer::MoveFreeForm(const glm::vec3& direction, float multiplier) {
    drive_ += direction * multiplier;
}

void UnitPlayer::MoveRigid(const glm::vec3& direction, float multiplier) {
    const float obstacle = CheckObstacle(direction) ? obstacleStopMultiplier : 1;
    const float step = moveSpeed * rs::Time::deltaTime() * GetTotalSpeedMultiplier() * multiplier * obstacle;
    thisT->Translate(direction * step, true);
    velocity = direction;
    moved = true;
}

// Thrust fades to zero as speed nears acceleration, and drag grows with the square of speed, so a
// held drive settles where the two are equal. With acceleration 3, decceleration 0.375 and a drive
// of 1 that is speed 2: thrust is 1.5 * (3 - 2) = 1.5 and drag is 0.375 * 2 * 2 = 1.5.
glm::vec3 UnitPlayer::FreeFormAcceleration(const glm::vec3& current, float dragFactor) const {
    const float speed = rs::Math::Magnitude(current);
    return drive_ * kFreeFormGainRate * (acceleration - speed) -
           current * (dragFactor * decceleration * speed);
}

// Midpoint steps of at most kMotionSubstep: speed and distance after a held second come out the same
// at 10 frames a second as at 144.
void UnitPlayer::ApplyFreeFormMotion(float dt) {
    if (dt <= 0) {
        return;
    }
    // One probe per frame, along the velocity at its start. It scales the distance but not
    // velocity, so the tank has its speed back as soon as the way is free.
    const float obstacle = CheckObstacle(velocity) ? obstacleStopMultiplier : 1;
    const float dragFactor = rs::Input::GetKey(rs::KeyCode::Space) ? kSpaceDragFactor : 1;
    // Rounded up, so a step is no longer than kMotionSubstep: 0.01 s gives 2.4, hence 3 steps of
    // 0.0033 s. A dt above zero gives at least one step, which the division below needs.
    const int steps = static_cast<int>(std::ceil(dt / kMotionSubstep));
    const float h = dt / static_cast<float>(steps);
    glm::vec3 travel(0.0f);
    for (int i = 0; i < steps; ++i) {
        // The acceleration at the middle of the step stands for the whole step. travel uses the
        // same midpoint, so the midpoint has to be taken before velocity changes.
        const glm::vec3 midpoint = velocity + FreeFormAcceleration(velocity, dragFactor) * (h / 2);
        travel += midpoint * h;
        velocity += FreeFormAcceleration(midpoint, dragFactor) * h;
    }
    thisT->Translate(travel * moveSpeed * GetTotalSpeedMultiplier() * obstacle, true);
}

void UnitPlayer::Brake() {
    if (movementMode != _MovementMode::FreeForm) {
        return;
    }
    // Takes a share of the speed: 0.02 s at a rate of 1 takes a tenth. The clamp stops a long
    // frame from taking more than all of it, which would send the tank backwards.
    const float braking = std::clamp(rs::Time::deltaTime() * activeBrakingRate * kBrakeStrength, 0.0f, 1.0f);
    velocity *= 1 - braking;
}

// Two rays, half a radius left and right of the centre, catch obstacles that a single middle ray
// would pass by. With radius 1 they start 0.5 to each side and 0.25 above the position, and reach
// 1.1, a little past the capsule. Without a capsule or a direction there is no obstacle.
bool UnitPlayer::CheckObstacle(const glm::vec3& direction) const {
    const rs::CapsuleCollider* capsule = GetComponent<rs::CapsuleCollider>();
    const glm::vec3 along = rs::Math::Normalize(direction);
    if (!capsule || glm::dot(along, along) <= 0) {
        return false;
    }
    const float radius = capsule->radius;
    const glm::vec3 origin = thisT->position() + glm::vec3(0, kProbeHeight, 0);
    const glm::vec3 side = thisT->right() * radius * 0.5f;
    const float length = radius * kProbeLength;
    const rs::LayerMask obstacles = rs::LayerBit(kObstacleLayer);
    return rs::Physics::Raycast(origin + side, along, length, obstacles) ||
           rs::Physics::Raycast(origin - side, along, length, obstacles);
}

bool UnitPlayer::TurretDetachesWhileTurning() const {
    return (enableTurretRotate || !aimAtTravelDirection) && turretObj && turretObjParent;
}

void UnitPlayer::FaceTravelDirection(const glm::vec3& direction) {
    // Without a direction there is nothing to face: the body keeps its heading.
    if (!faceTravelDirection || rotateSpeed <= 0 || turretObj.get() == thisT ||
        glm::dot(direction, direction) <= 0) {
        return;
    }
    const bool detach = TurretDetachesWhileTurning();
    // The body turns while the turret is off its parent, which keeps the turret's own heading; as
    // a child it would swing along with each turn of the body.
    if (detach) {
        turretObj->SetParent(nullptr, true);
    }
    const glm::quat target = rs::Math::Euler(0, Yaw(direction), 0);
    thisT->SetRotation(rs::Math::Slerp(thisT->rotation(), target, rs::Time::deltaTime() * rotateSpeed));
    if (detach) {
        turretObj->SetParent(turretObjParent, true);
    }
}

void UnitPlayer::Dash(float dashRange, float duration) {
    StartRoutine(DashRoutine(dashRange, duration));
}

// Start and end are fixed at the beginning, so steering has no influence, and the position is set
// directly without an obstacle probe. While dashing is up, Update and LateUpdate skip the ordinary
// motion. A duration of 0 or less skips the loop and jumps straight to the target.
rs::Routine UnitPlayer::DashRoutine(float dashRange, float duration) {
    dashing = true;
    const glm::vec3 start = thisT->position();
    const glm::vec3 target = thisT->TransformPoint(glm::vec3(0, 0, dashRange));
    const float stepPerSecond = duration > 0 ? 1 / duration : 0;
    float t = duration > 0 ? 0.0f : 1.0f;
    while (t < 1) {
        thisT->SetPosition(rs::Math::Lerp(start, target, t));
        t += rs::Time::deltaTime() * stepPerSecond;
        co_await rs::NextFrame{};
    }
    thisT->SetPosition(target);
    dashing = false;
}

// The two modes report on different scales. Free form gives the velocity without moveSpeed; rigid
// gives a fixed value while an axis button is held, 0.9 for moveSpeed 6 and a multiplier of 1.
float UnitPlayer::GetVelocity() const {
    if (movementMode == _MovementMode::FreeForm) {
        return rs::Math::Magnitude(velocity) * GetTotalSpeedMultiplier();
    }
    const bool steering = rs::Input::GetButton("Horizontal") || rs::Input::GetButton("Vertical");
    return steering ? moveSpeed * GetTotalSpeedMultiplier() * kRigidSpeedReport : 0;
}

// ---- Turret aim -------------------------------------------------------------------------------

void UnitPlayer::AimTurretMouse(const glm::vec3& screenPoint) {
    if (Incapable() || !enableTurretRotate || !turretObj) {
        return;
    }
    const std::optional<glm::quat> target = TurretAimTarget(screenPoint);
    if (!target) {
        return;
    }
    const glm::quat applied = smoothTurretRotation ? rs::Math::Slerp(turretObj->rotation(), *target,
                                                                     rs::Time::deltaTime() * kTurretSmoothing)
                                                   : *target;
    turretObj->SetRotation(applied);
}

std::optional<glm::quat> UnitPlayer::TurretAimTarget(const glm::vec3& screenPoint) const {
    // Auto-aim comes first and needs no camera. If it finds no unit it does not fall back to the
    // pointer, and the empty result leaves the turret as it is.
    if (enableAutoAim) {
        const Unit* nearest = UnitTracker::GetNearestUnit(thisT->position());
        if (!nearest) {
            return std::nullopt;
        }
        return LookAlongGround(turretObj->position(), nearest->transform()->position());
    }
    if (!cam) {
        return std::nullopt;
    }
    if (turretAimMode == _TurretAimMode::ScreenSpace) {
        // The pointer's direction from the tank on the screen becomes a heading relative to the
        // camera. A pointer to the right gives 90, and a camera yaw of 30 makes that 120.
        const glm::vec3 tankOnScreen = cam->WorldToScreenPoint(thisT->position());
        const glm::vec2 v =
            rs::Math::Normalize(glm::vec2(screenPoint.x - tankOnScreen.x, screenPoint.y - tankOnScreen.y));
        return rs::Math::Euler(0, camT->yaw() + Yaw(glm::vec3(v.x, 0, v.y)), 0);
    }
    rs::RaycastHit hit;
    if (!rs::Physics::Raycast(cam->ScreenPointToRay(screenPoint), hit, rs::Physics::kInfinity,
                              rs::LayerBit(Arx::GetLayerTerrain()))) {
        return std::nullopt;
    }
    return LookAlongGround(thisT->position(), hit.point);
}

void UnitPlayer::AimTurretDPad(float x, float y) {
    if (Incapable() || !cam) {
        return;
    }
    // Builds a pointer 100 pixels from the tank, so the pad shares the mouse path. In screen space
    // just its direction matters; in the other mode the distance also decides which ground point
    // is hit.
    const glm::vec2 reach = rs::Math::Normalize(glm::vec2(x, y)) * kDPadScreenReach;
    const glm::vec3 tankOnScreen = cam->WorldToScreenPoint(thisT->position());
    AimTurretMouse(glm::vec3(tankOnScreen.x + reach.x, tankOnScreen.y + reach.y, 0));
}

// ---- Weapon list ------------------------------------------------------------------------------

Weapon* UnitPlayer::GetCurrentWeapon() const {
    // Null for an empty list or an id outside it, so callers have to check the result before use.
    if (weaponID < 0 || weaponID >= static_cast<int>(weaponList.size())) {
        return nullptr;
    }
    return weaponList[static_cast<size_t>(weaponID)].get();
}

rs::GameObject* UnitPlayer::MountWeapon(rs::GameObject* object, const std::string& objectName) {
    if (!object) {
        object = rs::GameObject::Create("GameObject");
    }
    rs::Transform* mount = weaponMountPoint ? weaponMountPoint.get() : transform();
    object->transform()->SetParent(mount, false);
    object->transform()->SetLocalPosition(glm::vec3(0.0f));
    object->transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
    if (!objectName.empty()) {
        object->SetName(objectName);
    }
    return object;
}

Weapon* UnitPlayer::InstantiateMounted(const Weapon& weaponTemplate) {
    rs::Transform* mount = weaponMountPoint ? weaponMountPoint.get() : transform();
    rs::GameObject* copy = rs::Instantiate(weaponTemplate.gameObject(), mount);
    MountWeapon(copy, "");
    Weapon* weapon = copy->GetComponent<Weapon>();
    if (weapon && perk) {
        weapon->SetPlayerPerk(perk);
    }
    return weapon;
}

// The parent tells a weapon already on this tank from a template that still has to be copied.
bool UnitPlayer::IsMountedCopy(const Weapon* weapon) const {
    const rs::Transform* mount = weaponMountPoint ? weaponMountPoint.get() : transform();
    return weapon->transform()->parent() == mount;
}

void UnitPlayer::ResetWeapon(Weapon& weapon) const {
    weapon.currentClip = weapon.GetClipSize();
    weapon.ammo = weapon.GetAmmoCap();
    weapon.currentCD = 0;
}

void UnitPlayer::InitWeapons() {
    // There are two guards: init makes a second call return at once, and weaponInitiated keeps the
    // listed weapons from being mounted again.
    if (init) {
        return;
    }
    init = true;
    if (!weaponInitiated) {
        weaponInitiated = true;
        MountListedWeapons();
    }
    if (weaponList.empty()) {
        BuildDefaultWeapon();
    }
    Arx::SwitchWeapon(GetCurrentWeapon());
}

void UnitPlayer::MountListedWeapons() {
    // Empty entries go first: the loop dereferences each entry, and it leaves index 0 alone
    // active, so that slot has to hold a real weapon.
    std::erase_if(weaponList, [](const rs::Ref<Weapon>& entry) { return !entry; });
    for (size_t k = 0; k < weaponList.size(); ++k) {
        Weapon* entry = weaponList[k].get();
        // A weapon added before this first frame is already mounted: it is kept, not copied again.
        Weapon* copy = IsMountedCopy(entry) ? entry : InstantiateMounted(*entry);
        if (!copy) {
            continue;
        }
        weaponList[k] = copy;
        if (perk) {
            copy->SetPlayerPerk(perk);
        }
        ResetWeapon(*copy);
        copy->gameObject()->SetActive(k == 0);
    }
    std::erase_if(weaponList, [](const rs::Ref<Weapon>& entry) { return !entry; });
}

void UnitPlayer::BuildDefaultWeapon() {
    rs::GameObject* object = MountWeapon(rs::GameObject::Create("defaultObject"), "defaultObject");
    object->SetActive(false);  // set up before its creation step runs
    Weapon* weapon = object->AddComponent<Weapon>();
    weapon->aStats.damageMax = kDefaultWeaponDamage;
    weapon->shootObject = rs::Assets::LoadTemplate(kDefaultShootObject);
    weapon->SetPlayerPerk(perk);
    object->SetActive(true);
    weapon->InitShootObject();
    ResetWeapon(*weapon);
    weaponList.emplace_back(weapon);
    weaponID = 0;
}

// There are three ways in, tested in this order: replace swaps the current slot, temporary appends
// and remembers where to return, and anything else appends for good. A replace with no current
// weapon falls through to the other two. The list gets a copy of the template, which starts full
// through ResetWeapon.
void UnitPlayer::AddWeapon(const Weapon* weaponTemplate, bool replace, bool temporary, float temporaryTime) {
    if (!weaponTemplate) {
        return;
    }
    Weapon* copy = InstantiateMounted(*weaponTemplate);
    if (!copy) {
        return;
    }
    Weapon* current = GetCurrentWeapon();
    if (replace && current) {
        current->gameObject()->SetActive(false);
        rs::Destroy(current->gameObject());
        weaponList[static_cast<size_t>(weaponID)] = copy;
        Arx::NewWeapon(copy, weaponID);
    } else if (temporary) {
        // An older temporary weapon leaves first, which puts weaponID back to the slot used before
        // it; otherwise tempWeapReturnID would name the temporary one. With three permanent
        // weapons and slot 1 in use, the new weapon lands at index 3 and the return id is 1.
        if (current && current->temporary) {
            RemoveWeapon();
        }
        tempWeapReturnID = weaponID;
        if (Weapon* returnTo = GetCurrentWeapon()) {
            returnTo->gameObject()->SetActive(false);
        }
        weaponList.emplace_back(copy);
        weaponID = static_cast<int>(weaponList.size()) - 1;
        copy->temporary = true;
        if (temporaryTime > 0) {
            StartRoutine(TemporaryTimer(copy, temporaryTime));
        }
    } else {
        weaponList.emplace_back(copy);
        weaponID = static_cast<int>(weaponList.size()) - 1;
        Arx::NewWeapon(copy, -1);
    }
    ResetWeapon(*copy);
    Arx::SwitchWeapon(copy);
}

// The marker effect is the clock: this loop does not lower its duration but waits for the applied
// effect to run down, which works because both sides share one object. weapon is tested again each
// frame, since it may be gone before the time is up.
rs::Routine UnitPlayer::TemporaryTimer(rs::Ref<Weapon> weapon, float duration) {
    auto marker = std::make_shared<Effect>();
    marker->ID = Effect::kTemporaryWeaponID;
    marker->duration = duration;
    marker->icon = weapon->icon;
    ApplyEffect(marker);
    while (marker->duration > 0 && weapon) {
        co_await rs::NextFrame{};
    }
    marker->duration = -1;
    if (weapon) {
        RemoveWeapon();
    }
}

void UnitPlayer::RemoveWeapon() {
    // The last weapon stays, so this method does not empty the list.
    if (weaponList.size() <= 1) {
        return;
    }
    if (Weapon* current = GetCurrentWeapon()) {
        current->gameObject()->SetActive(false);
        rs::Destroy(current->gameObject());
    }
    weaponList.erase(weaponList.begin() + std::clamp(weaponID, 0, static_cast<int>(weaponList.size()) - 1));
    // The return slot is clamped after the erase because the list is now shorter: a return id of 3
    // with three weapons left becomes 2.
    weaponID = std::clamp(tempWeapReturnID, 0, static_cast<int>(weaponList.size()) - 1);
    Weapon* next = GetCurrentWeapon();
    if (next) {
        next->gameObject()->SetActive(true);
    }
    Arx::SwitchWeapon(next);
}

void UnitPlayer::SwitchWeapon(int index) {
    // A stale weapon button may name a weapon that is gone.
    if (index < 0 || index >= static_cast<int>(weaponList.size())) {
        return;
    }
    // Hidden first and shown second, so choosing the slot already in use ends with that weapon
    // active.
    if (Weapon* current = GetCurrentWeapon()) {
        current->gameObject()->SetActive(false);
    }
    Weapon* next = weaponList[static_cast<size_t>(index)].get();
    if (next) {
        next->gameObject()->SetActive(true);
        if (next->currentClip == 0 && GameControl::EnableAutoReload()) {
            next->Reload();
        }
    }
    Arx::SwitchWeapon(next);
    weaponID = index;
}

void UnitPlayer::ScrollWeapon(int direction) {
    const Weapon* current = GetCurrentWeapon();
    if (destroyed || weaponList.empty() || (current && current->temporary)) {
        return;
    }
    // Wraps at both ends: with three weapons, one step up from 2 gives 0 and one step down from 0
    // gives 2. With a single weapon the target equals weaponID and nothing is switched.
    int target = weaponID + direction;
    if (target >= static_cast<int>(weaponList.size())) {
        target = 0;
    } else if (target < 0) {
        target = static_cast<int>(weaponList.size()) - 1;
    }
    if (target != weaponID) {
        SwitchWeapon(target);
    }
}

// A negative id addresses every listed weapon, otherwise those whose ID matches. A full refill is
// asked for by -1 in the first case and by any negative amount in the second, where 0 does
// nothing.
void UnitPlayer::GainAmmo(int id, int amount) {
    if (id >= static_cast<int>(weaponList.size())) {
        rs::DevLog().warn("collectible ammo info not matched");
        return;
    }
    for (const rs::Ref<Weapon>& entry : weaponList) {
        Weapon* weapon = entry.get();
        if (!weapon) {
            continue;
        }
        if (id < 0) {
            if (amount == -1) {
                weapon->FullAmmo();
            } else {
                weapon->GainAmmo(amount);
            }
        } else if (weapon->ID == id) {
            if (amount < 0) {
                weapon->FullAmmo();
            } else if (amount > 0) {
                weapon->GainAmmo(amount);
            }
        }
    }
}

// ---- Firing -----------------------------------------------------------------------------------

int UnitPlayer::CanFire() const {
    // The first reason that applies wins, so an empty clip is reported as such even during its
    // reload. Energy equal to the cost is still enough.
    const Weapon* weapon = GetCurrentWeapon();
    if (disableFire || !weapon) {
        return kFireDisabled;
    }
    if (weapon->currentCD > 0) {
        return kOnCooldown;
    }
    if (weapon->currentClip <= 0) {
        return kClipEmpty;
    }
    if (weapon->reloading) {
        return kIsReloading;
    }
    if (weapon->useEnergyAsAmmo && energy < weapon->energyCost) {
        return kNoEnergy;
    }
    return kNoFailure;
}

void UnitPlayer::ReportFireFailure(int reason) const {
    Arx::FireFail(kFireFailTexts[reason]);
}

void UnitPlayer::FireWeapon() {
    if (Incapable() || !gameObject()->activeInHierarchy()) {
        return;
    }
    Weapon* weapon = GetCurrentWeapon();
    if (const int reason = CanFire(); reason != kNoFailure) {
        ReportFireFailure(reason);
        if (weapon && weapon->currentClip <= 0 && GameControl::EnableAutoReload()) {
            weapon->Reload();
        }
        return;
    }
    std::optional<ShootObject::AimInfo> aim;
    if (weapon->RequireAiming()) {
        aim = CameraAim(*weapon);
        rs::DevLog().debug("vao aim info");
    }
    // Started before Fire, because the routine reads the current weapon and Fire may take that
    // weapon away.
    StartRoutine(ShootRoutine(std::move(aim)));
    // Copied for the same reason: weapon may no longer be valid once Fire returns.
    const bool energyAmmo = weapon->useEnergyAsAmmo;
    const float cost = weapon->energyCost;
    weapon->Fire();  // may remove a temporary weapon whose clip ran out
    if (energyAmmo) {
        energy -= cost;
    }
}

// Returns an aim even when there is no camera or nothing is hit. It is then the default one, which
// differs from the empty optional FireWeapon passes on for weapons that need no aiming.
std::optional<ShootObject::AimInfo> UnitPlayer::CameraAim(const Weapon& weapon) const {
    ShootObject::AimInfo aim;
    if (!cam) {
        return aim;
    }
    glm::vec3 pointer = rs::Input::mousePosition();
    if (weapon.RandCursorForRecoil()) {
        // The cursor may shift by half the reach each way: recoil 5 gives a reach of 20, so up to
        // 10 pixels on either axis.
        const float reach = kPointRecoilCursor * GetRecoil();
        pointer.x += reach * (rs::Random::Value() - 0.5f);
        pointer.y += reach * (rs::Random::Value() - 0.5f);
    }
    rs::RaycastHit hit;
    if (rs::Physics::Raycast(cam->ScreenPointToRay(pointer), hit)) {
        aim = ShootObject::AimInfo::FromHit(hit);
    }
    return aim;
}

// Draws -1 with a probability of recoilSignTH. Starting from 0.5, a +1 raises it to 0.75 and
// another +1 to 1, while a -1 lowers it by 0.25.
float UnitPlayer::NextRecoilSign() {
    const float sign = rs::Random::Value() < recoilSignTH ? -1.0f : 1.0f;
    // A kick one way makes the next likelier the other way.
    recoilSignTH = std::clamp(recoilSignTH + kRecoilSignStep * sign, 0.0f, 1.0f);
    return sign;
}

rs::Routine UnitPlayer::ShootRoutine(std::optional<ShootObject::AimInfo> aim) {
    if (UnitAnimation* animation = uAnimation.get()) {
        animation->AttackMelee();
    }
    const int w = weaponID;
    const Weapon* weapon = GetCurrentWeapon();
    const ShootObject* shotTemplate =
        weapon && weapon->shootObject ? weapon->shootObject->GetComponent<ShootObject>() : nullptr;
    if (!shotTemplate) {
        co_return;
    }
    // Level bonuses and then active effects change this copy of the weapon's stats once, and the
    // shots of the pull all use the result.
    AttackStats stats = weapon->GetRuntimeAttackStats();
    ModifyAttackStatsToLevel(stats);
    ModifyAttackStatsToExistingEffect(stats);
    AttackInstance attack(this, stats);
    const float shotSpeed = shotTemplate->speed;
    const int spread = weapon->spread;
    float fanStart = 0;
    float fanStep = 0;
    // A fan shares the damage of one shot and covers spreadAngle evenly: three shots over 30
    // degrees start at -15 with a step of 15, and damage 30 becomes 10 each. A spread of 1 has to
    // stay out of here, because spread - 1 would be a zero divisor.
    if (spread >= 2) {
        attack.aStats.damageMin /= static_cast<float>(spread);
        attack.aStats.damageMax /= static_cast<float>(spread);
        fanStart = -weapon->spreadAngle / 2;
        fanStep = weapon->spreadAngle / static_cast<float>(spread - 1);
    }
    const float speedFactor = 1 + HookSlot<RunControllerHook>::Get().Skill_Buff_BulletSpeed();
    // Shots of this pull only: a fan or a burst must not stop on itself, while shots of earlier
    // pulls are nobody's concern here, so each pull costs its own shots and no more.
    std::vector<rs::Ref<rs::Collider>> pullShots;
    for (size_t i = 0;; ++i) {
        // Looked up anew for each muzzle, since the weapon may have left its slot during the wait
        // at the end of the previous pass.
        weapon = w < static_cast<int>(weaponList.size()) ? weaponList[static_cast<size_t>(w)].get() : nullptr;
        if (!weapon || i >= weapon->shootPointList.size()) {
            break;
        }
        rs::Transform* point = weapon->shootPointList[i].get();
        if (!point) {
            continue;
        }
        // One kick per muzzle, between 10 and 100 % of the recoil, so a fan tilts as a whole and
        // keeps its angles.
        const float kick = NextRecoilSign() * rs::Random::Range(0.1f, 1.0f) * GetRecoil();
        const glm::quat base = point->rotation() * rs::Math::Euler(0, kick, 0);
        for (int j = 0; j < std::max(1, spread); ++j) {
            const glm::vec3 position =
                spread >= 2 ? point->TransformPoint(glm::vec3(0, 0, rs::Random::Range(-kFanDepth, kFanDepth)))
                            : point->position();
            const glm::quat rotation =
                base * rs::Math::Euler(0, fanStart + fanStep * static_cast<float>(j), 0);
            rs::GameObject* object = ObjectPoolManager::Spawn(weapon->shootObject.get(), position, rotation);
            ShootObject* shot = object ? object->GetComponent<ShootObject>() : nullptr;
            if (!shot) {
                continue;
            }
            shot->IgnoreCollider(thisCollider);
            for (const rs::Ref<rs::Collider>& other : pullShots) {
                shot->IgnoreCollider(other.get());
            }
            pullShots.emplace_back(shot->GetCollider());
            shot->Shoot(gameObject()->layer(), GetRange(), point, attack.Clone(), aim);
            // Set after Shoot and from the template's speed, not from the shot's own, so a reused
            // pool object does not gather the bonus again and again: speed 20 with a bonus of 0.1
            // is 22 each time.
            shot->speed = shotSpeed * speedFactor;
            // From the hull's centre at the muzzle's height, so an enemy touching the tank is hit.
            const glm::vec3 hull = transform()->position();
            shot->SweepFrom(glm::vec3(hull.x, position.y, hull.z));
        }
        Arx::CameraShake(weapon->recoilCamShake);
        // With no delay the muzzles all fire in the same frame. After a wait the slot may be gone,
        // which ends the burst.
        if (weapon->shootPointDelay > 0) {
            co_await rs::WaitForSeconds{weapon->shootPointDelay};
            if (w >= static_cast<int>(weaponList.size())) {
                co_return;
            }
        }
    }
}

void UnitPlayer::Reload() {
    if (Incapable()) {
        return;
    }
    if (Weapon* weapon = GetCurrentWeapon()) {
        weapon->Reload();
    }
}

Ability* UnitPlayer::GetWeaponAbility() const {
    const Weapon* weapon = GetCurrentWeapon();
    return weapon ? weapon->ability.get() : nullptr;
}

// Alternate fire takes this button over when it is enabled. The ability is then left to
// FireAbilityAlt, which works just when both are on.
void UnitPlayer::FireAbility() {
    if (Incapable()) {
        return;
    }
    if (GameControl::EnableAltFire()) {
        if (Weapon* weapon = GetCurrentWeapon()) {
            weapon->FireAlt();
        }
    } else if (GameControl::EnableAbility()) {
        AbilityManager::LaunchAbility(AbilityManager::kSelected);
    }
}

void UnitPlayer::FireAbilityAlt() {
    if (!Incapable() && GameControl::EnableAltFire() && GameControl::EnableAbility()) {
        AbilityManager::LaunchAbility(AbilityManager::kSelected);
    }
}

bool UnitPlayer::ContinousFire() const {
    const Weapon* weapon = GetCurrentWeapon();
    return GameControl::EnableContinousFire() && weapon && weapon->continousFire;
}

int UnitPlayer::GetCurrentClip() const {
    const Weapon* weapon = GetCurrentWeapon();
    return weapon ? weapon->currentClip : 0;
}

int UnitPlayer::GetAmmo() const {
    const Weapon* weapon = GetCurrentWeapon();
    return weapon ? weapon->ammo : 0;
}

bool UnitPlayer::UseEnergyAsAmmo() const {
    const Weapon* weapon = GetCurrentWeapon();
    return weapon && weapon->useEnergyAsAmmo;
}

bool UnitPlayer::Reloading() const {
    const Weapon* weapon = GetCurrentWeapon();
    return weapon && weapon->reloading;
}

float UnitPlayer::GetReloadDuration() const {
    const Weapon* weapon = GetCurrentWeapon();
    return weapon ? weapon->GetReloadDuration() : 0;
}

float UnitPlayer::GetCurrentReload() const {
    const Weapon* weapon = GetCurrentWeapon();
    return weapon ? weapon->currentReload : 0;
}

float UnitPlayer::GetRecoil() const {
    const Weapon* weapon = GetCurrentWeapon();
    return weapon ? weapon->GetRecoilMagnitude() : 0;
}

void UnitPlayer::ChangeAllWeaponEffect(int effectID) {
    const int index = Effect_DB::GetEffectIndex(effectID);
    for (const rs::Ref<Weapon>& weapon : weaponList) {
        if (weapon) {
            weapon->ChangeEffect(effectID, index);
        }
    }
}

// Stops at the first weapon with the ID, so a second one with the same ID keeps its effect,
// whereas ChangeAbilityEffect goes on through the whole list.
void UnitPlayer::ChangeWeaponEffect(int weaponIdentity, int effectID) {
    for (const rs::Ref<Weapon>& weapon : weaponList) {
        if (weapon && weapon->ID == weaponIdentity) {
            weapon->ChangeEffect(effectID, Effect_DB::GetEffectIndex(effectID));
            return;
        }
    }
}

void UnitPlayer::ChangeAllWeaponAbility(int abilityID) {
    for (const rs::Ref<Weapon>& weapon : weaponList) {
        if (weapon) {
            weapon->ChangeAbility(abilityID);
        }
    }
}

void UnitPlayer::ChangeWeaponAbility(int weaponIdentity, int abilityID) {
    for (const rs::Ref<Weapon>& weapon : weaponList) {
        if (weapon && weapon->ID == weaponIdentity) {
            weapon->ChangeAbility(abilityID);
            return;
        }
    }
}

void UnitPlayer::ChangeAllAbilityEffect(int effectID) {
    const int index = Effect_DB::GetEffectIndex(effectID);
    for (const std::shared_ptr<Ability>& ability : AbilityManager::GetAbilityList()) {
        ability->ChangeEffect(effectID, index);
    }
}

void UnitPlayer::ChangeAbilityEffect(int abilityID, int effectID) {
    const int index = Effect_DB::GetEffectIndex(effectID);
    for (const std::shared_ptr<Ability>& ability : AbilityManager::GetAbilityList()) {
        if (ability->ID == abilityID) {
            ability->ChangeEffect(effectID, index);
        }
    }
}

// ---- Stat totals and intake -------------------------------------------------------------------

float UnitPlayer::GetDamageMultiplier() const {
    return 1 + GetLevelDamageMul() + GetPerkDamageMul();
}

float UnitPlayer::GetCritChanceMultiplier() const {
    return 1 + GetLevelCritMul() + GetPerkCritMul();
}

float UnitPlayer::GetCritMulMultiplier() const {
    return 1 + GetLevelCritMulMul() + GetPerkCritMulMul();
}

// Changes stats in place and returns the same object. The multipliers add level and perk shares,
// 0.2 and 0.3 giving 1.5, but without a progression component the stats stay as they are, perk
// shares included.
AttackStats& UnitPlayer::ModifyAttackStatsToLevel(AttackStats& stats) const {
    if (!progress) {
        return stats;
    }
    const float damage = GetDamageMultiplier();
    stats.damageMin *= damage;
    stats.damageMax *= damage;
    stats.critChance *= GetCritChanceMultiplier();
    stats.critMultiplier *= GetCritMulMultiplier();
    return stats;
}

float UnitPlayer::GetScoreMultiplier() const {
    return 1 + (perk ? perk->GetScoreGainMul() : 0);
}

void UnitPlayer::GainExp(int value) {
    if (!progress) {
        return;
    }
    const float gainMul = perk ? perk->GetExpGainMul() : 0;
    // The fraction is cut off: 15 with a gain of 0.1 is 16.5 and counts as 16.
    progress->GainExp(rs::Math::TruncToInt(static_cast<float>(value) * (1 + gainMul)));
}

void UnitPlayer::GainPerkCurrency(int value) {
    if (value > 0 && perk) {
        perk->GainCurrency(value);
    }
}

int UnitPlayer::GetLevel() const {
    return progress ? progress->GetLevel() : level;
}

int UnitPlayer::GetPerkCurrency() const {
    return perk ? perk->GetPerkCurrency() : 0;
}

int UnitPlayer::GetPerkPoint() const {
    return perk ? perk->GetPerkPoint() : 0;
}

std::vector<Perk*> UnitPlayer::GetPerkList() const {
    return perk ? perk->GetPerkList() : std::vector<Perk*>{};
}

// This and the level getters after it give 0 when there is no progression component. 0 is neutral
// in the sums that use them, so such a tank runs on its base values and perks.
float UnitPlayer::GetLevelHitPoint() const {
    return progress ? progress->GetHitPointGain() : 0;
}
float UnitPlayer::GetLevelEnergy() const {
    return progress ? progress->GetEnergyGain() : 0;
}
float UnitPlayer::GetLevelHitPointRegen() const {
    return progress ? progress->GetHitPointRegenGain() : 0;
}
float UnitPlayer::GetLevelEnergyRegen() const {
    return progress ? progress->GetEnergyRegenGain() : 0;
}
float UnitPlayer::GetLevelDamageMul() const {
    return progress ? progress->GetDamageMulGain() : 0;
}
float UnitPlayer::GetLevelCritMul() const {
    return progress ? progress->GetCritChanceMulGain() : 0;
}
float UnitPlayer::GetLevelCritMulMul() const {
    return progress ? progress->GetCritMultiplierMulGain() : 0;
}
float UnitPlayer::GetLevelSpeedMul() const {
    return progress ? progress->GetSpeedMulGain() : 0;
}

// The perk getters follow the same rule, with 0 for a tank without a perk component.
float UnitPlayer::GetPerkHitPoint() const {
    return perk ? perk->GetBonusHitPoint() : 0;
}
float UnitPlayer::GetPerkEnergy() const {
    return perk ? perk->GetBonusEnergy() : 0;
}
float UnitPlayer::GetPerkHitPointRegen() const {
    return perk ? perk->GetBonusHitPointRegen() : 0;
}
float UnitPlayer::GetPerkEnergyRegen() const {
    return perk ? perk->GetBonusEnergyRegen() : 0;
}
float UnitPlayer::GetPerkDamageMul() const {
    return perk ? perk->GetDamageMul() : 0;
}
float UnitPlayer::GetPerkCritMul() const {
    return perk ? perk->GetCritMul() : 0;
}
float UnitPlayer::GetPerkCritMulMul() const {
    return perk ? perk->GetCirtMulMul() : 0;
}
float UnitPlayer::GetPerkSpeedMul() const {
    return perk ? perk->GetMoveSpeedMul() : 0;
}

// ---- Save hooks -------------------------------------------------------------------------------

void UnitPlayer::Load() {
    if (!loadProgress) {
        return;
    }
    if (progress) {
        progress->Load();
    }
    if (perk) {
        perk->Load();
    }
}

// Has its own switch, separate from the one for loading, so a tank can load its progress without
// saving it and the other way round.
void UnitPlayer::Save() {
    if (!saveProgress) {
        return;
    }
    if (progress) {
        progress->Save();
    }
    if (perk) {
        perk->Save();
    }
}

void UnitPlayer::DeleteSave() {
    // Looks the components up itself, so it does not depend on Awake having run, and it ignores
    // the load and save switches.
    if (!progress) {
        progress = GetComponent<PlayerProgression>();
    }
    if (!perk) {
        perk = GetComponent<PlayerPerk>();
    }
    if (progress) {
        progress->DeleteSave(0);
    }
    if (perk) {
        perk->DeleteSave(0);
    }
}

}  // namespace Corvex
