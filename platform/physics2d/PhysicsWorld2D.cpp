/*
 * Runs a Box2D world that mirrors the colliders and rigidbodies below one object. In each step
 * SyncFromObjects carries removals, changed fields and moves made by code into Box2D, the world
 * advances with contact recording on, SyncToObjects writes poses back, and Deliver notifies
 * receivers last. The Box2D objects belong to the world, while the components hold raw pointers
 * that must be cleared whenever a body or fixture goes. Each body remembers the pose last
 * exchanged, which tells a move by code from one made by the simulation.
 */
#include "platform/physics2d/PhysicsWorld2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/physics2d/ContactReceiver2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/MathUtil.h"
#include "platform/runtime/Time.h"

namespace rs {

RS_REGISTER_COMPONENT(PhysicsWorld2D);

namespace {

// Pose changes below these are rounding, not a move by code.
constexpr float kSamePosition = 1e-5f;
// In radians, like the angles from PoseFrom.
constexpr float kSameAngle = 1e-5f;
constexpr float kSameFrame = 1e-5f;  // relative

b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

// Whether two object-to-body frames give the same shapes: only their in-plane axes and offset count,
// and differences within rounding do not.
bool SameShapeFrame(const glm::mat4& a, const glm::mat4& b) {
    // Columns 0 and 1 are the in-plane axes and column 3 is the offset.
    for (const int column : {0, 1, 3}) {
        for (const int row : {0, 1}) {
            const float x = a[column][row];
            const float y = b[column][row];
            // The tolerance grows with the values but not below that for 1: it is 1e-5 for entries
            // up to 1 and 2e-3 for an entry of 200.
            if (std::abs(x - y) > kSameFrame * std::max({1.0f, std::abs(x), std::abs(y)})) {
                return false;
            }
        }
    }
    return true;
}

bool Takes(const Collider2D* collider) {
    return collider && collider->isActiveAndEnabled() && !collider->destroyPending() &&
           !collider->gameObject()->destroyPending();
}

// Gathers the receivers before any is called, so a notification that adds a component does not
// disturb the walk over the object's components.
std::vector<ContactReceiver2D*> ReceiversOn(const GameObject& object) {
    std::vector<ContactReceiver2D*> receivers;
    for (const auto& component : object.components()) {
        if (auto* receiver = dynamic_cast<ContactReceiver2D*>(component.get())) {
            receivers.push_back(receiver);
        }
    }
    return receivers;
}

// A receiver is not itself a Component, so its state is reached by a cross-cast. Notify asks this
// just before each call, because an earlier receiver may have switched a later one off.
bool Listening(const ContactReceiver2D* receiver) {
    const auto* component = dynamic_cast<const Component*>(receiver);
    return component && component->isActiveAndEnabled() && !component->destroyPending() &&
           !component->gameObject()->destroyPending();
}

Collision2D Seen(Collider2D& own, Collider2D& other, const ContactEvent2D& event, bool ownIsA) {
    Collision2D collision;
    collision.collider = &other;
    collision.otherCollider = &own;
    collision.gameObject = other.gameObject();
    collision.rigidbody = other.attachedRigidbody();
    collision.point = event.point;
    // The event's normal runs from a to b, while a receiver expects it to point towards itself.
    // With a on the left and a normal of (1, 0), a sees (-1, 0) and b sees (1, 0).
    collision.normal = ownIsA ? -event.normal : event.normal;
    collision.relativeVelocity =
        ownIsA ? event.velocityB - event.velocityA : event.velocityA - event.velocityB;
    return collision;
}

void Notify(Collider2D& own, Collider2D& other, const ContactEvent2D& event, bool ownIsA) {
    const Collision2D collision = Seen(own, other, event, ownIsA);
    for (ContactReceiver2D* receiver : ReceiversOn(*own.gameObject())) {
        if (!Listening(receiver)) {
            continue;
        }
        if (event.trigger) {
            event.begin ? receiver->OnTriggerEnter2D(other) : receiver->OnTriggerExit2D(other);
        } else {
            event.begin ? receiver->OnCollisionEnter2D(collision) : receiver->OnCollisionExit2D(collision);
        }
    }
}

}  // namespace

PhysicsWorld2D::PhysicsWorld2D()
    : listener_(std::make_unique<ContactListener2D>()),
      world_(std::make_unique<b2World>(b2Vec2(gravity.x, gravity.y))) {
    world_->SetContactListener(listener_.get());
}

PhysicsWorld2D::~PhysicsWorld2D() {
    // The bodies and shapes go with the world; their components must not touch them afterwards.
    for (Rigidbody2D* body : bodies_) {
        // A component that outlives the board finds null here instead of a freed body.
        body->body_ = nullptr;
    }
    for (Collider2D* collider : colliders_) {
        collider->fixtures_.clear();
        collider->body_ = nullptr;
    }
    world_->SetContactListener(nullptr);
}

void PhysicsWorld2D::FixedUpdate() {
    Step(Time::deltaTime());
}

void PhysicsWorld2D::Step(float dt) {
    // With no time passing nothing is synchronised either, so moves by code wait for the next real
    // step.
    if (dt <= 0) {
        return;
    }
    SyncFromObjects();
    // Read anew at each step, so the field can be changed at any time without a setter.
    world_->SetGravity(b2Vec2(gravity.x, gravity.y));
    listener_->SetRecording(true);
    world_->Step(dt, std::max(1, velocityIterations), std::max(1, positionIterations));
    listener_->SetRecording(false);
    SyncToObjects();
    // Comes after SyncToObjects, so receivers find the transforms where the step left them.
    Deliver(listener_->TakeEvents());
}

glm::mat4 PhysicsWorld2D::ObjectToBoard(const Transform& object) const {
    // Built from the local placements below the board only, so moving the board itself changes
    // nothing here, not even by rounding.
    glm::mat4 onBoard(1.0f);
    for (const Transform* t = &object; t && t != transform(); t = t->parent()) {
        const glm::mat4 local = glm::translate(glm::mat4(1.0f), t->localPosition()) *
                                glm::mat4_cast(t->localRotation()) *
                                glm::scale(glm::mat4(1.0f), t->localScale());
        // Parents multiply from the left as the walk goes up. A child at (1, 0) below a parent at
        // (2, 0) with scale 2 ends at (4, 0).
        onBoard = local * onBoard;
    }
    return onBoard;
}

PhysicsWorld2D::Pose PhysicsWorld2D::PoseOf(const Transform& object) const {
    return PoseFrom(ObjectToBoard(object));
}

PhysicsWorld2D::Pose PhysicsWorld2D::PoseFrom(const glm::mat4& onBoard) {
    // The angle is the direction of the object's x axis, so positive scale does not affect it: an
    // axis along (0, 2) gives a quarter turn. The result stays between -pi and pi.
    return {glm::vec2(onBoard[3]), std::atan2(onBoard[0].y, onBoard[0].x)};
}

// Leaves scale out on purpose: taking the inverse of this off an object's placement leaves scale
// and shear in the shape frame, as a Box2D body cannot hold them.
glm::mat4 PhysicsWorld2D::PlacementOf(const Pose& pose) {
    const glm::mat4 moved = glm::translate(glm::mat4(1.0f), glm::vec3(pose.position, 0.0f));
    return glm::rotate(moved, pose.angle, glm::vec3(0, 0, 1));
}

void PhysicsWorld2D::PlaceObject(Transform& object, const Pose& pose) const {
    const glm::quat turn = Math::AngleAxis(pose.angle * Math::kRad2Deg, {0, 0, 1});
    // A direct child of the board is written in local values, which avoids the rounding of a trip
    // through world space.
    if (object.parent() == transform()) {
        object.SetLocalPosition(glm::vec3(pose.position, object.localPosition().z));
        object.SetLocalRotation(turn);
        return;
    }
    const Transform* board = transform();
    // Physics moves an object only within the plane, so its depth on the board is read first and
    // put back.
    const float depth = board->InverseTransformPoint(object.position()).z;
    object.SetPositionAndRotation(board->TransformPoint(glm::vec3(pose.position, depth)),
                                  board->rotation() * turn);
}

void PhysicsWorld2D::AddBody(Rigidbody2D& body) {
    // Adding a body twice would create a second Box2D body and lose track of the first.
    if (std::find(bodies_.begin(), bodies_.end(), &body) != bodies_.end()) {
        return;
    }
    const Pose pose = PoseOf(*body.transform());
    b2BodyDef def;
    def.type = ToBox2D(body.bodyType);
    def.position.Set(pose.position.x, pose.position.y);
    def.angle = pose.angle;
    def.enabled = body.simulated;
    def.gravityScale = body.gravityScale;
    def.linearVelocity.Set(body.pendingVelocity_.x, body.pendingVelocity_.y);
    // Box2D turns in radians per second, while the pending value is in degrees.
    def.angularVelocity = body.pendingAngularVelocity_ * Math::kDeg2Rad;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&body);
    body.body_ = world_->CreateBody(&def);
    // Recording the starting pose keeps the next SyncFromObjects from taking it for a move.
    body.lastPosition_ = pose.position;
    body.lastAngle_ = pose.angle;
    // The pending velocities have passed to the Box2D body and are cleared so that they are used
    // once.
    body.pendingVelocity_ = glm::vec2(0.0f);
    body.pendingAngularVelocity_ = 0;
    bodies_.push_back(&body);
    // Must follow the assignment of body_, because CarrierOf passes over a Rigidbody2D without
    // one. Colliders that were static or hung on a body further up now move to this one.
    ReattachBelow(body);
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D& body) {
    const auto found = std::find(bodies_.begin(), bodies_.end(), &body);
    if (found == bodies_.end()) {
        return;
    }
    bodies_.erase(found);
    std::vector<Collider2D*> carried;
    // Colliders let go before the body is destroyed, since DestroyBody frees its fixtures and
    // would leave their pointers dangling.
    for (Collider2D* collider : colliders_) {
        if (collider->body_ == body.body_) {
            Detach(*collider);
            carried.push_back(collider);
        }
    }
    world_->DestroyBody(body.body_);
    // Has to be null before Attach runs below, or CarrierOf would choose this body again.
    body.body_ = nullptr;
    // Colliders left behind fall to the next body up, or become static.
    for (Collider2D* collider : carried) {
        if (Takes(collider)) {
            Attach(*collider);
        }
    }
}

