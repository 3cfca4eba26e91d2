#include "platform/physics2d/ContactListener2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "platform/physics2d/Collider2D.h"

namespace rs {

namespace {

Collider2D* OwnerOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

glm::vec2 ToGlm(const b2Vec2& v) {
    return {v.x, v.y};
}

}  // namespace

ContactEvent2D ContactListener2D::Describe(b2Contact* contact, bool begin) const {
    b2Fixture* fixtureA = contact->GetFixtureA();
    b2Fixture* fixtureB = contact->GetFixtureB();
    ContactEvent2D event;
    event.begin = begin;
    event.trigger = fixtureA->IsSensor() || fixtureB->IsSensor();
    Collider2D* a = OwnerOf(fixtureA);
    Collider2D* b = OwnerOf(fixtureB);
    float direction = 1.0f;
    if (b->instanceId() < a->instanceId()) {
        std::swap(a, b);
        std::swap(fixtureA, fixtureB);
        direction = -1.0f;
    }
    event.a = a;
    event.b = b;
    if (begin && !event.trigger) {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        event.normal = ToGlm(manifold.normal) * direction;
        event.point = contact->GetManifold()->pointCount > 0 ? ToGlm(manifold.points[0]) : glm::vec2(0.0f);
        const b2Vec2 at(event.point.x, event.point.y);
        event.velocityA = ToGlm(fixtureA->GetBody()->GetLinearVelocityFromWorldPoint(at));
        event.velocityB = ToGlm(fixtureB->GetBody()->GetLinearVelocityFromWorldPoint(at));
    }
    return event;
}

void ContactListener2D::BeginContact(b2Contact* contact) {
    const Collider2D* a = OwnerOf(contact->GetFixtureA());
    const Collider2D* b = OwnerOf(contact->GetFixtureB());
    const PairKey key = a < b ? PairKey(a, b) : PairKey(b, a);
    if (++touching_[key] == 1 && recording_) {
        events_.push_back(Describe(contact, true));
    }
}

void ContactListener2D::EndContact(b2Contact* contact) {
    const Collider2D* a = OwnerOf(contact->GetFixtureA());
    const Collider2D* b = OwnerOf(contact->GetFixtureB());
    const PairKey key = a < b ? PairKey(a, b) : PairKey(b, a);
    const auto found = touching_.find(key);
    if (found == touching_.end()) {
        return;
    }
    if (--found->second > 0) {
        return;
    }
    touching_.erase(found);
    if (recording_) {
        events_.push_back(Describe(contact, false));
    }
}

}  // namespace rs
