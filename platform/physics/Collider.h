#pragma once

#include <memory>

#include <array>
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/physics/ColliderShape.h"
#include "platform/physics/ShapePose.h"
#include "platform/physics/SweepMath.h"
#include "platform/runtime/Component.h"

namespace rs {

class ColliderBinding;
class Rigidbody;
struct RaycastHit;

// Base of the collision shapes on scene objects. A collider takes part in physics while it and its
// object are active; it follows its object's transform (scale included) at every physics step.
// A trigger reports enter / stay / exit instead of colliding. Switching it off and on, or showing
// its object again, makes everything already inside report enter at the next physics step.
class Collider : public Component {
    RS_ABSTRACT_COMPONENT(Collider, Component)
public:
    // What a built shape was made from: the sizes of a primitive, or the edit count of a mesh, whose
    // vertices are too many to compare at every step.
    struct Signature {
        std::array<float, 3> sizes{};
        uint64_t edits = 0;
        bool operator==(const Signature&) const = default;
    };

    Collider();
    ~Collider() override;

    glm::vec3 center{0.0f};  // offset in the object's local space
    bool isTrigger = false;
    RS_FIELDS(RS_F(center), RS_F(isTrigger))

    // The body simulating this collider: a Rigidbody on the same object whose first collider
    // this is; nullptr for colliders that only follow their transform.
    Rigidbody* attachedRigidbody() const;
    // Whether the collider currently takes part in physics.
    bool simulated() const { return binding_ != nullptr; }

    glm::vec3 WorldCenter() const;
    ShapePose CurrentPose() const;
    // Nearest point of the collider's volume to a world point (the point itself when inside).
    glm::vec3 ClosestPoint(const glm::vec3& world) const { return ClosestPointAt(CurrentPose(), world); }
    virtual glm::vec3 ClosestPointAt(const ShapePose& pose, const glm::vec3& world) const = 0;

    // Shape building for the physics world; scale is the object's lossy scale.
    virtual ColliderShape BuildShape(const glm::vec3& scale) const = 0;
    // Changes whenever the authored shape does; the world rebuilds the shape when it differs.
    virtual Signature ShapeSignature() const = 0;

    // Exact sphere casts, for the shapes that answer them (SweepsExactly): whether a sphere of the
    // given radius leaving origin along the unit direction touches the collider within
    // maxDistance. A sphere that starts out touching is left to the caller.
    virtual bool SweepsExactly() const { return false; }
    bool SweepSphere(const glm::vec3& origin, const glm::vec3& direction, float radius, float maxDistance,
                     RaycastHit& hit) const {
        return SweepSphereAt(CurrentPose(), origin, direction, radius, maxDistance, hit);
    }
    virtual bool SweepSphereAt(const ShapePose& pose, const glm::vec3& origin, const glm::vec3& direction,
                               float radius, float maxDistance, RaycastHit& hit) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

    glm::vec3 AbsoluteScale() const;
    // Turns an entry found in the shape frame (for the cast origin and direction given there)
    // into a world-space hit; false when there is none within maxDistance.
    bool AcceptEntry(const ShapePose& pose, const std::optional<sweep::Entry>& entry,
                     const glm::vec3& localOrigin, const glm::vec3& localDirection, float radius,
                     float maxDistance, RaycastHit& hit) const;

private:
    friend class PhysicsWorld;
    friend class PhysicsQueries;
    ColliderBinding* binding_ = nullptr;
    // The record of the last activation, kept while switched off so the next switch-on can reuse
    // its collision object and shape instead of building new ones.
    std::unique_ptr<ColliderBinding> parked_;
};

}  // namespace rs
