#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "core/framework/AttackInstance.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/LineRenderer.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace rs {
class Collider;
struct RaycastHit;
}  // namespace rs

namespace Corvex {

class Unit;

enum class _SOType { Simple = 0, Homing = 1, Beam = 2, Point = 3 };

// A pooled projectile: flies straight, homes on a target, stays as a beam on its shoot point or
// lands on an aimed point; deals its attack to one unit or an area, pushes bodies, may split, and
// returns itself to the pool.
class ShootObject : public rs::Component {
    RS_COMPONENT(ShootObject, rs::Component)
public:
    enum class _State { Idle = 0, Shot = 1, Hit = 2 };
    enum class _SplitMode { Aim = 0, AOE = 1 };

    // Where a shot is aimed: a point, a unit or what a ray met.
    struct AimInfo {
        glm::vec3 hitPoint{0.0f};
        rs::Ref<rs::Transform> targetT;
        rs::Ref<rs::Collider> collider;
        rs::Ref<Unit> unit;

        static AimInfo FromPoint(const glm::vec3& point);
        static AimInfo FromUnit(Unit& target);
        static AimInfo FromHit(const rs::RaycastHit& hit);
    };

    _SOType type = _SOType::Simple;
    _State state = _State::Idle;
    rs::Transform* thisT = nullptr;
    rs::GameObject* thisObj = nullptr;
    float srcRange = 50;
    float speed = 15;
    float travelledDistance = 0;
    float trackingDuration = 1;
    float spread = 1;
    rs::Ref<Unit> targetUnit;
    glm::vec3 targetPos{0.0f};
    glm::vec3 dummyPos{0.0f};
    float initialDist = 0;
    float curveMod = 0;
    float timeSinceFire = 0;
    rs::Ref<rs::LineRenderer> line;
    float beamDuration = 0.2f;
    bool continousEffect = true;
    float lastHitCD = 0;
    bool shootThrough = false;
    float hitRadius = 0.25f;
    float impactCamShake = 0;
    rs::Ref<rs::GameObject> shootEffect;
    bool destroyShootEffect = false;
    float destroyShootDuration = 1;
    rs::Ref<rs::GameObject> hitEffect;
    bool destroyHitEffect = false;
    float destroyHitDuration = 1;
    std::optional<AttackInstance> attInstance;
    float destroyTime = 5;
    float shootTime = 0;
    int srcLayer = 0;
    rs::LayerMask mask = rs::kAllLayers;
    bool init = false;
    rs::Collider* thisCollider = nullptr;
    rs::Ref<rs::GameObject> hideObject;
    float projectileDestroyDelay = 0;
    bool splitUponHit = false;
    int splitCount = 8;
    int splitRange = 15;
    _SplitMode splitMode = _SplitMode::Aim;
    bool splitRecursively = false;
    RS_FIELDS(RS_F(type), RS_F(srcRange), RS_F(speed), RS_F(trackingDuration), RS_F(spread), RS_F(line),
              RS_F(beamDuration), RS_F(continousEffect), RS_F(shootThrough), RS_F(hitRadius),
              RS_F(impactCamShake), RS_F(shootEffect), RS_F(destroyShootEffect), RS_F(destroyShootDuration),
              RS_F(hitEffect), RS_F(destroyHitEffect), RS_F(destroyHitDuration), RS_F(destroyTime),
              RS_F(hideObject), RS_F(projectileDestroyDelay), RS_F(splitUponHit), RS_F(splitCount),
              RS_F(splitRange), RS_F(splitMode), RS_F(splitRecursively))

    void Shoot(int sourceLayer, float sourceRange, rs::Transform* shootPoint, const AttackInstance& attack,
               const std::optional<AimInfo>& aim);
    void IgnoreCollider(rs::Collider* other);
    // A flying shot let out ahead of its shooter first sweeps from origin (the shooter's centre) up
    // to where it stands, and makes contact with the first collider there.
    void SweepFrom(const glm::vec3& origin);
    rs::Collider* GetCollider() const { return thisCollider; }
    void Hit();
    void HitEffect(const glm::vec3& point);
    void Split(rs::Collider* spared);
    void DisableCollider(float duration);
    void UpdateSphereCastMask(bool ignoreFriendly, bool ignoreShots, bool ignorePickups);
    float GetRangePerFrame() const;
    // The contact with what entered the trigger, or with nothing where the shot stands.
    void Contact(rs::Collider* other);

    void OnTriggerEnter(rs::Collider& other) override { Contact(&other); }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Init();
    void MakeBody();
    void ShowMuzzleEffect(rs::Transform* shootPoint);
    void AimHoming(rs::Transform* shootPoint, const std::optional<AimInfo>& aim);
    bool LifetimeOver() const;
    bool CastStep(float& step, rs::RaycastHit& hit) const;
    void FlySimple(float step);
    void FlyHoming(float step);
    void SteerHoming();
    void UpdateBeam(float step, const rs::RaycastHit* hit);
    void BeamShootThrough();
    void DealAttack(rs::Collider* other);
    void SplitByMode(rs::Collider* spared);
    void AreaSplit();
    void AimedSplit(rs::Collider* spared);
    void FireSplitShot(const glm::quat& rotation);
    void Finish();
    void DropIgnorePairs();
    rs::Routine PointRoutine(std::optional<AimInfo> aim);
    rs::Routine ColliderOffRoutine(float duration);

    std::vector<rs::Ref<rs::Collider>> ignored_;
};

}  // namespace Corvex
