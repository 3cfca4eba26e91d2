#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderBinding.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"

namespace rs {

namespace {

PhysicsWorld* g_current = nullptr;
constexpr float kMinimumMass = 1e-7f;
// Solid bodies resting on each other hover within this distance; they still count as touching.
constexpr float kSolidContactOffset = 0.01f;

ColliderBinding* BindingOf(const void* collisionObject) {
    return ColliderBinding::Of(collisionObject);
}

// Whether two solid colliders collide: a dynamic body meets everything, and two kinematic ones
// touch each other (units in contact); colliders moved only by code meet nothing solid.
bool SolidPairCounts(const ColliderBinding& a, const ColliderBinding& b) {
    return a.dynamic() || b.dynamic() || (a.kinematic && b.kinematic);
}

// The object whose rigid body a collider moves with: its own, or the nearest parent's. Kept until
// some hierarchy changes, as the broadphase asks for every overlapping pair at every step.
const GameObject* BodyOwner(ColliderBinding& binding) {
    const uint64_t version = Transform::LatestHierarchyVersion();
    if (binding.bodyOwnerVersion == version) {
        return binding.bodyOwner;
    }
    binding.bodyOwner = nullptr;
    for (const Transform* at = binding.owner->transform(); at != nullptr; at = at->parent()) {
        if (at->gameObject()->GetComponent<Rigidbody>() != nullptr) {
            binding.bodyOwner = at->gameObject();
            break;
        }
    }
    binding.bodyOwnerVersion = version;
    return binding.bodyOwner;
}

// Colliders moving with one rigid body are parts of one thing and never meet each other, and two
// trigger volumes that move with no body (pickups lying in heaps, volumes placed by code) never
// report each other: a volume senses what moves with a body.
bool NeverMeet(ColliderBinding& a, ColliderBinding& b) {
    const GameObject* ownerA = BodyOwner(a);
    const GameObject* ownerB = BodyOwner(b);
    if (ownerA == nullptr && ownerB == nullptr) {
        return a.trigger && b.trigger;
    }
    return ownerA == ownerB;
}

// Pairs that can never report nor respond are not even tracked.
class PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        ColliderBinding* a = BindingOf(proxy0->m_clientObject);
        ColliderBinding* b = BindingOf(proxy1->m_clientObject);
        if (a == nullptr || b == nullptr) {
            return true;
        }
        if (!a->inWorld || !b->inWorld || a->owner == b->owner) {
            return false;  // a switched-off record only waits in the broadphase
        }
        if (NeverMeet(*a, *b)) {
            return false;
        }
        return a->trigger || b->trigger || SolidPairCounts(*a, *b);
    }
};

// Applies the layer rules and ignore pairs at every step, so changes made at run time act at once
// and an ignored pair keeps no stale contact points.
class RuleDispatcher : public btCollisionDispatcher {
public:
    RuleDispatcher(btCollisionConfiguration* configuration, const PhysicsWorld& world)
        : btCollisionDispatcher(configuration), world_(world) {
        setNearCallback(&RuleDispatcher::NearCallback);
    }

private:
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info) {
        const auto& self = static_cast<const RuleDispatcher&>(dispatcher);
        const ColliderBinding* a = BindingOf(pair.m_pProxy0->m_clientObject);
        const ColliderBinding* b = BindingOf(pair.m_pProxy1->m_clientObject);
        const bool asleep = (a != nullptr && !a->inWorld) || (b != nullptr && !b->inWorld);
        if (asleep || (a != nullptr && b != nullptr && !self.world_.PairAllowed(*a, *b))) {
            if (pair.m_algorithm != nullptr) {
                pair.m_algorithm->~btCollisionAlgorithm();
                dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
                pair.m_algorithm = nullptr;
            }
            return;
        }
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    }

    const PhysicsWorld& world_;
};

