/*
 * Answers ray, sphere-cast and sphere-overlap queries against the collision objects of a Bullet
 * world. Rays go straight to Bullet's ray test, while sphere queries first gather candidates by
 * bounding box, from the grid or the broadphase, and then test each one precisely. Colliders that
 * can sweep exactly compute their own answer from the stored pose; the others go through Bullet
 * with a temporary sphere. Bullet's callbacks collect hits per ColliderBinding, which are then
 * turned into RaycastHits and sorted by distance. The sphere queries share one candidate buffer,
 * so they must not overlap in time.
 */
#include "platform/physics/PhysicsQueries.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <btBulletCollisionCommon.h>

#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderBinding.h"

namespace rs {

namespace {

ColliderBinding* BindingOf(const void* collisionObject) {
    return ColliderBinding::Of(collisionObject);
}

// An object without a record, such as a query probe, is refused here before its mask is looked at.
bool Accepts(const ColliderBinding* binding, LayerMask mask, QueryTriggerInteraction triggers) {
    return binding != nullptr && binding->AcceptedBy(mask, triggers);
}

struct FoundHit {
    ColliderBinding* binding = nullptr;
    // Share of the cast's length at which the hit lies, from 0 at the start to 1 at the end.
    float fraction = 1.0f;
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 0, 0};
};

// A mesh can report several triangles for one cast, but callers get one hit per collider. On equal
// fractions the first reported hit stays.
void KeepNearest(std::vector<FoundHit>& found, const FoundHit& hit) {
    for (FoundHit& existing : found) {
        if (existing.binding == hit.binding) {
            if (hit.fraction < existing.fraction) {
                existing = hit;
            }
            return;
        }
    }
    found.push_back(hit);
}

class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(LayerMask mask, QueryTriggerInteraction triggers, bool nearestOnly)
        : mask_(mask), triggers_(triggers), nearestOnly_(nearestOnly) {}

    // Replaces Bullet's own group and mask test, so only the layer mask, the trigger choice and
    // the record's state decide.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Accepts(BindingOf(proxy->m_clientObject), mask_, triggers_);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const btCollisionObject* object = result.m_collisionObject;
        FoundHit hit;
        hit.binding = BindingOf(object);
        hit.fraction = result.m_hitFraction;
        // Bullet may give the normal in the object's own space; the rotation brings it to world
        // space without applying the position.
        hit.normal = normalInWorldSpace ? result.m_hitNormalLocal
                                        : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        KeepNearest(found, hit);
        m_collisionObject = object;
        // Lowering the closest fraction lets Bullet skip anything farther away. Left at its
        // starting value of 1, it lets hits along the whole ray keep coming in, which RaycastAll
        // needs.
        if (nearestOnly_) {
            m_closestHitFraction = result.m_hitFraction;
        }
        return m_closestHitFraction;
    }

    std::vector<FoundHit> found;

private:
    LayerMask mask_;
    QueryTriggerInteraction triggers_;
    bool nearestOnly_;
};

class SweepCollector : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCollector(LayerMask mask, QueryTriggerInteraction triggers,
                   const std::vector<ColliderBinding*>& skipped)
        : mask_(mask), triggers_(triggers), skipped_(skipped) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ColliderBinding* binding = BindingOf(proxy->m_clientObject);
        return Accepts(binding, mask_, triggers_) &&
               std::find(skipped_.begin(), skipped_.end(), binding) == skipped_.end();
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btCollisionObject* object = result.m_hitCollisionObject;
        FoundHit hit;
        hit.binding = BindingOf(object);
        hit.fraction = result.m_hitFraction;
        hit.point = result.m_hitPointLocal;  // already in world space
        hit.normal = normalInWorldSpace ? result.m_hitNormalLocal
                                        : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        KeepNearest(found, hit);
        // The fraction is never lowered, so a near hit on one candidate does not hide a farther
        // hit on the next.
        return m_closestHitFraction;
    }

    std::vector<FoundHit> found;

private:
    LayerMask mask_;
    QueryTriggerInteraction triggers_;
    const std::vector<ColliderBinding*>& skipped_;
};

// Gathers records by bounding box only, so a collected record may still miss the sphere and needs
// a precise test afterwards.
class CandidateCollector : public btBroadphaseAabbCallback {
public:
    CandidateCollector(LayerMask mask, QueryTriggerInteraction triggers, std::vector<ColliderBinding*>& found)
        : mask_(mask), triggers_(triggers), found_(found) {}