void PhysicsWorld2D::AddCollider(Collider2D& collider) {
    if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end()) {
        colliders_.push_back(&collider);
    }
    // Detaching first means that a collider added again does not end up with two sets of fixtures.
    // On a new collider it changes nothing.
    Detach(collider);
    Attach(collider);
}

void PhysicsWorld2D::RemoveCollider(Collider2D& collider) {
    Detach(collider);
    std::erase(colliders_, &collider);
}

Rigidbody2D* PhysicsWorld2D::CarrierOf(const Collider2D& collider) const {
    // The walk starts at the collider's own object, so a body there wins over one further up.
    // Bodies that are not on this board are passed over.
    for (const Transform* t = collider.transform(); t && t != transform(); t = t->parent()) {
        Rigidbody2D* body = t->gameObject()->GetComponent<Rigidbody2D>();
        if (body && body->body_ && body->world_.get() == this) {
            return body;
        }
    }
    return nullptr;
}

void PhysicsWorld2D::Attach(Collider2D& collider) {
    // The key and, further down, the placement are stored before the shapes are tried. A collider
    // that fails is therefore not rebuilt at every step, but only after its fields or its place
    // change.
    collider.builtKey_.clear();
    collider.AppendShapeKey(collider.builtKey_);
    Rigidbody2D* carrier = CarrierOf(collider);
    const glm::mat4 onBoard = ObjectToBoard(*collider.transform());
    const Pose bodyPose = carrier ? PoseOf(*carrier->transform()) : PoseFrom(onBoard);
    ShapeFrame2D frame;
    // Takes the body's position and turn off the object's placement. A collider at (3, 0) carried
    // by an unturned body at (2, 0) gets the offset (1, 0); a static collider is its own
    // reference, so its offset is zero.
    frame.toBody = glm::inverse(PlacementOf(bodyPose)) * onBoard;
    collider.builtFrom_ = onBoard;
    collider.builtFrame_ = frame.toBody;
    std::vector<std::unique_ptr<b2Shape>> shapes;
    if (!collider.BuildShapes(frame, shapes)) {
        // The flag limits the log to one message however often the build is tried again.
        if (!collider.warned_) {
            DevLog().error("2D collider on '{}' has an unusable shape and takes no part",
                           collider.gameObject()->name());
            collider.warned_ = true;
        }
        return;
    }
    b2Body* body = carrier ? carrier->body_ : nullptr;
    if (!carrier) {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(bodyPose.position.x, bodyPose.position.y);
        def.angle = bodyPose.angle;
        body = world_->CreateBody(&def);
    }
    for (const auto& shape : shapes) {
        // CreateFixture copies the shape, so the originals can be freed when this function
        // returns.
        b2FixtureDef def;
        def.shape = shape.get();
        def.isSensor = collider.isTrigger;
        // Out-of-range fields are brought into range for Box2D and left as they are on the
        // component: a restitution of 1.5 acts as 1, a negative friction or density as 0.
        def.friction = std::max(0.0f, collider.friction);
        def.restitution = std::clamp(collider.restitution, 0.0f, 1.0f);
        def.density = std::max(0.0f, collider.density);
        // The contact listener reads this address back to find the collider, so the fixture must
        // not outlive it.
        def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
        collider.fixtures_.push_back(body->CreateFixture(&def));
    }
    collider.body_ = body;
    collider.ownsBody_ = carrier == nullptr;
    collider.attachedBody_ = carrier;
    WakeBodiesUnder(collider);
}