// Only dynamic bodies move inside a step; every other collider's box is refreshed when its
// transform moves it, so the step leaves unmoved ones alone (and the broadphase can settle them).
class SteppedWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void updateAabbs() override {
        for (int i = 0; i < m_collisionObjects.size(); ++i) {
            btCollisionObject* object = m_collisionObjects[i];
            if (!object->isStaticOrKinematicObject()) {
                updateSingleAabb(object);
            }
        }
    }

    // A kinematic body's velocity is what it moved since the last step. One that only slid (or
    // stood) keeps its exact orientation, so it does not spin: the general formula, which turns a
    // basis and its inverse into an angle, would only add rounding noise at a high price.
    void saveKinematicState(btScalar timeStep) override {
        if (timeStep == 0) {
            return;
        }
        for (int i = 0; i < m_collisionObjects.size(); ++i) {
            btRigidBody* body = btRigidBody::upcast(m_collisionObjects[i]);
            if (body == nullptr || !body->isKinematicObject() || !body->isActive()) {
                continue;
            }
            const btTransform& now = body->getWorldTransform();
            const btTransform& before = body->getInterpolationWorldTransform();
            if (!(now.getBasis() == before.getBasis())) {
                body->saveKinematicState(timeStep);
                continue;
            }
            const btVector3 velocity = (now.getOrigin() - before.getOrigin()) / timeStep;
            body->setLinearVelocity(velocity);
            body->setAngularVelocity(btVector3(0, 0, 0));
            body->setInterpolationLinearVelocity(velocity);
            body->setInterpolationAngularVelocity(btVector3(0, 0, 0));
            body->setInterpolationWorldTransform(now);
        }
    }
};

btVector3 FreedAxes(int constraints, int xBit, int yBit, int zBit) {
    return btVector3((constraints & xBit) ? 0.0f : 1.0f, (constraints & yBit) ? 0.0f : 1.0f,
                     (constraints & zBit) ? 0.0f : 1.0f);
}

glm::vec3 BodyVelocity(const ColliderBinding& binding) {
    const btRigidBody* body = binding.rigidBody();
    return body != nullptr ? bullet::ToGlm(body->getLinearVelocity()) : glm::vec3(0.0f);
}

}  // namespace

PhysicsWorld* PhysicsWorld::Current() {
    return g_current;
}

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<RuleDispatcher>(configuration_.get(), *this);
    auto broadphase = std::make_unique<btDbvtBroadphase>();
    // Many colliders move every step: finding their pairs in one pass over the trees per step is
    // far cheaper than one search per moved collider.
    broadphase->m_deferedcollide = true;
    // A moved box is re-filed starting at its old place in the tree rather than at the root: boxes
    // move little per step, and the walk down is most of the cost.
    broadphase->m_sets[0].m_lkhd = 0;
    broadphase_ = std::move(broadphase);
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<SteppedWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                            configuration_.get());
    pairFilter_ = std::make_unique<PairFilter>();
    world_->getPairCache()->setOverlapFilterCallback(pairFilter_.get());
    queries_ = std::make_unique<PhysicsQueries>(*world_, *broadphase_, grid_, ignorePairs_);
    world_->setGravity(bullet::ToBt(gravity_));
    layerMeets_.fill(0xFFFFFFFFu);
    g_current = this;
    engine_.AddSystem(this);
    for (Collider* collider : engine_.world().FindObjectsOfType<Collider>()) {
        if (collider->isActiveAndEnabled()) {
            Register(*collider);
        }
    }
}

PhysicsWorld::~PhysicsWorld() {
    if (Engine::Current() == &engine_) {  // an engine already gone has nothing left to unhook
        engine_.RemoveSystem(this);
    }
    contacts_.Clear();
    EvictParked();
    for (const auto& binding : bindings_) {
        RemoveFromWorld(*binding);
        binding->collider->binding_ = nullptr;
    }
    bindings_.clear();
    queries_.reset();
    world_.reset();
    if (g_current == this) {
        g_current = nullptr;
    }
}

void PhysicsWorld::BeginFrame() {
    stale_ = true;
}

