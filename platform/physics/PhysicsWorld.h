#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/ContactTracker.h"
#include "platform/physics/IgnorePairs.h"
#include "platform/physics/PhysicsQueries.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/QueryGrid.h"
#include "platform/physics/RaycastHit.h"
#include "platform/runtime/EngineSystem.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;

namespace rs {

class Collider;
class ColliderBinding;
class Engine;

// The 3D physics of one engine. Create it right after the Engine (destroying it first is best):
//     rs::Engine engine;
//     rs::PhysicsWorld physics(engine);
// It becomes PhysicsWorld::Current() (what rs::Physics and the colliders use), adopts colliders
// already enabled, and steps in the engine's fixed step on game time, so nothing moves and no
// notification fires at time scale 0. After each step it delivers trigger and collision enter /
// stay / exit to every component of both objects: pairs in the order their colliders were
// switched on, the lower one's object first; within a step exits come before enters and stays.
// Notifications reach components even when they are disabled, but not objects that are inactive,
// and a pair whose enter was never told (a side switched off by an earlier callback) owes no exit;
// a side that was destroyed is not named to the other. Trigger contacts need no Rigidbody. Solid
// contacts need a dynamic body on one side or kinematic bodies on both (units touching units);
// a Collision's relativeVelocity is the receiver's velocity minus the other's.
class PhysicsWorld : public EngineSystem {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld* Current();

    void BeginFrame() override;
    void FixedStep(float dt) override;

    glm::vec3 gravity() const { return gravity_; }
    void SetGravity(const glm::vec3& gravity) { gravity_ = gravity; }

    // Which layers meet; all do at first. Applies to triggers and collisions, not to queries.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    // No contact between the two while both stay switched on; switching either off forgets it.
    // Colliders not switched on are refused.
    void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    bool GetIgnoreCollision(const Collider& a, const Collider& b) const;

    // Queries see colliders where they stood at the last physics step or at the first query
    // after it, whichever is later. Unlimited lengths reach PhysicsQueries::kUnlimitedReach.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask,
                 QueryTriggerInteraction triggers);
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                       QueryTriggerInteraction triggers);
    bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, LayerMask mask,
                    QueryTriggerInteraction triggers, QueryIgnore ignore = {});
    std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask mask,
                                          QueryTriggerInteraction triggers, QueryIgnore ignore = {});
    std::vector<Collider*> OverlapSphere(const glm::vec3& centre, float radius, LayerMask mask,
                                         QueryTriggerInteraction triggers);

    // Colliders and bodies report their switching here.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void MarkDirty(Collider& collider);
    // Takes a switched-off collider's record out of this world's broadphase for good.
    void Unpark(ColliderBinding& binding);
    size_t simulatedCount() const { return bindings_.size(); }

    // Whether two switched-on colliders may touch under the layer rules and ignore pairs.
    bool PairAllowed(const ColliderBinding& a, const ColliderBinding& b) const;

private:
    void Sync();
    void SyncIfStale();
    void Refresh(ColliderBinding& binding, bool poseChanged);
    // Whether the collision object still matches its collider's body and settings.
    bool BuiltFromCurrentSettings(const ColliderBinding& binding) const;
    void Reseat(ColliderBinding& binding);
    void RememberPlacement(ColliderBinding& binding);
    // Hands the collision object's current box to the query grid.
    void PlaceInGrid(ColliderBinding& binding);
    void Rebuild(ColliderBinding& binding);
    bool CanReinsert(const ColliderBinding& binding) const;
    void Reinsert(ColliderBinding& binding);
    void AddToWorld(ColliderBinding& binding);
    void RemoveFromWorld(ColliderBinding& binding);
    // Whether a switched-off record may wait in the broadphase: only what the step never moves.
    static bool Parkable(const ColliderBinding& binding);
    void Park(ColliderBinding& binding);
    void EvictParked();
    void TakeOffParkedList(ColliderBinding& binding);
    void ReleaseBody(ColliderBinding& binding);
    // Moves the collision object to its transform; poseVersion is the transform's current one.
    void PlaceFromTransform(ColliderBinding& binding, uint64_t poseVersion);
    void PrepareBody(ColliderBinding& binding, float dt);
    void WriteBack(ColliderBinding& binding);
    void GatherContacts();

    Engine& engine_;
    std::unique_ptr<btCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btOverlapFilterCallback> pairFilter_;
    QueryGrid grid_;
    IgnorePairs ignorePairs_;
    std::unique_ptr<PhysicsQueries> queries_;
    std::vector<std::unique_ptr<ColliderBinding>> bindings_;
    std::vector<ColliderBinding*> parked_;
    std::array<uint32_t, 32> layerMeets_{};
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
    uint64_t nextSerial_ = 1;
    bool stale_ = true;
    ContactTracker contacts_;
};

}  // namespace rs