void PhysicsWorld2D::Rebuild(Collider2D& collider) {
    // Destroying the old fixtures makes Box2D call EndContact at once. Holding lets the listener
    // match those ends with the begins of the new fixtures in the coming step, and it is lifted
    // straight after so that other removals stay silent.
    listener_->SetHoldingEnds(true);
    Detach(collider);
    Attach(collider);
    listener_->SetHoldingEnds(false);
}

void PhysicsWorld2D::FollowObject(Collider2D& collider) {
    const glm::mat4 onBoard = ObjectToBoard(*collider.transform());
    // An exact comparison is enough, because an object that did not move gives the same matrix bit
    // for bit from the same local values.
    if (onBoard == collider.builtFrom_) {
        return;
    }
    const Pose pose = PoseFrom(onBoard);
    // Moving from (0, 0) to (5, 0) leaves the frame unchanged, so shifting the body is enough.
    // Doubling the scale turns its x axis from (1, 0) into (2, 0), and the shapes must be made
    // again.
    if (!SameShapeFrame(glm::inverse(PlacementOf(pose)) * onBoard, collider.builtFrame_)) {
        Rebuild(collider);  // scaled or sheared: the shapes themselves change
        return;
    }
    collider.body_->SetTransform(b2Vec2(pose.position.x, pose.position.y), pose.angle);
    collider.builtFrom_ = onBoard;
    // Bodies asleep are not tested against static ones: those it left and those it reached must wake.
    WakeBodiesTouching(collider);
    // Box2D's contact list still describes the place that was left, while this query uses the pose
    // just set.
    WakeBodiesUnder(collider);
}