void PhysicsWorld::FixedStep(float dt) {
    EvictParked();
    Sync();
    for (const auto& binding : bindings_) {
        if (binding->dynamic()) {
            PrepareBody(*binding, dt);
        }
    }
    world_->stepSimulation(dt, 0, dt);
    for (const auto& binding : bindings_) {
        if (binding->dynamic()) {
            WriteBack(*binding);
            PlaceInGrid(*binding);
        }
    }
    GatherContacts();
    stale_ = true;
    contacts_.Deliver();
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA >= 32 || layerB < 0 || layerB >= 32) {
        DevLog().warn("IgnoreLayerCollision: layers {} and {} must lie in 0..31", layerA, layerB);
        return;
    }
    if (ignore) {
        layerMeets_[layerA] &= ~LayerBit(layerB);
        layerMeets_[layerB] &= ~LayerBit(layerA);
    } else {
        layerMeets_[layerA] |= LayerBit(layerB);
        layerMeets_[layerB] |= LayerBit(layerA);
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= 32 || layerB < 0 || layerB >= 32) {
        return false;
    }
    return (layerMeets_[layerA] & LayerBit(layerB)) == 0;
}

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    ColliderBinding* first = a.binding_;
    ColliderBinding* second = b.binding_;
    if (first == nullptr || second == nullptr || first == second) {
        return;
    }
    if (ignore) {
        ignorePairs_.Add(first->serial, second->serial);
    } else {
        ignorePairs_.Remove(first->serial, second->serial);
    }
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const {
    return a.binding_ != nullptr && b.binding_ != nullptr &&
           ignorePairs_.Contains(a.binding_->serial, b.binding_->serial);
}

bool PhysicsWorld::PairAllowed(const ColliderBinding& a, const ColliderBinding& b) const {
    const int layerA = a.layer();
    const int layerB = b.layer();
    if (layerA < 0 || layerA >= 32 || (layerMeets_[layerA] & LayerBit(layerB)) == 0) {
        return false;
    }
    return !ignorePairs_.Contains(a.serial, b.serial);
}

// A collider switched on again reuses the record of its last activation under a new serial, so no
// contact or ignore pair carries over; its collision object goes back into the broadphase as it is
// when nothing it was built from has changed.
void PhysicsWorld::Register(Collider& collider) {
    if (collider.binding_ != nullptr) {
        return;
    }
    std::unique_ptr<ColliderBinding> binding = std::move(collider.parked_);
    if (binding) {
        binding->serial = nextSerial_++;
    } else {
        binding = std::make_unique<ColliderBinding>(collider, nextSerial_++);
    }
    binding->index = bindings_.size();
    collider.binding_ = binding.get();
    bindings_.push_back(std::move(binding));
    ColliderBinding& added = *bindings_.back();
    if (CanReinsert(added)) {
        Reinsert(added);
    } else {
        Rebuild(added);
    }
}

void PhysicsWorld::Unregister(Collider& collider) {
    ColliderBinding* binding = collider.binding_;
    const bool ours =
        binding != nullptr && binding->index < bindings_.size() && bindings_[binding->index].get() == binding;
    if (!ours) {
        return;  // not switched on, or held by another physics world
    }
    Rigidbody* body = binding->body;
    if (Parkable(*binding)) {
        Park(*binding);
    } else {
        RemoveFromWorld(*binding);
    }
    ignorePairs_.Drop(binding->serial);
    binding->body = nullptr;
    collider.binding_ = nullptr;
    const size_t index = binding->index;
    collider.parked_ = std::move(bindings_[index]);
    if (index + 1 != bindings_.size()) {
        bindings_[index] = std::move(bindings_.back());
        bindings_[index]->index = index;
    }
    bindings_.pop_back();
    if (body != nullptr) {
        body->RefreshColliders();  // another collider of the object may now be the body's
    }
}

void PhysicsWorld::MarkDirty(Collider& collider) {
    if (collider.binding_ != nullptr) {
        collider.binding_->dirty = true;
        stale_ = true;
    }
}

bool PhysicsWorld::Parkable(const ColliderBinding& binding) {
    return binding.inWorld && binding.object != nullptr && !binding.dynamic();
}

