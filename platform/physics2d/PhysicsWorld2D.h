#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics2d/ContactListener2D.h"
#include "platform/runtime/Component.h"

class b2Body;
class b2World;

namespace rs {

class Collider2D;
class Rigidbody2D;

// The 2D physics of one board, put on the board's root. Bodies and colliders below it live in the
// board's plane (the root's local X/Y) and step at each fixed step of game time, so nothing moves at
// time scale 0. Contact notifications go out after the step, in the order the step produced them.
// A static collider moved by code is carried to its new place; one whose shape changed is rebuilt.
// Either way a contact that still holds goes on, and one that no longer does is told ended.
class PhysicsWorld2D : public Component {
    RS_COMPONENT(PhysicsWorld2D, Component)
public:
    glm::vec2 gravity{0.0f, -9.81f};
    int velocityIterations = 8;
    int positionIterations = 3;
    RS_FIELDS(RS_F(gravity), RS_F(velocityIterations), RS_F(positionIterations))

    PhysicsWorld2D();
    ~PhysicsWorld2D() override;

    // Advances the board by dt seconds and delivers the notifications; the fixed step calls it.
    void Step(float dt);

    int bodyCount() const { return static_cast<int>(bodies_.size()); }
    b2World* world() const { return world_.get(); }

protected:
    void FixedUpdate() override;

private:
    friend class Rigidbody2D;
    friend class Collider2D;

    struct Pose {
        glm::vec2 position{0.0f};
        float angle = 0;  // radians
    };

    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    void Attach(Collider2D& collider);
    void Detach(Collider2D& collider);
    void Rebuild(Collider2D& collider);
    void FollowObject(Collider2D& collider);
    void WakeBodiesUnder(const Collider2D& collider);
    void WakeBodiesTouching(const Collider2D& collider);
    void ReattachBelow(const Rigidbody2D& body);
    Rigidbody2D* CarrierOf(const Collider2D& collider) const;

    glm::mat4 ObjectToBoard(const Transform& object) const;
    Pose PoseOf(const Transform& object) const;
    static Pose PoseFrom(const glm::mat4& onBoard);
    static glm::mat4 PlacementOf(const Pose& pose);
    void PlaceObject(Transform& object, const Pose& pose) const;

    void SyncFromObjects();
    void ApplyFields(Rigidbody2D& body);
    void SyncToObjects();
    void Deliver(const std::vector<ContactEvent2D>& events);

    std::unique_ptr<ContactListener2D> listener_;
    std::unique_ptr<b2World> world_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
};

}  // namespace rs