void PhysicsWorld2D::WakeBodiesUnder(const Collider2D& collider) {
    // Sleeping bodies are not tested against still ones; whatever rests where a collider appears
    // must be woken to meet it.
    struct Waker : b2QueryCallback {
        bool ReportFixture(b2Fixture* fixture) override {
            fixture->GetBody()->SetAwake(true);
            // Returning true carries the query on; false would stop it at the first fixture found.
            return true;
        }
    } waker;
    // A collider whose shape could not be built has no body, and a disabled body meets nothing, so
    // neither wakes anyone.
    if (!collider.body_ || !collider.body_->IsEnabled()) {
        return;
    }
    for (const b2Fixture* fixture : collider.fixtures_) {
        const b2Shape& shape = *fixture->GetShape();
        // The query works with bounding boxes, so a near neighbour may be woken without being
        // touched; it can simply fall asleep again.
        for (int32 child = 0; child < shape.GetChildCount(); ++child) {
            b2AABB box;
            shape.ComputeAABB(&box, collider.body_->GetTransform(), child);
            world_->QueryAABB(&waker, box);
        }
    }
}

void PhysicsWorld2D::WakeBodiesTouching(const Collider2D& collider) {
    for (b2ContactEdge* edge = collider.body_->GetContactList(); edge; edge = edge->next) {
        edge->other->SetAwake(true);
    }
}

void PhysicsWorld2D::Detach(Collider2D& collider) {
    if (collider.ownsBody_) {
        world_->DestroyBody(collider.body_);  // its shapes go with it
    } else {
        // On a carried collider only its own fixtures go, as the body may hold those of others. A
        // collider that was never attached has an empty list, so its null body_ is not used.
        for (b2Fixture* fixture : collider.fixtures_) {
            collider.body_->DestroyFixture(fixture);
        }
    }
    collider.fixtures_.clear();
    collider.body_ = nullptr;
    collider.ownsBody_ = false;
    collider.attachedBody_ = nullptr;
}

void PhysicsWorld2D::ReattachBelow(const Rigidbody2D& body) {
    for (Collider2D* collider : std::vector<Collider2D*>(colliders_)) {
        // The last test leaves alone any collider whose nearest body is still the one it hangs on,
        // sparing it a needless rebuild.
        if (collider->transform()->IsChildOf(body.transform()) && Takes(collider) &&
            CarrierOf(*collider) != collider->attachedRigidbody()) {
            Detach(*collider);
            Attach(*collider);
        }
    }
}