// The object stays listed until the next step but meets nothing (the pair filter and the near
// callback skip records not switched on), so switching it on again in the meantime only moves its box.
void PhysicsWorld::Park(ColliderBinding& binding) {
    binding.inWorld = false;  // stays filed in the query grid too, where searches pass over it
    binding.object->forceActivationState(DISABLE_SIMULATION);
    binding.parkedIn = this;
    binding.parkedIndex = parked_.size();
    parked_.push_back(&binding);
    ReleaseBody(binding);
}

void PhysicsWorld::Unpark(ColliderBinding& binding) {
    if (binding.parkedIn != this) {
        return;
    }
    TakeOffParkedList(binding);
    grid_.Remove(binding);
    world_->removeCollisionObject(binding.object.get());
    binding.inBroadphase = false;
}

// Records still switched off when a step comes leave the broadphase, so waiting pooled objects cost
// the step nothing; one switched on again within the frame is only moved back.
void PhysicsWorld::EvictParked() {
    while (!parked_.empty()) {
        Unpark(*parked_.back());
    }
}

void PhysicsWorld::TakeOffParkedList(ColliderBinding& binding) {
    ColliderBinding* last = parked_.back();
    parked_[binding.parkedIndex] = last;
    last->parkedIndex = binding.parkedIndex;
    parked_.pop_back();
    binding.parkedIn = nullptr;
}

void PhysicsWorld::RemoveFromWorld(ColliderBinding& binding) {
    if (binding.parkedIn != nullptr) {
        binding.parkedIn->Unpark(binding);
    }
    if (binding.inWorld) {
        grid_.Remove(binding);
        binding.inWorld = false;
    }
    if (binding.inBroadphase) {
        world_->removeCollisionObject(binding.object.get());
        binding.inBroadphase = false;
    }
    ReleaseBody(binding);
}

void PhysicsWorld::ReleaseBody(ColliderBinding& binding) {
    if (binding.body != nullptr) {
        if (const btRigidBody* body = binding.rigidBody(); body != nullptr && !binding.kinematic) {
            binding.body->velocity_ = bullet::ToGlm(body->getLinearVelocity());
            binding.body->angularVelocity_ = bullet::ToGlm(body->getAngularVelocity());
        }
        binding.body->binding_ = nullptr;
    }
}

void PhysicsWorld::Refresh(ColliderBinding& binding, bool poseChanged) {
    const Collider& collider = *binding.collider;
    const bool changed =
        collider.isTrigger != binding.trigger || collider.ShapeSignature() != binding.signature ||
        (poseChanged && collider.AbsoluteScale() != binding.scale) ||
        (binding.body != nullptr &&
         (binding.body->isKinematic != binding.kinematicRequested || binding.body->destroyPending()));
    if (changed || (binding.dirty && !BuiltFromCurrentSettings(binding))) {
        Rebuild(binding);
    } else if (binding.dirty) {
        Reseat(binding);  // what a rebuild would make is what stands: only its pose is renewed
    }
}

bool PhysicsWorld::BuiltFromCurrentSettings(const ColliderBinding& binding) const {
    Rigidbody* body = binding.collider->attachedRigidbody();
    if (body != binding.body || (btRigidBody::upcast(binding.object.get()) != nullptr) != (body != nullptr)) {
        return false;
    }
    return body == nullptr || (body->binding_ == &binding &&
                               body->isKinematic == binding.kinematicRequested && !body->destroyPending());
}

void PhysicsWorld::Reseat(ColliderBinding& binding) {
    const Collider& collider = *binding.collider;
    const Transform* transform = collider.transform();
    const btTransform pose = bullet::Pose(collider.WorldCenter(), transform->rotation());
    binding.object->setWorldTransform(pose);
    binding.object->setInterpolationWorldTransform(pose);
    world_->updateSingleAabb(binding.object.get());
    PlaceInGrid(binding);
    binding.dirty = false;
    RememberPlacement(binding);
}

void PhysicsWorld::PlaceInGrid(ColliderBinding& binding) {
    const btBroadphaseProxy* proxy = binding.object->getBroadphaseHandle();
    grid_.Place(binding, bullet::ToGlm(proxy->m_aabbMin), bullet::ToGlm(proxy->m_aabbMax));
}