    bool process(const btBroadphaseProxy* proxy) override {
        ColliderBinding* binding = BindingOf(proxy->m_clientObject);
        if (Accepts(binding, mask_, triggers_)) {
            found_.push_back(binding);
        }
        // True asks the broadphase to carry on; all matching boxes are wanted, not just the first.
        return true;
    }

private:
    LayerMask mask_;
    QueryTriggerInteraction triggers_;
    std::vector<ColliderBinding*>& found_;
};

// The query sphere as a Bullet object, made only when a candidate has no exact answer of its own.
class SphereProbe {
public:
    SphereProbe(const glm::vec3& centre, float radius) : centre_(centre), radius_(radius) {}

    btSphereShape& shape() {
        Make();
        return *sphere_;
    }
    btCollisionObject& object() {
        Make();
        return *object_;
    }

private:
    // Runs once per probe, at the first call of shape or object. The collision object keeps a
    // pointer to the sphere stored in this same probe, so a probe must not be copied or moved
    // after that.
    void Make() {
        if (!sphere_) {
            sphere_.emplace(radius_);
            object_.emplace();
            object_->setCollisionShape(&*sphere_);
            object_->setWorldTransform(bullet::Pose(centre_, glm::quat(1, 0, 0, 0)));
        }
    }

    glm::vec3 centre_;
    float radius_;
    std::optional<btSphereShape> sphere_;
    std::optional<btCollisionObject> object_;
};

// Hands every proxy whose box lies along a ray to a candidate collector.
class CandidateRay : public btBroadphaseRayCallback {
public:
    CandidateRay(CandidateCollector& candidates, const btVector3& from, const btVector3& to)
        : candidates_(candidates) {
        // The two ends must differ, as a zero vector cannot be normalized; SweepCandidates comes
        // here only for lengths above kShortSweep.
        btVector3 direction = (to - from).normalized();
        // These are the values Bullet's slab test reads. A ray from the origin to (0,0,-30) gives
        // the inverse (large, large, -1), the signs 0, 0, 1 and a lambda limit of 30; the large
        // value stands in for a division by zero.
        m_rayDirectionInverse.setValue(direction.x() == 0 ? BT_LARGE_FLOAT : 1 / direction.x(),
                                       direction.y() == 0 ? BT_LARGE_FLOAT : 1 / direction.y(),
                                       direction.z() == 0 ? BT_LARGE_FLOAT : 1 / direction.z());
        m_signs[0] = m_rayDirectionInverse.x() < 0;
        m_signs[1] = m_rayDirectionInverse.y() < 0;
        m_signs[2] = m_rayDirectionInverse.z() < 0;
        m_lambda_max = direction.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override { return candidates_.process(proxy); }

private:
    CandidateCollector& candidates_;
};

class OverlapCollector : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(LayerMask mask, QueryTriggerInteraction triggers, const btCollisionObject& probe)
        : mask_(mask), triggers_(triggers), probe_(probe) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Accepts(BindingOf(proxy->m_clientObject), mask_, triggers_);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper* second, int, int) override {
        // The probe may come as either the first or the second object, so it is recognised by its
        // address and the other one is the collider.
        const btCollisionObject* other = first->getCollisionObject() == &probe_ ? second->getCollisionObject()
                                                                                : first->getCollisionObject();
        ColliderBinding* binding = BindingOf(other);
        // Bullet also reports points that are merely close, with a positive distance; only
        // touching or penetrating ones count. Several points on one collider add it once.
        if (point.getDistance() <= 0 && binding != nullptr &&
            std::find(found.begin(), found.end(), binding) == found.end()) {
            found.push_back(binding);
        }
        return 0;
    }

    std::vector<ColliderBinding*> found;

private:
    LayerMask mask_;
    QueryTriggerInteraction triggers_;
    const btCollisionObject& probe_;
};

// Caps the length so that the end point stays finite: infinity times a zero direction component
// would give NaN.
float Reach(float maxDistance) {
    return std::isfinite(maxDistance) ? std::min(maxDistance, PhysicsQueries::kUnlimitedReach)
                                      : PhysicsQueries::kUnlimitedReach;
}

// Whether a query sphere touches a candidate collider.
bool Touches(btCollisionWorld& world, ColliderBinding& candidate, SphereProbe& probe, const glm::vec3& centre,
             float radius) {
    const Collider& collider = *candidate.collider;
    if (collider.SweepsExactly()) {
        // The comparison includes equality, so a mere graze touches: a centre at (0,2,0) with
        // closest point (0,1,0) and radius 1 counts.
        return glm::length(collider.ClosestPointAt(candidate.pose, centre) - centre) <= radius;
    }
    // The filter is wide open because the candidates have already passed the caller's mask and
    // trigger choice.
    OverlapCollector overlap(kAllLayers, QueryTriggerInteraction::Collide, probe.object());
    world.contactPairTest(&probe.object(), candidate.object.get(), overlap);
    return !overlap.found.empty();
}

}  // namespace