void PhysicsWorld2D::SyncFromObjects() {
    // Objects destroyed this frame leave the board now, before they can touch anything more.
    for (Collider2D* collider : std::vector<Collider2D*>(colliders_)) {
        // The loop runs over a copy of the list, because RemoveCollider erases from the original.
        if (collider->gameObject()->destroyPending() || collider->destroyPending()) {
            RemoveCollider(*collider);
        }
    }
    for (Rigidbody2D* body : std::vector<Rigidbody2D*>(bodies_)) {
        if (body->gameObject()->destroyPending() || body->destroyPending()) {
            RemoveBody(*body);
        }
    }
    // Whatever code, tweens or parents moved goes to its new place.
    for (Rigidbody2D* body : bodies_) {
        ApplyFields(*body);
        const Pose pose = PoseOf(*body->transform());
        // The comparison is with the pose last exchanged and not with Box2D's current one, so only
        // a change made on the object's side counts.
        if (glm::distance(pose.position, body->lastPosition_) > kSamePosition ||
            std::abs(pose.angle - body->lastAngle_) > kSameAngle) {
            // SetTransform changes the pose alone, so the body keeps its velocity. Waking it lets
            // it react to its new surroundings.
            body->body_->SetTransform(b2Vec2(pose.position.x, pose.position.y), pose.angle);
            body->body_->SetAwake(true);
            body->lastPosition_ = pose.position;
            body->lastAngle_ = pose.angle;
        }
    }
    // Changed fields rebuild a collider; static colliders moved by code follow their objects, and
    // one that could not be built tries again from its new place.
    std::vector<float> key;
    for (Collider2D* collider : std::vector<Collider2D*>(colliders_)) {
        key.clear();
        collider->AppendShapeKey(key);
        // Unchanged fields yield identical floats, so no tolerance is needed.
        if (key != collider->builtKey_) {
            Rebuild(*collider);
        } else if (collider->ownsBody_) {
            FollowObject(*collider);
        } else if (collider->body_ == nullptr &&
                   ObjectToBoard(*collider->transform()) != collider->builtFrom_) {
            Rebuild(*collider);
        }
    }
}

void PhysicsWorld2D::ApplyFields(Rigidbody2D& body) {
    b2Body& b = *body.body_;
    if (b.GetType() != ToBox2D(body.bodyType)) {
        b.SetType(ToBox2D(body.bodyType));
    }
    if (b.IsEnabled() != body.simulated) {
        // Disabling a body destroys its contacts at once, and since no step is recording, the
        // listener drops those ends.
        b.SetEnabled(body.simulated);
    }
    if (b.GetGravityScale() != body.gravityScale) {
        b.SetGravityScale(body.gravityScale);
    }
}

void PhysicsWorld2D::SyncToObjects() {
    for (Rigidbody2D* body : bodies_) {
        const b2Body* b = body->body_;
        // A step does not move static or disabled bodies, so their transforms stay just as code
        // set them.
        if (b->GetType() == b2_staticBody || !b->IsEnabled() || !b->IsAwake()) {
            continue;
        }
        const Pose pose{glm::vec2(b->GetPosition().x, b->GetPosition().y), b->GetAngle()};
        PlaceObject(*body->transform(), pose);
        // What was written, read back the same way, so rounding is not taken for a move by code.
        const Pose written = PoseOf(*body->transform());
        // Box2D's angle can grow past a full turn while PoseOf stays within half a turn either
        // way. A body at 7 radians reads back as about 0.717, and storing the 7 would look like a
        // move at the next step.
        body->lastPosition_ = written.position;
        body->lastAngle_ = written.angle;
    }
}

void PhysicsWorld2D::Deliver(const std::vector<ContactEvent2D>& events) {
    for (const ContactEvent2D& event : events) {
        Collider2D* a = event.a.get();
        Collider2D* b = event.b.get();
        if (!Takes(a) || !Takes(b)) {
            continue;  // switched off or destroyed by an earlier notification
        }
        Notify(*a, *b, event, true);
        // The receivers of a have run by now and may have switched b off, so it is checked again
        // before its own are told.
        if (Takes(b)) {
            Notify(*b, *a, event, false);
        }
    }
}

}  // namespace rs
