#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/IgnorePairs.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/QueryGrid.h"
#include "platform/physics/RaycastHit.h"

class btBroadphaseInterface;
class btCollisionObject;
class btCollisionWorld;

namespace rs {

class Collider;
class ColliderBinding;

// Ray casts, sphere casts and overlaps over a physics world's collision objects as they stand.
// Spheres, boxes and capsules are answered exactly; meshes through Bullet.
class PhysicsQueries {
public:
    // Unlimited lengths reach this far.
    static constexpr float kUnlimitedReach = 10000.0f;
    // Sphere casts up to this long search the box they sweep; longer ones walk along the ray.
    static constexpr float kShortSweep = 20.0f;

    PhysicsQueries(btCollisionWorld& world, btBroadphaseInterface& broadphase, QueryGrid& grid,
                   const IgnorePairs& ignorePairs);

    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                       QueryTriggerInteraction triggers);
    // Every hit nearest first, or only the nearest one; colliders of ignore, and those ignoring
    // contact with one of them, are passed over.
    std::vector<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask mask,
                                       QueryTriggerInteraction triggers, bool nearestOnly,
                                       QueryIgnore ignore = {});
    std::vector<Collider*> OverlapSphere(const glm::vec3& centre, float radius, LayerMask mask,
                                         QueryTriggerInteraction triggers);

private:
    bool Skipped(const ColliderBinding& candidate, QueryIgnore ignore) const;
    // Nearest first; equal distances in the order the colliders were switched on.
    static bool NearerFirst(const RaycastHit& x, const RaycastHit& y);
    // Replaces found with the colliders whose boxes the swept sphere may reach.
    void SweepCandidates(const glm::vec3& origin, const glm::vec3& direction, float length, float radius,
                         LayerMask mask, QueryTriggerInteraction triggers,
                         std::vector<ColliderBinding*>& found);

    btCollisionWorld& world_;
    btBroadphaseInterface& broadphase_;
    QueryGrid& grid_;
    const IgnorePairs& ignorePairs_;
    std::vector<ColliderBinding*> candidates_;  // kept between queries so they need not allocate
};

}  // namespace rs