// World, broadphase, grid and ignore pairs are held by reference and must outlive this object.
PhysicsQueries::PhysicsQueries(btCollisionWorld& world, btBroadphaseInterface& broadphase, QueryGrid& grid,
                               const IgnorePairs& ignorePairs)
    : world_(world), broadphase_(broadphase), grid_(grid), ignorePairs_(ignorePairs) {}

// Equal distances are ordered by serial, which makes results repeatable. Both hits need a collider
// that still has its binding.
bool PhysicsQueries::NearerFirst(const RaycastHit& x, const RaycastHit& y) {
    if (x.distance != y.distance) {
        return x.distance < y.distance;
    }
    return x.collider->binding_->serial < y.collider->binding_->serial;
}

std::vector<RaycastHit> PhysicsQueries::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                                   QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    const float length = Reach(maxDistance);
    const float directionLength = glm::length(ray.direction);
    // The negated comparisons also reject a NaN direction. A ray of length zero finds nothing,
    // whereas a sphere cast of length zero still reports what it touches.
    if (!(length > 0) || !(directionLength > 0)) {
        return hits;
    }
    const glm::vec3 direction = ray.direction / directionLength;
    const btVector3 from = bullet::ToBt(ray.origin);
    const btVector3 to = bullet::ToBt(ray.origin + direction * length);
    RayCollector collector(mask, triggers, false);
    world_.rayTest(from, to, collector);
    for (const FoundHit& found : collector.found) {
        RaycastHit hit;
        hit.collider = found.binding->collider;
        // With a length of 20 and a fraction of 0.25 the distance is 5, and the point follows from
        // it along the ray.
        hit.distance = found.fraction * length;
        hit.point = ray.origin + direction * hit.distance;
        hit.normal = glm::normalize(bullet::ToGlm(found.normal));
        hits.push_back(hit);
    }
    std::sort(hits.begin(), hits.end(), NearerFirst);
    return hits;
}

// A candidate is left out if it is in the list itself or if its serial forms an ignored pair with
// a listed collider. Null entries are passed over, and a listed collider without a record can
// exclude only itself.
bool PhysicsQueries::Skipped(const ColliderBinding& candidate, QueryIgnore ignore) const {
    for (const Collider* ignored : ignore) {
        if (ignored == nullptr) {
            continue;
        }
        if (ignored == candidate.collider) {
            return true;
        }
        if (ignored->binding_ != nullptr &&
            ignorePairs_.Contains(candidate.serial, ignored->binding_->serial)) {
            return true;
        }
    }
    return false;
}

std::vector<RaycastHit> PhysicsQueries::SphereCast(const Ray& ray, float radius, float maxDistance,
                                                   LayerMask mask, QueryTriggerInteraction triggers,
                                                   bool nearestOnly, QueryIgnore ignore) {
    std::vector<RaycastHit> hits;
    const float directionLength = glm::length(ray.direction);
    if (!(directionLength > 0) || !(maxDistance >= 0)) {
        return hits;
    }
    const glm::vec3 direction = ray.direction / directionLength;
    const float length = Reach(maxDistance);
    // A zero or negative radius becomes a tiny sphere, so the cast then acts almost like a ray.
    const float sphereRadius = std::max(radius, 1e-4f);
    SweepCandidates(ray.origin, direction, length, sphereRadius, mask, triggers, candidates_);
    if (!ignore.empty()) {
        std::erase_if(candidates_, [this, ignore](const ColliderBinding* candidate) {
            return Skipped(*candidate, ignore);
        });
    }
    SphereProbe probe(ray.origin, sphereRadius);
    // The collector keeps a reference to this list, so it has to be a named object that lives as
    // long as the collector.
    const std::vector<ColliderBinding*> none;
    SweepCollector collector(mask, triggers, none);
    for (ColliderBinding* candidate : candidates_) {
        const Collider& collider = *candidate->collider;
        if (Touches(world_, *candidate, probe, ray.origin, sphereRadius)) {
            // A sphere that starts in contact has no surface hit to report, so the point is its
            // starting centre and the normal faces back along the cast.
            hits.push_back(RaycastHit{candidate->collider, ray.origin, -direction, 0.0f});
        } else if (length > 0 && collider.SweepsExactly()) {
            RaycastHit hit;
            // The collider has to fill in the whole hit, its collider pointer included, because
            // the sort below reads the serial through it.
            if (collider.SweepSphereAt(candidate->pose, ray.origin, direction, sphereRadius, length, hit)) {
                hits.push_back(hit);
            }
        } else if (length > 0) {
            // The sphere is only translated, so both poses carry the identity rotation. Results
            // land in the collector rather than in hits and are converted after the loop.
            const btTransform from = bullet::Pose(ray.origin, glm::quat(1, 0, 0, 0));
            const btTransform to = bullet::Pose(ray.origin + direction * length, glm::quat(1, 0, 0, 0));
            btCollisionObject* object = candidate->object.get();
            btCollisionWorld::objectQuerySingle(&probe.shape(), from, to, object, object->getCollisionShape(),
                                                object->getWorldTransform(), collector, 0);
        }
    }
    for (const FoundHit& found : collector.found) {
        RaycastHit hit;
        hit.collider = found.binding->collider;
        hit.distance = found.fraction * length;
        hit.point = bullet::ToGlm(found.point);
        hit.normal = glm::normalize(bullet::ToGlm(found.normal));
        hits.push_back(hit);
    }
    std::sort(hits.begin(), hits.end(), NearerFirst);
    // Cutting the list is correct only after the sort; on a tie the lower serial remains.
    if (nearestOnly && hits.size() > 1) {
        hits.resize(1);
    }
    return hits;
}

