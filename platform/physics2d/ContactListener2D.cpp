/*
 * Turns Box2D's contact callbacks, which come per pair of fixtures, into one begin and one end per
 * pair of colliders. BeginContact and EndContact keep the counts in touching_ up to date at all
 * times, while the recording and holding flags decide whether a change is queued, held back or
 * dropped. TakeEvents hands over the queue once the step is done.
 */
#include "platform/physics2d/ContactListener2D.h"

#include <algorithm>

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "platform/physics2d/Collider2D.h"

namespace rs {

namespace {

Collider2D* OwnerOf(b2Fixture* fixture) {
    // PhysicsWorld2D::Attach stores the collider's address in each fixture it creates, which is
    // what makes this cast valid.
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
    // Ordering by instance id gives an event the same sides whichever way Box2D lists the
    // fixtures. Box2D's normal points from fixture A to fixture B, so it has to flip along with
    // the swap.
    if (b->instanceId() < a->instanceId()) {
        std::swap(a, b);
        std::swap(fixtureA, fixtureB);
        direction = -1.0f;
    }
    event.a = a;
    event.b = b;
    // Sensors produce no contact points and an ending contact has none left, so both keep zero
    // geometry.
    if (begin && !event.trigger) {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        event.normal = ToGlm(manifold.normal) * direction;
        event.point = contact->GetManifold()->pointCount > 0 ? ToGlm(manifold.points[0]) : glm::vec2(0.0f);
        const b2Vec2 at(event.point.x, event.point.y);
        // Velocity is taken at the contact point, so a body's spin counts as well as its travel.
        event.velocityA = ToGlm(fixtureA->GetBody()->GetLinearVelocityFromWorldPoint(at));
        event.velocityB = ToGlm(fixtureB->GetBody()->GetLinearVelocityFromWorldPoint(at));
    }
    return event;
}

ContactListener2D::PairKey ContactListener2D::KeyOf(b2Contact* contact) {
    const Collider2D* a = OwnerOf(contact->GetFixtureA());
    const Collider2D* b = OwnerOf(contact->GetFixtureB());
    // Sorting by address gives the pair one key in either order. This order is for lookup only and
    // may differ from the a and b of the event.
    return a < b ? PairKey(a, b) : PairKey(b, a);
}

void ContactListener2D::BeginContact(b2Contact* contact) {
    const PairKey key = KeyOf(contact);
    // Counting comes before the recording test, so contacts that begin outside a step are still
    // known when they end. For a collider of two shapes the first makes the count 1 and reports;
    // the second makes it 2 and stays silent.
    if (++touching_[key] != 1 || !recording_) {
        return;
    }
    const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    if (!ResumeHeld(key, trigger)) {
        events_.push_back(Describe(contact, true));
    }
}

void ContactListener2D::EndContact(b2Contact* contact) {
    const PairKey key = KeyOf(contact);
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
    } else if (holding_) {
        held_.push_back({key, Describe(contact, false)});
    }
}

bool ContactListener2D::ResumeHeld(const PairKey& key, bool trigger) {
    const auto held =
        std::find_if(held_.begin(), held_.end(), [&](const HeldEnd& h) { return h.key == key; });
    if (held == held_.end()) {
        return false;
    }
    // If the kind matches, neither the end nor the new begin is told. If a solid collider became a
    // trigger, the old end is queued here and the caller then queues the begin, in that order.
    const bool sameKind = held->end.trigger == trigger;
    if (!sameKind) {
        events_.push_back(std::move(held->end));
    }
    held_.erase(held);
    return sameKind;
}

std::vector<ContactEvent2D> ContactListener2D::TakeEvents() {
    for (HeldEnd& held : held_) {
        events_.push_back(std::move(held.end));
    }
    held_.clear();
    std::vector<ContactEvent2D> taken;
    taken.swap(events_);
    return taken;
}

}  // namespace rs
