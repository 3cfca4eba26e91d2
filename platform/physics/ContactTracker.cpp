/*
 * Compares the contacts of this physics step with those of the last one and calls the trigger or
 * collision callbacks on both objects of each pair. Records gathered since BeginStep sit in
 * current_; Deliver sorts them, merges them against the sorted previous_ list, and then makes them
 * the new previous_. Callbacks run only after both lists are settled, and Ref handles are read
 * again around them because game code may destroy either side.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/runtime/GameObject.h"

namespace rs {

// The trigger flag is part of the key, so a pair that turns from solid to trigger gets an exit of
// one kind and an enter of the other.
bool ContactTracker::Before(const ContactRecord& x, const ContactRecord& y) {
    if (x.serialA != y.serialA) {
        return x.serialA < y.serialA;
    }
    if (x.serialB != y.serialB) {
        return x.serialB < y.serialB;
    }
    return x.trigger < y.trigger;
}

bool ContactTracker::SamePair(const ContactRecord& x, const ContactRecord& y) {
    return x.serialA == y.serialA && x.serialB == y.serialB && x.trigger == y.trigger;
}

void ContactTracker::Deliver() {
    std::sort(current_.begin(), current_.end(), Before);
    // Both unique and the merge below rely on the sort; a pair reported twice in a step is
    // notified once.
    current_.erase(std::unique(current_.begin(), current_.end(), SamePair), current_.end());

    std::vector<const ContactRecord*> exits;
    std::vector<std::pair<ContactRecord*, Phase>> ongoing;
    auto old = previous_.begin();
    for (ContactRecord& now : current_) {
        // With previous pairs (1,2), (1,4) and current pairs (1,2), (2,3), the first stays, (1,4)
        // exits because it sorts before (2,3), and (2,3) enters.
        while (old != previous_.end() && Before(*old, now)) {
            exits.push_back(&*old++);
        }
        const bool continues = old != previous_.end() && SamePair(*old, now);
        if (continues) {
            ++old;
        }
        ongoing.emplace_back(&now, continues ? Phase::Stay : Phase::Enter);
    }
    for (; old != previous_.end(); ++old) {
        exits.push_back(&*old);
    }

    // The lists are moved aside first: callbacks may switch colliders and objects freely.
    std::vector<ContactRecord> ended = std::move(previous_);
    // Moving a vector keeps its elements in place, so exits now points into ended and ongoing into
    // previous_.
    previous_ = std::move(current_);
    current_.clear();
    for (const ContactRecord* pair : exits) {
        Notify(*pair, Phase::Exit);
    }
    for (const auto& [pair, phase] : ongoing) {
        // A stay that could not be delivered keeps its record, so the exit still follows; an
        // undelivered enter is forgotten and counts as new if the pair touches next step.
        pair->dropped = !Notify(*pair, phase) && phase == Phase::Enter;
    }
    std::erase_if(previous_, [](const ContactRecord& pair) { return pair.dropped; });
}

void ContactTracker::Clear() {
    previous_.clear();
    current_.clear();
}

bool ContactTracker::Notify(const ContactRecord& pair, Phase phase) {
    Collider* a = pair.a.get();
    Collider* b = pair.b.get();
    if (a == nullptr || b == nullptr) {
        return false;  // one side was destroyed: nothing to hand over as "other"
    }
    // An earlier callback of this step may have switched a side off; its exit follows next step.
    if (phase != Phase::Exit && (!a->simulated() || !b->simulated())) {
        return false;
    }
    NotifySide(*a, *b, pair.seenByA, pair.trigger, phase);
    // The first callbacks may have destroyed either side.
    a = pair.a.get();
    b = pair.b.get();
    if (a != nullptr && b != nullptr) {
        NotifySide(*b, *a, pair.seenByB, pair.trigger, phase);
    }
    return true;
}

void ContactTracker::NotifySide(Collider& self, Collider& other, const Collision& seen, bool trigger,
                                Phase phase) {
    GameObject* object = self.gameObject();
    if (object == nullptr || !object->activeInHierarchy() || object->destroyPending()) {
        return;
    }
    Collision collision = seen;
    collision.collider = &other;
    collision.gameObject = other.gameObject();
    const Ref<Collider> otherAlive(&other);
    const Ref<GameObject> selfAlive(object);
    // Components added by a callback join in at the next step.
    const size_t count = object->components().size();
    for (size_t i = 0; i < count && selfAlive && otherAlive; ++i) {
        // A callback may also have shortened the component list, so the earlier count alone is no
        // valid bound.
        if (i >= object->components().size()) {
            break;
        }
        Component* component = object->components()[i].get();
        if (component->destroyPending()) {
            continue;
        }
        if (trigger) {
            switch (phase) {
                case Phase::Enter:
                    component->OnTriggerEnter(other);
                    break;
                case Phase::Stay:
                    component->OnTriggerStay(other);
                    break;
                case Phase::Exit:
                    component->OnTriggerExit(other);
                    break;
            }
        } else {
            switch (phase) {
                case Phase::Enter:
                    component->OnCollisionEnter(collision);
                    break;
                case Phase::Stay:
                    component->OnCollisionStay(collision);
                    break;
                case Phase::Exit:
                    component->OnCollisionExit(collision);
                    break;
            }
        }
    }
}

}  // namespace rs
