#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include <box2d/b2_world_callbacks.h>
#include <glm/glm.hpp>

#include "platform/runtime/Ref.h"

namespace rs {

class Collider2D;

// One begin or end of touching between two colliders, recorded during a step. Side a is the collider
// made first; the normal points from a toward b.
struct ContactEvent2D {
    bool begin = true;
    bool trigger = false;
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};
    glm::vec2 velocityA{0.0f};
    glm::vec2 velocityB{0.0f};
};

// Counts touching shapes per pair of colliders, so a collider made of several shapes begins and ends
// a contact once, and records the changes that happen inside a step for delivery after it. Changes
// outside a step (a collider or body switched off) end contacts silently, except while ends are
// held: a collider rebuilt before a step keeps the contacts its new shapes still make in that step,
// and the ones they no longer make are told ended after it.
class ContactListener2D : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    void SetRecording(bool recording) { recording_ = recording; }
    void SetHoldingEnds(bool holding) { holding_ = holding; }
    // What the step recorded, then the held ends that did not touch again in it.
    std::vector<ContactEvent2D> TakeEvents();

private:
    using PairKey = std::pair<const Collider2D*, const Collider2D*>;
    struct HeldEnd {
        PairKey key;
        ContactEvent2D end;
    };
    static PairKey KeyOf(b2Contact* contact);
    ContactEvent2D Describe(b2Contact* contact, bool begin) const;
    // Whether a begin resumes a held contact of the same kind; a held one of the other kind is ended.
    bool ResumeHeld(const PairKey& key, bool trigger);

    std::map<PairKey, int> touching_;
    std::vector<ContactEvent2D> events_;
    std::vector<HeldEnd> held_;
    bool recording_ = false;
    bool holding_ = false;
};

}  // namespace rs