void PhysicsWorld::RememberPlacement(ColliderBinding& binding) {
    const Collider& collider = *binding.collider;
    const Transform* transform = collider.transform();
    binding.lastPosition = transform->position();
    binding.lastRotation = transform->rotation();
    binding.lastCentre = collider.center;
    binding.seenPose = transform->poseVersion();
    binding.pose = collider.CurrentPose();
}

void PhysicsWorld::Rebuild(ColliderBinding& binding) {
    RemoveFromWorld(binding);
    Collider& collider = *binding.collider;
    binding.body = collider.attachedRigidbody();
    binding.kinematicRequested = binding.body != nullptr && binding.body->isKinematic;
    binding.trigger = collider.isTrigger;
    binding.signature = collider.ShapeSignature();
    binding.scale = collider.AbsoluteScale();
    binding.object.reset();
    binding.shape = collider.BuildShape(binding.scale);
    binding.kinematic = binding.kinematicRequested;
    if (binding.body != nullptr && !binding.kinematic && binding.shape.shape->isConcave()) {
        // A triangle mesh cannot tumble: its body moves only with its transform.
        DevLog().warn("{}: a mesh collider's body is treated as kinematic", collider.gameObject()->name());
        binding.kinematic = true;
    }

    const Transform* transform = collider.transform();
    const btTransform pose = bullet::Pose(collider.WorldCenter(), transform->rotation());
    btCollisionShape* shape = binding.shape.shape.get();
    if (binding.body != nullptr) {
        const float mass = binding.kinematic ? 0.0f : std::max(kMinimumMass, binding.body->mass);
        btVector3 inertia(0, 0, 0);
        if (!binding.kinematic) {
            shape->calculateLocalInertia(mass, inertia);
        }
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform = pose;
        auto body = std::make_unique<btRigidBody>(info);
        if (binding.kinematic) {
            body->setCollisionFlags((body->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                    btCollisionObject::CF_KINEMATIC_OBJECT);
        } else {
            body->setLinearVelocity(bullet::ToBt(binding.body->velocity_));
            body->setAngularVelocity(bullet::ToBt(binding.body->angularVelocity_));
        }
        binding.builtMass = mass;
        binding.object = std::move(body);
    } else {
        binding.object = std::make_unique<btCollisionObject>();
        binding.object->setCollisionShape(shape);
        binding.object->setWorldTransform(pose);
        binding.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    }
    btCollisionObject* object = binding.object.get();
    if (binding.trigger) {
        object->setCollisionFlags(object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    object->setInterpolationWorldTransform(pose);
    object->setUserPointer(&binding);
    AddToWorld(binding);
}

// A plain collider (no body then or now) or a kinematic body (then and now) whose shape, scale and
// trigger flag are as built. A body switched on or off since is caught here as well as a dirty
// record would be: its presence and kind are what is checked.
bool PhysicsWorld::CanReinsert(const ColliderBinding& binding) const {
    if (binding.object == nullptr) {
        return false;
    }
    const Collider& collider = *binding.collider;
    const Rigidbody* body = collider.attachedRigidbody();
    const bool bodyAsBuilt =
        btRigidBody::upcast(binding.object.get()) == nullptr
            ? body == nullptr
            : body != nullptr && body->isKinematic && binding.kinematicRequested && !body->destroyPending();
    return bodyAsBuilt && collider.isTrigger == binding.trigger &&
           collider.ShapeSignature() == binding.signature && collider.AbsoluteScale() == binding.scale;
}

void PhysicsWorld::Reinsert(ColliderBinding& binding) {
    Collider& collider = *binding.collider;
    const btTransform pose = bullet::Pose(collider.WorldCenter(), collider.transform()->rotation());
    binding.object->setWorldTransform(pose);
    binding.object->setInterpolationWorldTransform(pose);
    if (btRigidBody* body = btRigidBody::upcast(binding.object.get())) {
        // A kinematic body starts still, as a new one would: its velocity is what it moves from here.
        binding.body = collider.attachedRigidbody();
        const btVector3 still(0, 0, 0);
        body->setLinearVelocity(still);
        body->setAngularVelocity(still);
        body->setInterpolationLinearVelocity(still);
        body->setInterpolationAngularVelocity(still);
    }
    AddToWorld(binding);
}

void PhysicsWorld::AddToWorld(ColliderBinding& binding) {
    btCollisionObject* object = binding.object.get();
    if (binding.parkedIn == this) {
        // Still listed here from its last activation: taken off the parked list, its box moved.
        TakeOffParkedList(binding);
        world_->updateSingleAabb(object);
    } else {
        if (binding.parkedIn != nullptr) {
            binding.parkedIn->Unpark(binding);
        }
        if (btRigidBody* body = binding.rigidBody()) {
            world_->addRigidBody(body, 1, -1);
        } else {
            world_->addCollisionObject(object, 1, -1);
        }
        binding.inBroadphase = true;
    }
    // Every collider stays awake: moved-by-code colliders must meet each other without bodies.
    object->forceActivationState(DISABLE_DEACTIVATION);
    binding.inWorld = true;
    PlaceInGrid(binding);
    binding.dirty = false;
    RememberPlacement(binding);
    if (binding.body != nullptr) {
        binding.body->binding_ = &binding;
    }
}

void PhysicsWorld::PlaceFromTransform(ColliderBinding& binding, uint64_t poseVersion) {
    const Transform* transform = binding.transform;
    const glm::vec3 centre = binding.collider->center;
    if (poseVersion == binding.seenPose && centre == binding.lastCentre) {
        return;  // nothing written to the transform since it was last placed
    }
    binding.seenPose = poseVersion;
    const glm::vec3 position = transform->position();
    const glm::quat rotation = transform->rotation();
    if (position == binding.lastPosition && rotation == binding.lastRotation &&
        centre == binding.lastCentre) {
        return;  // unmoved; a dynamic body's pose belongs to the simulation unless code moved it
    }
    // The collider's world centre, from the position already at hand when it is not offset.
    const glm::vec3 worldCentre = centre == glm::vec3(0.0f) ? position : transform->TransformPoint(centre);
    binding.pose = ShapePose{worldCentre, rotation, binding.scale};
    const btTransform pose = bullet::Pose(binding.pose.centre, rotation);
    binding.object->setWorldTransform(pose);
    if (!binding.kinematic) {
        binding.object->setInterpolationWorldTransform(pose);
    }
    world_->updateSingleAabb(binding.object.get());
    PlaceInGrid(binding);
    binding.lastPosition = position;
    binding.lastRotation = rotation;
    binding.lastCentre = centre;
}

void PhysicsWorld::Sync() {
    for (size_t i = 0; i < bindings_.size(); ++i) {
        ColliderBinding& binding = *bindings_[i];
        const uint64_t poseVersion = binding.transform->poseVersion();
        Refresh(binding, poseVersion != binding.seenPose);
        PlaceFromTransform(binding, poseVersion);
    }
    stale_ = false;
}

void PhysicsWorld::SyncIfStale() {
    if (stale_) {
        Sync();
    }
}

void PhysicsWorld::PrepareBody(ColliderBinding& binding, float dt) {
    Rigidbody& settings = *binding.body;
    btRigidBody* body = binding.rigidBody();
    const float mass = std::max(kMinimumMass, settings.mass);
    if (mass != binding.builtMass) {
        btVector3 inertia(0, 0, 0);
        binding.shape.shape->calculateLocalInertia(mass, inertia);
        body->setMassProps(mass, inertia);
        body->updateInertiaTensor();
        binding.builtMass = mass;
    }
    body->setGravity(settings.useGravity ? bullet::ToBt(gravity_) : btVector3(0, 0, 0));
    const btVector3 linear =
        FreedAxes(settings.constraints, kFreezePositionX, kFreezePositionY, kFreezePositionZ);
    const btVector3 angular =
        FreedAxes(settings.constraints, kFreezeRotationX, kFreezeRotationY, kFreezeRotationZ);
    body->setLinearFactor(linear);
    body->setAngularFactor(angular);
    btVector3 velocity = body->getLinearVelocity() + bullet::ToBt(settings.TakePendingAcceleration() * dt);
    velocity *= std::max(0.0f, 1.0f - settings.drag * dt);
    body->setLinearVelocity(velocity * linear);
    const btVector3 spin = body->getAngularVelocity() * std::max(0.0f, 1.0f - settings.angularDrag * dt);
    body->setAngularVelocity(spin * angular);
}

void PhysicsWorld::WriteBack(ColliderBinding& binding) {
    const btTransform& pose = binding.object->getWorldTransform();
    const glm::quat rotation = bullet::ToGlm(pose.getRotation());
    Transform* transform = binding.collider->transform();
    const glm::vec3 offset = rotation * (binding.collider->center * transform->lossyScale());
    transform->SetPositionAndRotation(bullet::ToGlm(pose.getOrigin()) - offset, rotation);
    binding.pose.centre = bullet::ToGlm(pose.getOrigin());
    binding.pose.rotation = rotation;
    binding.lastPosition = transform->position();
    binding.lastRotation = transform->rotation();
    binding.seenPose = transform->poseVersion();
}

void PhysicsWorld::GatherContacts() {
    contacts_.BeginStep();
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
        ColliderBinding* first = BindingOf(manifold->getBody0());
        ColliderBinding* second = BindingOf(manifold->getBody1());
        if (first == nullptr || second == nullptr || !first->inWorld || !second->inWorld) {
            continue;
        }
        const bool trigger = first->trigger || second->trigger;
        if ((!trigger && !SolidPairCounts(*first, *second)) || !PairAllowed(*first, *second)) {
            continue;
        }
        const float threshold = trigger ? 0.0f : kSolidContactOffset;
        int deepest = -1;
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const float distance = manifold->getContactPoint(p).getDistance();
            if (distance <= threshold &&
                (deepest < 0 || distance < manifold->getContactPoint(deepest).getDistance())) {
                deepest = p;
            }
        }
        if (deepest < 0) {
            continue;
        }
        const btManifoldPoint& point = manifold->getContactPoint(deepest);
        // The normal on the second body points toward the first one.
        glm::vec3 normalTowardFirst = bullet::ToGlm(point.m_normalWorldOnB);
        const glm::vec3 where =
            bullet::ToGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
        if (first->serial > second->serial) {
            std::swap(first, second);
            normalTowardFirst = -normalTowardFirst;
        }
        ContactRecord record;
        record.serialA = first->serial;
        record.serialB = second->serial;
        record.a = first->collider;
        record.b = second->collider;
        record.trigger = trigger;
        const glm::vec3 relative = BodyVelocity(*first) - BodyVelocity(*second);
        record.seenByA.point = where;
        record.seenByA.normal = normalTowardFirst;
        record.seenByA.relativeVelocity = relative;
        record.seenByB.point = where;
        record.seenByB.normal = -normalTowardFirst;
        record.seenByB.relativeVelocity = -relative;
        contacts_.Add(std::move(record));
    }
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask,
                           QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, mask, triggers);
    if (hits.empty()) {
        return false;
    }
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                                 QueryTriggerInteraction triggers) {
    SyncIfStale();
    return queries_->RaycastAll(ray, maxDistance, mask, triggers);
}

bool PhysicsWorld::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance,
                              LayerMask mask, QueryTriggerInteraction triggers, QueryIgnore ignore) {
    SyncIfStale();
    std::vector<RaycastHit> hits =
        queries_->SphereCast(ray, radius, maxDistance, mask, triggers, true, ignore);
    if (hits.empty()) {
        return false;
    }
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(const Ray& ray, float radius, float maxDistance,
                                                    LayerMask mask, QueryTriggerInteraction triggers,
                                                    QueryIgnore ignore) {
    SyncIfStale();
    return queries_->SphereCast(ray, radius, maxDistance, mask, triggers, false, ignore);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& centre, float radius, LayerMask mask,
                                                   QueryTriggerInteraction triggers) {
    SyncIfStale();
    return queries_->OverlapSphere(centre, radius, mask, triggers);
}

}  // namespace rs