// Fills found with accepted records whose boxes the swept sphere may meet, discarding what the
// list held before. It may report too many but leaves the exact decision to the caller.
void PhysicsQueries::SweepCandidates(const glm::vec3& origin, const glm::vec3& direction, float length,
                                     float radius, LayerMask mask, QueryTriggerInteraction triggers,
                                     std::vector<ColliderBinding*>& found) {
    found.clear();
    const glm::vec3 end = origin + direction * length;
    if (length <= kShortSweep) {
        // One search over the swept box finds everything a short cast may meet.
        const glm::vec3 low = glm::min(origin, end) - glm::vec3(radius);
        // Taking min and max per axis covers casts in negative directions too. From (0,1,0) along
        // +x with length 2 and radius 0.5, the box runs from (-0.5,0.5,-0.5) to (2.5,1.5,0.5).
        const glm::vec3 high = glm::max(origin, end) + glm::vec3(radius);
        // The grid knows nothing of the mask or trigger choice, so its results are filtered here.
        // If it gives no answer, the broadphase is asked with the same box.
        if (grid_.Collect(low, high, found)) {
            std::erase_if(found,
                          [&](const ColliderBinding* binding) { return !Accepts(binding, mask, triggers); });
            return;
        }
        CandidateCollector candidates(mask, triggers, found);
        broadphase_.aabbTest(bullet::ToBt(low), bullet::ToBt(high), candidates);
    } else {
        // A long cast's box would hold most of the scene: walk the trees along the ray instead.
        CandidateCollector candidates(mask, triggers, found);
        CandidateRay along(candidates, bullet::ToBt(origin), bullet::ToBt(end));
        // The last two arguments widen each tested box by the radius, so a thin ray finds what the
        // thick sphere could reach.
        broadphase_.rayTest(bullet::ToBt(origin), bullet::ToBt(end), along, bullet::ToBt(glm::vec3(-radius)),
                            bullet::ToBt(glm::vec3(radius)));
    }
}

std::vector<Collider*> PhysicsQueries::OverlapSphere(const glm::vec3& centre, float radius, LayerMask mask,
                                                     QueryTriggerInteraction triggers) {
    std::vector<Collider*> colliders;
    // Refuses a negative or NaN radius, unlike SphereCast, which raises a negative one to the
    // minimum.
    if (!(radius >= 0)) {
        return colliders;
    }
    const float sphereRadius = std::max(radius, 1e-4f);
    SphereProbe probe(centre, sphereRadius);
    // With length 0 the swept box shrinks to the box around the sphere, and the direction has no
    // influence.
    SweepCandidates(centre, glm::vec3(0, 0, 1), 0.0f, sphereRadius, mask, triggers, candidates_);
    std::erase_if(candidates_, [&](ColliderBinding* candidate) {
        return !Touches(world_, *candidate, probe, centre, sphereRadius);
    });
    // Sorting by serial makes the order independent of whether the grid or the broadphase found
    // the candidates.
    std::sort(candidates_.begin(), candidates_.end(),
              [](const ColliderBinding* x, const ColliderBinding* y) { return x->serial < y->serial; });
    for (ColliderBinding* binding : candidates_) {
        colliders.push_back(binding->collider);
    }
    return colliders;
}
}  // namespace rs
