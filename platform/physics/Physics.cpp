/*
 * Forwards the game's static physics calls to the current PhysicsWorld, which is looked up anew on
 * each call and never kept here. The raycast forms that take an origin and direction funnel into
 * the Ray form, so the world sees a single kind of request. Without a world, each call falls back
 * to a neutral answer instead of failing: false, an empty list, default gravity or no change.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

namespace rs {

// When no world exists, hit is left as the caller passed it, so it should be read only after a
// true result.
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask,
                      QueryTriggerInteraction triggers) {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world != nullptr && world->Raycast(ray, hit, maxDistance, mask, triggers);
}

// The length is tested before the Ray is built, and a direction with a NaN component fails the
// comparison as well.
bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask mask, QueryTriggerInteraction triggers) {
    // A Ray would turn a zero direction into forward; a zero direction hits nothing.
    return glm::length(direction) > 0 && Raycast(Ray(origin, direction), hit, maxDistance, mask, triggers);
}

// For callers that need only a yes or no; the hit is still computed and then thrown away.
bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask mask,
                      QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, mask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                            QueryTriggerInteraction triggers) {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world != nullptr ? world->RaycastAll(ray, maxDistance, mask, triggers) : std::vector<RaycastHit>{};
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, LayerMask mask,
                         QueryTriggerInteraction triggers, QueryIgnore ignore) {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world != nullptr && world->SphereCast(ray, radius, hit, maxDistance, mask, triggers, ignore);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance,
                                               LayerMask mask, QueryTriggerInteraction triggers,
                                               QueryIgnore ignore) {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world != nullptr ? world->SphereCastAll(ray, radius, maxDistance, mask, triggers, ignore)
                            : std::vector<RaycastHit>{};
}

// The returned pointers own nothing and do not keep their colliders alive, so they should not be
// stored across steps.
std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& centre, float radius, LayerMask mask,
                                              QueryTriggerInteraction triggers) {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world != nullptr ? world->OverlapSphere(centre, radius, mask, triggers) : std::vector<Collider*>{};
}

// A rule set while there is no world is not remembered for a later one and has to be set again
// once that world is current.
void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (PhysicsWorld* world = PhysicsWorld::Current()) {
        world->IgnoreLayerCollision(layerA, layerB, ignore);
    }
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    const PhysicsWorld* world = PhysicsWorld::Current();
    return world != nullptr && world->GetIgnoreLayerCollision(layerA, layerB);
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    if (PhysicsWorld* world = PhysicsWorld::Current()) {
        world->IgnoreCollision(a, b, ignore);
    }
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
    const PhysicsWorld* world = PhysicsWorld::Current();
    return world != nullptr && world->GetIgnoreCollision(a, b);
}

glm::vec3 Physics::gravity() {
    const PhysicsWorld* world = PhysicsWorld::Current();
    return world != nullptr ? world->gravity() : glm::vec3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(const glm::vec3& gravity) {
    if (PhysicsWorld* world = PhysicsWorld::Current()) {
        world->SetGravity(gravity);
    }
}

}  // namespace rs
