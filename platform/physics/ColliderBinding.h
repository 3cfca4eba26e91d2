#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/Collider.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/QueryGrid.h"
#include "platform/physics/ShapePose.h"
#include "platform/runtime/Ref.h"

class btCollisionObject;
class btRigidBody;

namespace rs {

class GameObject;
class PhysicsWorld;
class Rigidbody;
class Transform;

// The physics world's record of one enabled collider: its collision object and what it was built
// from. Every switch-on gives it a new serial, so contacts and ignore pairs of an earlier
// activation never carry over; while the collider is off the record waits on it for reuse, its
// collision object (when not a tumbling body) left asleep in the broadphase until the next step.
class ColliderBinding {
public:
    ColliderBinding(Collider& owner, uint64_t serialNumber);
    ~ColliderBinding();
    ColliderBinding(const ColliderBinding&) = delete;
    ColliderBinding& operator=(const ColliderBinding&) = delete;

    // The record behind a collision object of the physics world; none for query probes.
    static ColliderBinding* Of(const void* collisionObject);

    btRigidBody* rigidBody() const;
    // Whether a query with this mask and trigger choice sees the collider.
    bool AcceptedBy(LayerMask mask, QueryTriggerInteraction triggers) const;
    bool dynamic() const { return body != nullptr && !kinematic; }
    int layer() const;

    Collider* collider;
    // The collider's object and transform, which never change: read every step without a detour.
    GameObject* owner;
    Transform* transform;
    Ref<Collider> handle;
    uint64_t serial;
    size_t index = 0;  // place in the world's list

    Rigidbody* body = nullptr;
    bool kinematic = false;           // as simulated
    bool kinematicRequested = false;  // as the Rigidbody asks
    bool trigger = false;
    Collider::Signature signature{};
    glm::vec3 scale{1.0f};
    float builtMass = 0;
    ColliderShape shape;
    std::unique_ptr<btCollisionObject> object;
    bool inWorld = false;              // switched on: simulated and seen by queries
    bool inBroadphase = false;         // the collision object is listed in a physics world
    PhysicsWorld* parkedIn = nullptr;  // the world keeping it listed while switched off
    size_t parkedIndex = 0;            // place in that world's list of parked records
    bool dirty = true;                 // rebuild before the next use

    glm::vec3 lastPosition{0.0f};  // object pose last written or seen
    glm::quat lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 lastCentre{0.0f};
    uint64_t seenPose = 0;  // the transform's pose version at that time
    ShapePose pose;         // where the collision object stands, for exact queries
    QueryGrid::Slot gridSlot;
    // The object whose rigid body this collider moves with, as found at a hierarchy version.
    const GameObject* bodyOwner = nullptr;
    uint64_t bodyOwnerVersion = UINT64_MAX;
};

}  // namespace rs
